/*
 * Answers filing requests with canned or test-supplied XML. The TLS server hands each request to
 * answer() on its own thread; there the body is parsed, the path picks the service and, for
 * NETFILE and T1135, the elements in the body pick the reply. Replies set by a test are shared
 * between the two threads under m_replyLock, and an empty one means the canned text. A held T1
 * request waits on a semaphore until the test releases it or the time runs out.
 */
#include "FakeCraSoapServer.h"

#include <tinyxml2.h>

namespace {
const char *const kEnvStart = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                              "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\">\n"
                              "<soapenv:Body>\n";
const char *const kEnvEnd = "</soapenv:Body>\n</soapenv:Envelope>\n";
const char *const kRsp = "xmlns:t1rsp=\"http://www.cra-arc.gc.ca/xmlns/t1rsp/response/1-0-0\"";

// The XML declaration is part of the opening text, so body must be a fragment without one of its
// own.
QByteArray envelope(const QByteArray &body)
{
    return QByteArray(kEnvStart) + body + kEnvEnd;
}

// The first element named name anywhere under node.
const tinyxml2::XMLElement *find(const tinyxml2::XMLNode *node, const char *name)
{
    // Searches depth first, so an element's descendants are tried before its next sibling; node
    // itself is not compared. Names are matched with their prefix as written, because tinyxml2
    // does not resolve namespaces: "soapenv:Body" does not match "soap-env:Body".
    for (const tinyxml2::XMLElement *e = node->FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (qstrcmp(e->Name(), name) == 0)
            return e;
        if (const tinyxml2::XMLElement *inner = find(e, name))
            return inner;
    }
    return nullptr;
}
} // namespace

FakeCraSoapServer::FakeCraSoapServer(const QString &certPath, const QString &keyPath)
    : m_server(std::make_unique<TestTlsServer>(certPath, keyPath))
{
    // The responder keeps this, so it works on the settings as they are when a request arrives,
    // and a test can change replies after start().
    m_server->setResponder([this](const TestTlsServer::Request &r) { return answer(r); });
}

FakeCraSoapServer::~FakeCraSoapServer() = default;

bool FakeCraSoapServer::start()
{
    return m_server->startServer();
}

QString FakeCraSoapServer::host() const
{
    // Host and port alone, without a scheme or path; the paths a client must add are those matched
    // in answer().
    return QStringLiteral("127.0.0.1:%1").arg(m_server->port());
}

void FakeCraSoapServer::setT1013Reply(const QByteArray &reply)
{
    // The lock is needed because answer() may be copying the same byte array on the server's
    // thread. The new reply counts from the next time answer() takes the lock.
    QMutexLocker lock(&m_replyLock);
    m_t1013Reply = reply;
}

void FakeCraSoapServer::setPadReply(const QByteArray &reply)
{
    QMutexLocker lock(&m_replyLock);
    m_padReply = reply;
}

QByteArray FakeCraSoapServer::soapEnvelope(const QByteArray &body)
{
    return envelope(body);
}

QByteArray FakeCraSoapServer::termsReply(Terms t)
{
    // The last tag lacks its closing bracket, so an XML parser refuses the text instead of reading
    // it as an odd but valid document.
    if (t == Terms::NotXml)
        return "<html><body>Service temporarily unavailable</body></html";
    // Without a link the whole Hyperlink element is missing, rather than present with empty text.
    const QByteArray link = t == Terms::WithLink ? QByteArray("<t1rsp:Hyperlink>\n"
                                                              "<t1rsp:HyperlinkText>NETFILE terms and conditions</t1rsp:HyperlinkText>\n"
                                                              "<t1rsp:HyperlinkTarget>")
                                                       + kTermsLink
                                                       + "</t1rsp:HyperlinkTarget>\n</t1rsp:Hyperlink>\n"
                                                 : QByteArray();
    // The first literal is wrapped in QByteArray so that + joins text; a literal and the pointer
    // kRsp cannot be added. The same holds for the other replies that insert kRsp.
    return envelope(QByteArray("<t1rsp:TermsAndConditionsResponse ") + kRsp + ">\n"
                    "<t1rsp:TermsAndConditions>\n<t1rsp:EnglishMessage>\n"
                    "<t1rsp:MessageText>I have read and I agree to the NETFILE terms and conditions.</t1rsp:MessageText>\n"
                    + link + "</t1rsp:EnglishMessage>\n</t1rsp:TermsAndConditions>\n"
                             "</t1rsp:TermsAndConditionsResponse>\n");
}

