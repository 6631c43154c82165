#pragma once
// Reading the SOAP replies of the CRA's filing services into result records.
// Every path starts at the document's first element (the envelope) and goes
// down by the first child of each name, prefixes matched literally. A "run"
// is an element with its following sibling elements of any name.
//
// Every text taken from a reply that goes into a message meant to be shown
// as HTML is HTML-escaped here, link targets included, so a reply can add
// text and links but no markup of its own; which links may be opened is the
// dialogs' decision.
#include "CString.h"
#include "XmlUtil.h"
#include <string>

class QIODevice;
class SoapFilingResult;
struct StructT1013SoapResult;

class CraFilingReplies
{
public:
    // EFILE reply: 0; 113 not well-formed; 111 neither response nor fault;
    // 190 a SOAP fault. With a log, the message and "\n" are written.
    static int parseEOLSoapResponseResult(QIODevice *log, const std::string &reply, int kind,
                                          SoapFilingResult *result);
    // NETFILE (kind 1) or T1135 (kind 101) reply: 0, or 1 not well-formed.
    // With a log, the message (or the codes on a parse failure) and "\n\n".
    static int parseNetfileSoapResponseResult(QIODevice *log, int kind, const std::string &reply,
                                              SoapFilingResult *result);
    // Terms reply: 0, or -1 when it is not well-formed or holds no terms.
    static int parseNetfileTermSoapResponseResult(const std::string &reply, SoapFilingResult *result);
    // T1013 and PAD replies, from the parsed document's first element; always 0.
    static int parseT1013SoapResponseResult(QIODevice *, QIODevice *, const TiXmlElement *root,
                                            StructT1013SoapResult *result);
    static int parseT183PADSoapResponseResult(QIODevice *, QIODevice *, const TiXmlElement *root,
                                              StructT1013SoapResult *result);

    // With an element: the message becomes the texts of the run, each
    // followed by "<br/>" (U+2019 read as "'").
    static void parseEngMsgInMsg(CString &message, const TiXmlElement *first);
    // With an element: for each of the run, "<br/>" and an anchor on its
    // "t1rsp:HyperlinkTarget" showing its "t1rsp:HyperlinkText", then "<br/>".
    static void parseLinkedTextInMsg(CString &message, const TiXmlElement *first);

    // The text made safe inside HTML content and single- or double-quoted
    // attribute values.
    static CString htmlEscaped(const QString &text);

private:
    static void processingErrorBlock(const TiXmlElement *p, SoapFilingResult *result);
    static void rejectionBlock(const TiXmlElement *r, SoapFilingResult *result);
    static void systemErrorBlock(const TiXmlElement *s, SoapFilingResult *result);
    // Rejection, system error or processing error under f: the first present.
    static void failureBlocks(const TiXmlElement *f, SoapFilingResult *result);
    static void writeLog(QIODevice *log, const QString &text);
};
