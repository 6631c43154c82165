#pragma once
// The SOAP envelopes of the CRA's filing services: the payload cut out of the
// return's XML with a first and a closing part filled from the filing keys
// around it. Every key value is XML-escaped by the template filler; the
// payload goes in unchanged.
#include "CString.h"
#include "TemplateUtil.h"
#include <string>

class CraFilingEnvelopes
{
public:
    enum {
        ERR_FIRST_PART = -1, // also: payload not found
        ERR_CLOSING_PART = -10,
    };

    static constexpr const char *kEfilePart1 = ":/net/net/ewspart1.xmt";
    static constexpr const char *kEfilePartEnd = ":/net/net/ewspartend.xmt";
    static constexpr const char *kNetfilePart1 = ":/net/net/nwspart1.xmt";
    static constexpr const char *kNetfilePartEnd = ":/net/net/nwspartend.xmt";
    static constexpr const char *kTermsRequest = ":/net/net/nwsreq.xmt";
    static constexpr const char *kT1013Part1 = ":/net/net/t1013wspart1.xmt";
    static constexpr const char *kT1013PartEnd = ":/net/net/t1013wspartend.xmt";
    static constexpr const char *kPadPart1 = ":/net/net/t183padwspart1.xmt";
    static constexpr const char *kPadPartEnd = ":/net/net/t183padwspartend.xmt";

    // The payload of xml: from the first start text ("<t1:T1Return" for a T1
    // return, "<t1135:ForeignIncomeVerificationStatement" for a T1135
    // statement) through the end of the first end text. False when either is
    // missing or the end text does not come after the start.
    static bool cutPayload(bool isT1, const std::string &xml, std::string &payload);

    // The payload of xml wrapped in the EFILE or the NETFILE envelope: 0, or
    // ERR_FIRST_PART (payload not found, or the first part cannot be
    // filled), or ERR_CLOSING_PART. request is emptied first.
    static int GetEfileRequest(bool isT1, FilingParamMap &params, const std::string &xml, std::string &request);
    static int GetNetfileRequest(bool isT1, FilingParamMap &params, const std::string &xml, std::string &request);
    static int ComposeEfileRequest(std::string &request, const FilingParamMap &params, const std::string &payload);
    static int ComposeNetfileRequest(std::string &request, const FilingParamMap &params, const std::string &payload);

    // The T1013 batch (isT1013) or the PAD detail text wrapped in its
    // envelope; 0 or the template filler's code.
    static int GetT1013OrT183PadRequest(bool isT1013, const FilingParamMap &params, const CString &payload,
                                        CString &request);

    // The terms request; refile asks for the ReFILE terms.
    static int GetTermsRequest(bool refile, std::string &request);

private:
    static int compose(const char *part1, const char *partEnd, std::string &request, const FilingParamMap &params,
                       const std::string &payload);
};
