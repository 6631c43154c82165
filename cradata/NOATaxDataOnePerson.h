#pragma once
// One person's Express notice of assessment as the CRA's data-delivery
// service returns it (one "NoticeOfAssessmentItem"). Storing masks the S.I.N.
// inside the notice, has a notice that holds the full T1 notice converted to
// an HTML file by the conversion service, and keeps the notice in tb_taxnoa
// with the path of that file, or with a one-line message when there is no T1
// notice.
#include "CString.h"
#include "XmlUtil.h"
#include <string>

class QFile;
class QSqlDatabase;

class NOATaxDataOnePerson
{
public:
    NOATaxDataOnePerson(const CString &resourceFolder, const CString &noaFolder, int taxYear);
    virtual ~NOATaxDataOnePerson();

    // 0, or -1 when the item has no "IndividualTaxpayerIdentifier".
    int parseXMLData(const TiXmlElement *item);
    // Stores the notice document (its "MaskedAccountNumber" masked in place)
    // under the S.I.N.: 1 stored, 0 not (an earlier notice of the year is
    // then kept), -1 on an unexpected failure.
    int saveToSqliteDB(QSqlDatabase *db, QFile *log, const std::string &sin, std::string &document);
    // Posts the notice to the conversion service and writes its answer into
    // the HTML file: 0 written; 1 the conversion or the write failed, and the
    // file is then left as it was.
    int toHtmlFileXslt2(const CString &htmlPath, const CString &time, const std::string &document);

    // The S.I.N. with its first five characters replaced by "xxxxx".
    static CString maskedSIN(const std::string &sin);
    // The one-line message of a notice without a T1 notice.
    static CString summaryMessage(const CString &sin, const std::string &summary);
    // The HTML file of a notice: "<folder>/noa2024_<masked S.I.N.>_<id>.html";
    // the register id keeps apart persons whose S.I.N.s end alike.
    CString htmlFilePath(const std::string &sin, int uid) const;

    // The conversion service's host (tests point it at their own server).
    static void setConversionHost(const QString &host);
    static QString conversionHost();

    CString m_noaFolder;
    CString m_resourceFolder;
    int m_taxYear;
    std::string m_identifier;
    std::string m_summary;
    bool m_hasT1Notice = false;
};
