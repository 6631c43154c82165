/*
 * Turns the SOAP replies of the filing services into result records. The parsers step from the
 * envelope to its body, look for the response element they expect, and take from it either the
 * confirmation or the reasons for a refusal; a SOAP fault supplies the text when there is one. The
 * EFILE and NETFILE parsers share the block helpers, which build m_strMessage as HTML, while the
 * terms, T1013 and PAD parsers store the text unescaped. A return of 0 says that the reply was
 * read, not that the filing was accepted. Lookups are chained and tested at the end, relying on an
 * absent element giving an empty handle.
 */
#include "CraFilingReplies.h"

#include "MyTiXmlHandle.h"
#include "SoapFilingResult.h"
#include "StructT1013SoapResult.h"

#include <QIODevice>

namespace {
const QChar kRightQuote(0x2019);

// The first element of the document is the SOAP envelope. The handle points into doc, so doc has
// to outlive it and everything reached through it.
MyTiXmlHandle envelope(const TiXmlDocument &doc)
{
    return MyTiXmlHandle(doc.FirstChildElement());
}

// Runs before htmlEscaped, so a typographic apostrophe ends up as the same entity as a plain one:
// both spellings of can't become can&#39;t.
QString quotesPlain(const QString &text)
{
    QString t = text;
    t.replace(kRightQuote, QLatin1Char('\''));
    return t;
}
} // namespace

CString CraFilingReplies::htmlEscaped(const QString &text)
{
    QString t = text.toHtmlEscaped();
    // toHtmlEscaped leaves the apostrophe alone, but parseLinkedTextInMsg sets href in single
    // quotes, where one would end the attribute. This replacement must come second: done first,
    // the ampersand of its entity would itself be escaped.
    t.replace(QLatin1Char('\''), QStringLiteral("&#39;"));
    return t;
}

// A null log is allowed and takes nothing; the filing client passes null when its result file is
// closed.
void CraFilingReplies::writeLog(QIODevice *log, const QString &text)
{
    if (log)
        log->write(text.toUtf8());
}

// Replaces the message when there is a first element and leaves it untouched when there is none,
// so an earlier text survives a block without one. The walk takes each following sibling whatever
// its name and ends each text with a line break.
void CraFilingReplies::parseEngMsgInMsg(CString &message, const TiXmlElement *first)
{
    if (!first)
        return;
    message.clear();
    for (const TiXmlElement *e = first; e; e = e->NextSiblingElement())
        message += htmlEscaped(quotesPlain(getElementStringText(e))) + QStringLiteral("<br/>");
}

// Adds to the message and does not clear it, so it has to run after parseEngMsgInMsg, which would
// wipe the links.
void CraFilingReplies::parseLinkedTextInMsg(CString &message, const TiXmlElement *first)
{
    for (const TiXmlElement *e = first; e; e = e->NextSiblingElement()) {
        message += QStringLiteral("<br/><a href='") + htmlEscaped(getElementSubEleStringText(e, "t1rsp:HyperlinkTarget"))
                   + QStringLiteral("'>") + htmlEscaped(getElementSubEleStringText(e, "t1rsp:HyperlinkText"))
                   + QStringLiteral("</a><br/>");
    }
}

// Builds the message in a fixed order: the block's own text, its links, the error code, then the
// texts describing that code. Only the first step can clear the message; the later ones append.
void CraFilingReplies::processingErrorBlock(const TiXmlElement *p, SoapFilingResult *result)
{
    const MyTiXmlHandle ph(p);
    parseEngMsgInMsg(result->m_strMessage,
                     ph.FirstChildElement("t1rsp:EnglishMessage").FirstChildElement("t1rsp:MessageText").Element());
    parseLinkedTextInMsg(result->m_strMessage,
                         ph.FirstChildElement("t1rsp:EnglishMessage").FirstChildElement("t1rsp:Hyperlink").Element());
    const MyTiXmlHandle desc = ph.FirstChildElement("t1rsp:ErrorCodeDescription");
    const MyTiXmlHandle code = desc.FirstChildElement("t1rsp:ErrorCode");
    if (code) {
        // Added, not assigned: in a NETFILE reply m_strCodes may already hold the ResultCode, and
        // the error code follows it directly.
        result->m_strCodes += code.Text();
        result->m_strMessage += QStringLiteral("<br/>Error code: (%1)<br/>").arg(htmlEscaped(code.Text()));
    }
    bool firstOne = true;
    for (const TiXmlElement *e =
             desc.FirstChildElement("t1rsp:EnglishMessage").FirstChildElement("t1rsp:MessageText").Element();
         e; e = e->NextSiblingElement()) {
        // The heading goes before the first text only: for the texts A and B the message gains
        // "<br/>Error Message:<br/>A<br/>B".
        result->m_strMessage += firstOne ? QStringLiteral("<br/>Error Message:<br/>") : QStringLiteral("<br/>");
        firstOne = false;
        result->m_strMessage += htmlEscaped(quotesPlain(getElementStringText(e)));
    }
}