QByteArray FakeCraSoapServer::t1135Reply(T1135 t)
{
    switch (t) {
    case T1135::Accepted:
        // Two MessageText elements stand in one EnglishMessage, so a client that reads only the
        // first loses the line about keeping the number.
        return envelope(QByteArray("<FrrmsNetfileReturnResponse ") + kRsp + ">\n<ResultCode>0</ResultCode>\n"
                        "<t1rsp:FileReturnResponse>\n<t1rsp:Confirmation>\n"
                        "<t1rsp:ConfirmationCode>" + kConfirmation + "</t1rsp:ConfirmationCode>\n"
                        "<t1rsp:EnglishMessage>\n"
                        "<t1rsp:MessageText>Your T1135 information return has been received.</t1rsp:MessageText>\n"
                        "<t1rsp:MessageText>Keep the confirmation number for your records.</t1rsp:MessageText>\n"
                        "</t1rsp:EnglishMessage>\n</t1rsp:Confirmation>\n</t1rsp:FileReturnResponse>\n"
                        "</FrrmsNetfileReturnResponse>\n");
    case T1135::Refused:
        // Result code 1 followed by error code 103 gives the 1103 of kRefusedCode. The inner
        // message holds a UTF-8 apostrophe as three escaped bytes and escaped angle brackets:
        // after parsing, its text contains a literal <b>, which a dialog showing rich text would
        // have to escape again.
        return envelope(QByteArray("<FrrmsNetfileReturnResponse ") + kRsp + ">\n<ResultCode>1</ResultCode>\n"
                        "<t1rsp:FileReturnResponse>\n<t1rsp:ProcessingError>\n"
                        "<t1rsp:EnglishMessage>\n"
                        "<t1rsp:MessageText>Your T1135 cannot be accepted.</t1rsp:MessageText>\n"
                        "</t1rsp:EnglishMessage>\n"
                        "<t1rsp:ErrorCodeDescription>\n<t1rsp:ErrorCode>103</t1rsp:ErrorCode>\n"
                        "<t1rsp:EnglishMessage>\n"
                        "<t1rsp:MessageText>The filer\xe2\x80\x99s S.I.N. &lt;b&gt;does not match&lt;/b&gt; our records.</t1rsp:MessageText>\n"
                        "</t1rsp:EnglishMessage>\n</t1rsp:ErrorCodeDescription>\n"
                        "</t1rsp:ProcessingError>\n</t1rsp:FileReturnResponse>\n"
                        "</FrrmsNetfileReturnResponse>\n");
    case T1135::Rejection:
        // Result code 2 comes with a message and a link, but with neither a confirmation code nor
        // an error code.
        return envelope(QByteArray("<FrrmsNetfileReturnResponse ") + kRsp + ">\n<ResultCode>2</ResultCode>\n"
                        "<t1rsp:FileReturnResponse>\n<t1rsp:Rejection>\n<t1rsp:EnglishMessage>\n"
                        "<t1rsp:MessageText>The statement was rejected.</t1rsp:MessageText>\n"
                        "<t1rsp:Hyperlink>\n<t1rsp:HyperlinkText>Why?</t1rsp:HyperlinkText>\n"
                        "<t1rsp:HyperlinkTarget>https://www.canada.ca/t1135-rejects.html</t1rsp:HyperlinkTarget>\n"
                        "</t1rsp:Hyperlink>\n</t1rsp:EnglishMessage>\n</t1rsp:Rejection>\n"
                        "</t1rsp:FileReturnResponse>\n</FrrmsNetfileReturnResponse>\n");
    case T1135::Fault:
        // A fault carries no ResultCode at all, unlike the three replies above.
        return faultReply("Client: the request is not a T1135 filing");
    case T1135::NotXml:
        // Leaves the switch for the final return, whose lone opening bracket makes the text
        // unparsable.
        break;
    }
    return "Internal error <";
}

QByteArray FakeCraSoapServer::netfileT1Reply()
{
    // The outer element has the t1rsp prefix here, while the T1135 replies use an unprefixed one;
    // ResultCode is unprefixed in both.
    return envelope(QByteArray("<t1rsp:NetfileReturnResponse ") + kRsp + ">\n<ResultCode>0</ResultCode>\n"
                    "<t1rsp:FileReturnResponse>\n<t1rsp:Confirmation>\n"
                    "<t1rsp:ConfirmationCode>NF24-771</t1rsp:ConfirmationCode>\n<t1rsp:EnglishMessage>\n"
                    "<t1rsp:MessageText>Your return has been received.</t1rsp:MessageText>\n"
                    "</t1rsp:EnglishMessage>\n</t1rsp:Confirmation>\n</t1rsp:FileReturnResponse>\n"
                    "</t1rsp:NetfileReturnResponse>\n");
}

