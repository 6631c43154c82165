#pragma once
// The client of the CRA's filing web services: each request wrapped in its
// SOAP envelope, posted synchronously over HTTPS to a fixed path on a host of
// the settings, written to the filing result file and read back into a
// result record. Every operation returns 0 on success or its own code; an
// exception anywhere in an operation ends in that operation's catch-all code.
//
// The copy of a request written to the result file has its passwords and
// the NETFILE access code masked.
#include "CString.h"
#include "TemplateUtil.h"
#include <QString>
#include <string>

class CT1AppConfig;
class QFile;
class QWidget;
class SoapFilingResult;
struct StructT1013SoapResult;
struct StructT1135SoapResult;

class CraFilingClient
{
public:
    struct Settings
    {
        QString netfileServer; // NETFILESERVER: the terms, NETFILE and T1135
        QString eolServer;     // EOLSERVER
        QString t1013Server;   // T1013SERVER: T1013 and PAD
        bool modeDebug = false;
        bool fullLog = false;
        QString runFolder;     // holds the filing result file and the success log

        static Settings fromConfig(const CT1AppConfig &config, const QString &runFolder);
        // The application's settings and run folder; without an application
        // object the configuration of AppServices and defaultRunFolder().
        static Settings current();
        QString resultFilePath() const;
        QString successLogPath() const;
    };

    // The run folder used when there is no application object.
    static void setDefaultRunFolder(const QString &folder);
    static QString defaultRunFolder();

    static constexpr const char *kNetfilePath = "/ebci/pfno/ws/services/FileReturnService";
    static constexpr const char *kEfilePath = "/ebci/pfeo/ws/services/FileReturnService";
    static constexpr const char *kT1135Path = "/ebci/efes/frrms/ws/services/FileFormService";
    static constexpr const char *kT1013Path = "/ebci/tdws/esub/services/TRISWebService";
    static constexpr const char *kPadPath = "/ebci/rjpt/epads_ws/services/PadService";
    static constexpr const char *kTermsResource = ":/net/net/netfileterm.txt";
    static constexpr const char *kRefileTermsPage =
        "https://www.canada.ca/en/revenue-agency/services/e-services/e-services-individuals/netfile-overview/"
        "refile-terms-conditions-privacy-notice.html";
    static constexpr const char *kFirewallText =
        "Please try again, make sure Corvella is permitted by firewall to use Internet.\n";

    explicit CraFilingClient(const Settings &settings) : m_settings(settings) {}
    const Settings &settings() const { return m_settings; }

    // The terms exchange and its dialog: 0 agreed (agreement 1), 10 declined
    // (agreement 2), or the code of the terms request (agreement unchanged),
    // after an information box.
    int NetfileSOAP_request1(int &agreement, bool refile, QWidget *parent);
    // The terms request alone: 0, -9 not built, -50 post failed, 51 reply
    // not read, -99 exception.
    int NetfileSOAP_request1_internal(SoapFilingResult *result, bool refile);
    // T1 return by NETFILE: 0, -10, -20, -99, or the parser's code.
    int NetfileSOAP_request2(FilingParamMap &params, const std::string &xml, SoapFilingResult *result);
    // T1 return by EFILE: 0, 104, 106, 200, or the parser's code.
    int EOLSOAP_request(FilingParamMap &params, const std::string &xml, SoapFilingResult *result);
    // The T1135 statement: 0, -1, -10, -99, or the parser's code; the record
    // is filled only when the reply was read.
    int T1135SOAP_request(FilingParamMap &params, const std::string &xml, StructT1135SoapResult *result);
    // T1013 (isT1013) or PAD: 0, -1, -10, -100, -99.
    int T1013orT183PadSOAP_request(bool isT1013, FilingParamMap &params, const CString &payload,
                                   StructT1013SoapResult *result);

    // The request as it may be written to a log: the content of every
    // password and access-code element replaced by asterisks.
    static QString maskedForLog(const QString &request);
    static std::string maskedForLog(const std::string &request);

    // "https://" + host + path.
    static QString url(const QString &host, const char *path);

private:
    // Posts the request; true when a reply came (its body in reply).
    bool post(const QString &host, const char *path, const QString &request, std::string &reply);
    bool openResultFile(QFile &file, bool append);

    Settings m_settings;
};