// Takes the text and the links as processingErrorBlock does, but reads no error code, so
// m_strCodes keeps what it had.
void CraFilingReplies::rejectionBlock(const TiXmlElement *r, SoapFilingResult *result)
{
    const MyTiXmlHandle rh(r);
    parseEngMsgInMsg(result->m_strMessage,
                     rh.FirstChildElement("t1rsp:EnglishMessage").FirstChildElement("t1rsp:MessageText").Element());
    parseLinkedTextInMsg(result->m_strMessage,
                         rh.FirstChildElement("t1rsp:EnglishMessage").FirstChildElement("t1rsp:Hyperlink").Element());
}

// Takes the text alone; links and codes are not looked for in this block.
void CraFilingReplies::systemErrorBlock(const TiXmlElement *s, SoapFilingResult *result)
{
    parseEngMsgInMsg(result->m_strMessage, MyTiXmlHandle(s)
                                               .FirstChildElement("t1rsp:EnglishMessage")
                                               .FirstChildElement("t1rsp:MessageText")
                                               .Element());
}

// Uses one block at most, the first found in the order Rejection, SystemError, ProcessingError.
// When none is there, or f is null, the record stays as it is.
void CraFilingReplies::failureBlocks(const TiXmlElement *f, SoapFilingResult *result)
{
    const MyTiXmlHandle fh(f);
    if (const TiXmlElement *r = fh.FirstChildElement("t1rsp:Rejection").Element())
        rejectionBlock(r, result);
    else if (const TiXmlElement *s = fh.FirstChildElement("t1rsp:SystemError").Element())
        systemErrorBlock(s, result);
    else if (const TiXmlElement *p = fh.FirstChildElement("t1rsp:ProcessingError").Element())
        processingErrorBlock(p, result);
}