QByteArray FakeCraSoapServer::netfileT1RefusedReply()
{
    // The error code has no message of its own: the only text is the general one above it, unlike
    // in the refused T1135.
    return envelope(QByteArray("<t1rsp:NetfileReturnResponse ") + kRsp + ">\n<ResultCode>1</ResultCode>\n"
                    "<t1rsp:FileReturnResponse>\n<t1rsp:ProcessingError>\n<t1rsp:EnglishMessage>\n"
                    "<t1rsp:MessageText>Your return cannot be accepted.</t1rsp:MessageText>\n"
                    "</t1rsp:EnglishMessage>\n<t1rsp:ErrorCodeDescription>\n<t1rsp:ErrorCode>214</t1rsp:ErrorCode>\n"
                    "</t1rsp:ErrorCodeDescription>\n</t1rsp:ProcessingError>\n</t1rsp:FileReturnResponse>\n"
                    "</t1rsp:NetfileReturnResponse>\n");
}

void FakeCraSoapServer::setNetfileT1Reply(const QByteArray &body)
{
    QMutexLocker lock(&m_replyLock);
    m_netfileT1Reply = body;
}

void FakeCraSoapServer::setEfileReply(const QByteArray &body)
{
    QMutexLocker lock(&m_replyLock);
    m_efileReply = body;
}

void FakeCraSoapServer::releaseT1()
{
    // The flag is cleared before the permit is added. The other way round, a request arriving in
    // between could take the permit meant for the one already waiting. Each call adds one permit,
    // which lets one waiting request go.
    m_holdT1 = false;
    m_t1Gate.release();
}

QByteArray FakeCraSoapServer::efileReply()
{
    // The number to keep is in TransmissionNumber, outside the Confirmation element, which holds
    // only a message. Both namespaces are declared because the elements below use both prefixes.
    return envelope(QByteArray("<t1ersp:EfileReturnResponse ") + kRsp
                    + " xmlns:t1ersp=\"http://www.cra-arc.gc.ca/xmlns/t1ersp/efileresponse/1-0-0\">\n"
                      "<ResultCode>0</ResultCode>\n<TransmissionNumber>E2024-5521</TransmissionNumber>\n"
                      "<t1ersp:CvIndicator>N</t1ersp:CvIndicator>\n"
                      "<t1rsp:FileReturnResponse>\n<t1rsp:Confirmation>\n<t1rsp:EnglishMessage>\n"
                      "<t1rsp:MessageText>The return was accepted.</t1rsp:MessageText>\n"
                      "</t1rsp:EnglishMessage>\n</t1rsp:Confirmation>\n</t1rsp:FileReturnResponse>\n"
                      "</t1ersp:EfileReturnResponse>\n");
}

QByteArray FakeCraSoapServer::t1013Reply()
{
    // A line of plain text precedes the XML declaration, so a client has to find where the XML
    // begins before it can parse this reply.
    return QByteArray("HTTP stream note\n")
           + envelope("<trisr:Response xmlns:trisr=\"http://www.cra-arc.gc.ca/xmlns/trisr/1-0-0\">\n"
                      "<trisr:BatchResponse>\n<trisr:BatchResponseDetail>\n"
                      "<trisr:ReceivedFormsCount>1</trisr:ReceivedFormsCount>\n"
                      "<trisr:ConfirmationNumber>A13-550</trisr:ConfirmationNumber>\n"
                      "</trisr:BatchResponseDetail>\n<trisr:ResponseCodes>\n<trisr:BatchLevelResponse>\n"
                      "<trisr:BatchResponseCode>\n<trisr:ResponseCode>100</trisr:ResponseCode>\n"
                      "</trisr:BatchResponseCode>\n</trisr:BatchLevelResponse>\n</trisr:ResponseCodes>\n"
                      "</trisr:BatchResponse>\n</trisr:Response>\n");
}

