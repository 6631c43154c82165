/*
 * Builds request text by joining a filled first part, a payload and a filled closing part. The
 * EFILE and NETFILE calls cut the payload from the XML with cutPayload and share compose(), while
 * the T1013 and PAD call takes its payload as given and works in CString. The terms request has no
 * payload and fills a single template.
 */
#include "CraFilingEnvelopes.h"

bool CraFilingEnvelopes::cutPayload(bool isT1, const std::string &xml, std::string &payload)
{
    // The start texts stop before the '>' so that a start tag carrying attributes is found too.
    const std::string start = isT1 ? "<t1:T1Return" : "<t1135:ForeignIncomeVerificationStatement";
    const std::string end = isT1 ? "</t1:T1Return>" : "</t1135:ForeignIncomeVerificationStatement>";
    const size_t s = xml.find(start);
    const size_t e = xml.find(end);
    if (s == std::string::npos || e == std::string::npos || e <= s)
        return false;
    // e is where the end text begins, so its size is added: with s at 10 and the 14 characters of
    // the T1 end text at 100, 104 characters are taken.
    payload = xml.substr(s, e + end.size() - s);
    return true;
}

int CraFilingEnvelopes::compose(const char *part1, const char *partEnd, std::string &request,
                                const FilingParamMap &params, const std::string &payload)
{
    request.clear();
    std::string first;
    if (processTemplatePartInString(QString::fromLatin1(part1), params, first) != 0)
        return ERR_FIRST_PART;
    std::string closing;
    if (processTemplatePartInString(QString::fromLatin1(partEnd), params, closing) != 0)
        return ERR_CLOSING_PART;
    // Joined after the filling, so payload text that looks like a template key is left alone.
    // Until this line request is empty, also when a part fails.
    request = first + payload + closing;
    return 0;
}

int CraFilingEnvelopes::ComposeEfileRequest(std::string &request, const FilingParamMap &params,
                                            const std::string &payload)
{
    return compose(kEfilePart1, kEfilePartEnd, request, params, payload);
}

int CraFilingEnvelopes::ComposeNetfileRequest(std::string &request, const FilingParamMap &params,
                                              const std::string &payload)
{
    return compose(kNetfilePart1, kNetfilePartEnd, request, params, payload);
}

int CraFilingEnvelopes::GetEfileRequest(bool isT1, FilingParamMap &params, const std::string &xml,
                                        std::string &request)
{
    request.clear();
    std::string payload;
    if (!cutPayload(isT1, xml, payload))
        return ERR_FIRST_PART;
    return ComposeEfileRequest(request, params, payload);
}

int CraFilingEnvelopes::GetNetfileRequest(bool isT1, FilingParamMap &params, const std::string &xml,
                                          std::string &request)
{
    request.clear();
    std::string payload;
    if (!cutPayload(isT1, xml, payload))
        return ERR_FIRST_PART;
    return ComposeNetfileRequest(request, params, payload);
}

int CraFilingEnvelopes::GetT1013OrT183PadRequest(bool isT1013, const FilingParamMap &params,
                                                 const CString &payload, CString &request)
{
    request.clear();
    CString first;
    int rc = processTemplatePart(QString::fromLatin1(isT1013 ? kT1013Part1 : kPadPart1), params, first);
    if (rc != 0)
        return rc;
    CString closing;
    // The closing part gets an empty map: a key placed in that template would not be filled from
    // params.
    rc = processTemplatePart(QString::fromLatin1(isT1013 ? kT1013PartEnd : kPadPartEnd), FilingParamMap(), closing);
    if (rc != 0)
        return rc;
    request = first + payload + closing;
    return 0;
}

int CraFilingEnvelopes::GetTermsRequest(bool refile, std::string &request)
{
    FilingParamMap params;
    // Both kinds of terms share one template and differ only in this value.
    params["termrequestkw"] = refile ? "RefileTermsAndConditionsRequest" : "TermsAndConditionsRequest";
    return processTemplatePartInString(QString::fromLatin1(kTermsRequest), params, request);
}