// Tries the possible bodies in turn: the expected response, a SOAP fault, the FRRMS response, the
// EOL response. Unreadable XML, a fault and an unknown body have codes of their own; the rest
// return 0, refusals included. m_bAccepted is written only for the expected response and otherwise
// keeps the value the record came with, so the caller should start with a fresh record. The order
// of reply and kind differs from the NETFILE parser.
int CraFilingReplies::parseEOLSoapResponseResult(QIODevice *log, const std::string &reply, int kind,
                                                 SoapFilingResult *result)
{
    TiXmlDocument doc;
    if (!parseXmlText(doc, reply)) {
        result->m_strResultCode = "-1";
        result->m_strCodes = "response error";
        return 113;
    }
    const MyTiXmlHandle body = envelope(doc).FirstChildElement("soapenv:Body");
    const MyTiXmlHandle response =
        body.FirstChildElement(kind == SoapFilingResult::KindT1135 ? "FrrmsEfileReturnResponse" : "t1ersp:EfileReturnResponse");
    int rc = 0;
    if (response) {
        result->m_strMessage.clear();
        result->m_strResultCode = response.FirstChildElement("ResultCode").Text();
        const MyTiXmlHandle fileResponse = response.FirstChildElement("t1rsp:FileReturnResponse");
        const MyTiXmlHandle confirmation = fileResponse.FirstChildElement("t1rsp:Confirmation");
        // Acceptance hangs on the presence of the Confirmation element, not on the value of
        // ResultCode.
        result->m_bAccepted = bool(confirmation);
        if (result->m_bAccepted) {
            // For EFILE the confirmation number is the TransmissionNumber beside the file
            // response, while the NETFILE parser reads a ConfirmationCode inside Confirmation.
            result->m_strConfirmation = response.FirstChildElement("TransmissionNumber").Text();
            result->m_strCvIndicator = response.FirstChildElement("t1ersp:CvIndicator").Text();
            const MyTiXmlHandle english = confirmation.FirstChildElement("t1rsp:EnglishMessage");
            result->m_strMessage += htmlEscaped(english.FirstChildElement("t1rsp:MessageText").Text());
            parseLinkedTextInMsg(result->m_strMessage, english.FirstChildElement("t1rsp:Hyperlink").Element());
        } else if (result->isError184()) {
            // Only the processing error is read in this case. failureBlocks would prefer a
            // Rejection or SystemError standing in the same reply.
            if (const TiXmlElement *p = fileResponse.FirstChildElement("t1rsp:ProcessingError").Element())
                processingErrorBlock(p, result);
        } else {
            failureBlocks(fileResponse.Element(), result);
        }
    } else if (const MyTiXmlHandle fault = body.FirstChildElement("soapenv:Fault")) {
        const MyTiXmlHandle faultString = fault.FirstChildElement("faultstring");
        result->m_strMessage = faultString ? htmlEscaped(faultString.Text()) : CString("XML fault error, no details.");
        // The fault text is already in m_strMessage; the code lets the caller tell a fault from a
        // refusal, which returns 0.
        rc = 190;
    } else if (const MyTiXmlHandle frrms = body.FirstChildElement("FrrmsEfileReturnResponse")) {
        // Reached only when a T1 reply was asked for, because for KindT1135 this element is the
        // expected response above.
        result->m_strResultCode = frrms.FirstChildElement("ResultCode").Text();
        result->m_strMessage = htmlEscaped(frrms.FirstChildElement("t1rsp:FileReturnResponse")
                                               .FirstChildElement("t1rsp:Rejection")
                                               .FirstChildElement("t1rsp:EnglishMessage")
                                               .FirstChildElement("t1rsp:MessageText")
                                               .Text());
    } else if (const MyTiXmlHandle eol = body.FirstChildElement("pfeo:EolResponse")) {
        result->m_strResultCode = eol.FirstChildElement("resultCode").Text();
        result->m_strMessage = "132 means EFile system is not operational at this time.";
    } else {
        result->m_strResultCode = "-1";
        result->m_strMessage = "Efile error, no response, nor fault error";
        rc = 111;
    }
    writeLog(log, result->m_strMessage + QLatin1Char('\n'));
    return rc;
}

// Returns 1 only when the reply is not readable XML. A fault, an unknown body and a refusal all
// return 0, so the caller has to look at m_bAccepted and m_strMessage.
int CraFilingReplies::parseNetfileSoapResponseResult(QIODevice *log, int kind, const std::string &reply,
                                                     SoapFilingResult *result)
{
    TiXmlDocument doc;
    if (!parseXmlText(doc, reply)) {
        result->m_bAccepted = false;
        result->m_strCodes = "response error";
        writeLog(log, result->m_strCodes + QStringLiteral("\n\n"));
        return 1;
    }
    const MyTiXmlHandle body = envelope(doc).FirstChildElement("soapenv:Body");
    const MyTiXmlHandle response = body.FirstChildElement(
        kind == SoapFilingResult::KindT1135 ? "FrrmsNetfileReturnResponse" : "t1rsp:NetfileReturnResponse");
    // Assigned only when the element is there, so a reply without a ResultCode leaves m_strCodes
    // as it was.
    if (const MyTiXmlHandle code = response.FirstChildElement("ResultCode"))
        result->m_strCodes = code.Text();
    const MyTiXmlHandle fileResponse = response.FirstChildElement("t1rsp:FileReturnResponse");
    // Covers both a missing response element and a response without a file response, since the
    // lookup passes through an empty handle. The fault text is used if the body has one.
    if (!fileResponse) {
        result->m_bAccepted = false;
        const MyTiXmlHandle faultString = body.FirstChildElement("soapenv:Fault").FirstChildElement("faultstring");
        result->m_strMessage = faultString ? htmlEscaped(faultString.Text())
                                           : CString("Error: no T1 return response and Fault");
    } else if (const MyTiXmlHandle confirmation = fileResponse.FirstChildElement("t1rsp:Confirmation")) {
        result->m_bAccepted = true;
        result->m_strConfirmation = confirmation.FirstChildElement("t1rsp:ConfirmationCode").Text();
        // Takes the texts of the confirmation one after another, where the EFILE parser reads just
        // the first. They are added to what m_strMessage holds, each ending in a line break
        // character pair and not in a break tag.
        for (const TiXmlElement *e = confirmation.FirstChildElement("t1rsp:EnglishMessage")
                                         .FirstChildElement("t1rsp:MessageText")
                                         .Element();
             e; e = e->NextSiblingElement())
            result->m_strMessage += htmlEscaped(getElementStringText(e)) + QStringLiteral("\r\n");
    } else {
        result->m_bAccepted = false;
        failureBlocks(fileResponse.Element(), result);
    }
    writeLog(log, result->m_strMessage + QStringLiteral("\n\n"));
    return 0;
}