QByteArray FakeCraSoapServer::padReply()
{
    // These elements have no namespace prefix. The response code is 000, whose zeros survive only
    // if it is kept as text; read as a number it would be 0.
    return envelope("<PadCreateResponse>\n<Confirmation>\n<ConfirmationNumber>PAD-2024-9</ConfirmationNumber>\n"
                    "<ResponseCodeDescription>\n<ResponseCode>000</ResponseCode>\n"
                    "<EnglishMessage>\n<MessageText>Agreement received.</MessageText>\n</EnglishMessage>\n"
                    "</ResponseCodeDescription>\n</Confirmation>\n</PadCreateResponse>\n");
}

QByteArray FakeCraSoapServer::faultReply(const QByteArray &text)
{
    // The text goes in unescaped, so a caller must already have escaped any & or opening angle
    // bracket, or the envelope is no longer well-formed.
    return envelope("<soapenv:Fault>\n<faultcode>soapenv:Client</faultcode>\n<faultstring>" + text
                    + "</faultstring>\n</soapenv:Fault>\n");
}

TestTlsServer::Answer FakeCraSoapServer::answer(const TestTlsServer::Request &r) const
{
    TestTlsServer::Answer a;
    // Branches that find their service leave the status at the Answer default, even where the body
    // is a SOAP fault; only the two error exits set one.
    a.contentType = "text/xml; charset=UTF-8";
    tinyxml2::XMLDocument doc;
    // An empty body also fails here, since tinyxml2 reports an empty document as an error.
    const bool wellFormed = doc.Parse(r.body.constData(), size_t(r.body.size())) == tinyxml2::XML_SUCCESS;
    // Checked before the path, so a GET or a malformed body gets status 500 even for an address
    // that would otherwise give 404. Both spellings of the Body prefix are accepted, and the tree
    // is searched only if parsing succeeded.
    if (r.method != "POST" || !wellFormed || (!find(&doc, "soapenv:Body") && !find(&doc, "soap-env:Body"))) {
        a.status = 500;
        a.body = faultReply("Client: not a SOAP request");
        return a;
    }
    const QByteArray path = r.path;
    if (path == "/ebci/pfno/ws/services/FileReturnService") {
        // The search covers the whole tree, so a terms request is recognised at any depth, and it
        // is tested ahead of the T1 return.
        if (find(&doc, "t1rq:TermsAndConditionsRequest") || find(&doc, "t1rq:RefileTermsAndConditionsRequest"))
            a.body = termsReply(m_terms);
        else if (find(&doc, "t1:T1Return")) {
            // The wait comes before the lock: holding m_replyLock for up to 10 seconds would block
            // the setters. The outcome is ignored, so a request that times out is answered
            // normally. As the reply is read afterwards, one set while the request was held is the
            // one it gets.
            if (m_holdT1)
                m_t1Gate.tryAcquire(1, 10000);
            QMutexLocker lock(&m_replyLock);
            a.body = m_netfileT1Reply.isEmpty() ? netfileT1Reply() : m_netfileT1Reply;
        }
        else
            a.body = faultReply("Client: unknown NETFILE request");
    } else if (path == "/ebci/efes/frrms/ws/services/FileFormService") {
        // Both the statement and the agreement indicator must be present; with either missing, the
        // configured T1135 reply is not used and the fault goes out.
        if (find(&doc, "t1135:ForeignIncomeVerificationStatement") && find(&doc, "t1rq:AgreementIndicator"))
            a.body = t1135Reply(m_t1135);
        else
            a.body = t1135Reply(T1135::Fault);
    } else if (path == "/ebci/pfeo/ws/services/FileReturnService") {
        // The lock lasts to the end of the branch, so the test for empty and the copy see the same
        // reply.
        QMutexLocker lock(&m_replyLock);
        a.body = m_efileReply.isEmpty() ? efileReply() : m_efileReply;
    } else if (path == "/ebci/tdws/esub/services/TRISWebService") {
        QMutexLocker lock(&m_replyLock);
        a.body = m_t1013Reply.isEmpty() ? t1013Reply() : m_t1013Reply;
    } else if (path == "/ebci/rjpt/epads_ws/services/PadService") {
        QMutexLocker lock(&m_replyLock);
        a.body = m_padReply.isEmpty() ? padReply() : m_padReply;
    } else {
        // Reached only by a well-formed SOAP POST to an unknown path. The content type is replaced
        // because this body is not XML.
        a.status = 404;
        a.body = "no such service";
        a.contentType = "text/plain";
    }
    return a;
}