// Reuses the fields of the filing record for the terms: m_strMessage gets the text,
// m_strConfirmation the caption of the link and m_strCodes its address. NetfileSOAP_request1 hands
// them to the dialog in these roles, so a change here has to be made there too.
int CraFilingReplies::parseNetfileTermSoapResponseResult(const std::string &reply, SoapFilingResult *result)
{
    TiXmlDocument doc;
    int rc = 0;
    if (!parseXmlText(doc, reply)) {
        result->m_bAccepted = false;
        result->m_strCodes = "response error";
        // Does not return yet: the lookup below still runs, and rc carries the failure to the end
        // whatever it finds.
        rc = -1;
    }
    const MyTiXmlHandle terms = envelope(doc)
                                    .FirstChildElement("soapenv:Body")
                                    .FirstChildElement("t1rsp:TermsAndConditionsResponse")
                                    .FirstChildElement("t1rsp:TermsAndConditions");
    if (!terms) {
        result->m_bAccepted = false;
        // Replaces the text set for unreadable XML, so this is the one the caller sees whenever no
        // terms were found.
        result->m_strCodes = "unknown response error";
        return -1;
    }
    result->m_bAccepted = true;
    const MyTiXmlHandle english = terms.FirstChildElement("t1rsp:EnglishMessage");
    for (const TiXmlElement *e = english.FirstChildElement("t1rsp:MessageText").Element(); e;
         e = e->NextSiblingElement())
        result->m_strMessage += getElementStringText(e) + QStringLiteral("\r\n");
    if (const MyTiXmlHandle link = english.FirstChildElement("t1rsp:Hyperlink")) {
        result->m_strConfirmation = link.FirstChildElement("t1rsp:HyperlinkText").Text();
        result->m_strCodes = link.FirstChildElement("t1rsp:HyperlinkTarget").Text();
    }
    return rc;
}

// Gathers response codes from three places into m_codeList and, as text, into m_strResponse. The
// result is 0 in every case; the caller has to judge by the codes, the count and the confirmation
// number.
int CraFilingReplies::parseT1013SoapResponseResult(QIODevice *, QIODevice *, const TiXmlElement *root,
                                                   StructT1013SoapResult *result)
{
    const MyTiXmlHandle body = MyTiXmlHandle(root).FirstChildElement("soapenv:Body");
    const MyTiXmlHandle batch = body.FirstChildElement("trisr:Response").FirstChildElement("trisr:BatchResponse");
    if (const MyTiXmlHandle detail = batch.FirstChildElement("trisr:BatchResponseDetail")) {
        result->m_iReceivedFormsCount = getElementSubEleStringAsInt(detail.Element(), "trisr:ReceivedFormsCount", 0);
        result->m_strConfirmationNumber = detail.FirstChildElement("trisr:ConfirmationNumber").Text();
    }
    // Assigned, so an earlier text is dropped; the codes and a fault are added behind it.
    result->m_strResponse = "response codes: ";
    const MyTiXmlHandle codes = batch.FirstChildElement("trisr:ResponseCodes");
    // The first element of each run of codes, or null where the reply has no such branch, which
    // the loop below then skips. The order here is the order in m_codeList: batch codes, form
    // codes, errors of rejected forms.
    const TiXmlElement *runs[] = {
        codes.FirstChildElement("trisr:BatchLevelResponse")
            .FirstChildElement("trisr:BatchResponseCode")
            .FirstChildElement("trisr:ResponseCode")
            .Element(),
        codes.FirstChildElement("trisr:FormLevelResponse")
            .FirstChildElement("trisr:FormResponseCode")
            .FirstChildElement("trisr:ResponseCode")
            .Element(),
        batch.FirstChildElement("trisr:RejectedBatchForms")
            .FirstChildElement("trisr:BatchLevelError")
            .FirstChildElement("trisr:BatchErrorCode")
            .FirstChildElement("trisr:ErrorCode")
            .Element(),
    };
    for (const TiXmlElement *first : runs) {
        // A batch code 10 and a form code 20 give the list 10, 20 and the text "response codes: 10
        // 20 ".
        for (const TiXmlElement *e = first; e; e = e->NextSiblingElement()) {
            const CString text = getElementStringText(e);
            result->m_codeList.push_back(text);
            result->m_strResponse += text + QLatin1Char(' ');
        }
    }
    if (const MyTiXmlHandle fault = body.FirstChildElement("soapenv:Fault")) {
        result->m_strResponse += QStringLiteral(" Fault code: ") + fault.FirstChildElement("faultcode").Text()
                                 + QStringLiteral(" details:") + fault.FirstChildElement("faultstring").Text();
        const MyTiXmlHandle description = fault.FirstChildElement("Detail")
                                              .FirstChildElement("SystemSoapFaultType")
                                              .FirstChildElement("description");
        if (description)
            result->m_strResponse +=
                QStringLiteral(" description:") + description.FirstChildElement("englishMessageText").Text();
    }
    return 0;
}

// Picks one run of code descriptions and reads it into the record. m_strResponse is added to
// without being cleared, so the record should come in empty. As in the T1013 parser the result is
// 0 in every case.
int CraFilingReplies::parseT183PADSoapResponseResult(QIODevice *, QIODevice *, const TiXmlElement *root,
                                                     StructT1013SoapResult *result)
{
    const MyTiXmlHandle body = MyTiXmlHandle(root).FirstChildElement("soapenv:Body");
    const MyTiXmlHandle pad = body.FirstChildElement("PadCreateResponse");
    const TiXmlElement *run = nullptr;
    if (const MyTiXmlHandle confirmation = pad.FirstChildElement("Confirmation")) {
        result->m_strConfirmationNumber = confirmation.FirstChildElement("ConfirmationNumber").Text();
        run = confirmation.FirstChildElement("ResponseCodeDescription").Element();
    }
    // A failure block replaces the run of the confirmation, and a later name replaces an earlier
    // one: with a Confirmation and a SystemError present, only the codes of the SystemError are
    // read, though the confirmation number stays in the record.
    for (const char *name : {"Rejection", "ProcessingError", "SystemError"}) {
        if (const MyTiXmlHandle e = pad.FirstChildElement(name))
            run = e.FirstChildElement("ResponseCodeDescription").Element();
    }
    for (const TiXmlElement *e = run; e; e = e->NextSiblingElement()) {
        const MyTiXmlHandle h(e);
        // The code goes to the list and its text to the response, one line for each description,
        // so the two keep the same order.
        result->m_codeList.push_back(h.FirstChildElement("ResponseCode").Text());
        result->m_strResponse +=
            h.FirstChildElement("EnglishMessage").FirstChildElement("MessageText").Text() + QLatin1Char('\n');
    }
    if (const MyTiXmlHandle fault = body.FirstChildElement("soapenv:Fault"))
        result->m_strResponse += fault.FirstChildElement("faultstring").Text();
    return 0;
}
