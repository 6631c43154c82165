#pragma once
// Writing XML text (every value escaped) and reading replies through tinyxml2.
// Documents are read as UTF-8; element texts come back as CString.
#include "CString.h"
#include <tinyxml2.h>
#include <string>

// The reader's element and document types under the names the callers use.
typedef tinyxml2::XMLElement TiXmlElement;
typedef tinyxml2::XMLDocument TiXmlDocument;
typedef tinyxml2::XMLNode TiXmlNode;

// ---- writing ----

// The text escaped for XML content or attribute values: & < > " ' become
// entities; characters that XML 1.0 does not allow (control characters other
// than tab, CR and LF, U+FFFE, U+FFFF, unpaired surrogates) are dropped.
CString convertToXMLString(const QString &text);
std::string convertToXMLString(const std::string &utf8);
std::string convertToXMLString(const char *utf8);

// "<tag>text</tag>" with the text escaped; limit > 0 cuts the text to that many
// characters before escaping (never splitting an entity or a surrogate pair);
// 0 for no limit. An empty text gives "<tag></tag>". No line end is added.
CString writeXMLString(const QString &tag, const QString &text, int limit = 0);
// The same, appended to out.
void writeXMLString(CString &out, const QString &tag, const QString &text, int limit = 0);
// "<tag>" and "</tag>", appended to out or returned.
CString writeXMLOpenTagString(const QString &tag);
CString writeXMLCloseTagString(const QString &tag);
void writeXMLOpenTagString(CString &out, const QString &tag);
void writeXMLCloseTagString(CString &out, const QString &tag);

// ---- reading ----

// Parses UTF-8 text into doc; true when well-formed.
bool parseXmlText(TiXmlDocument &doc, const std::string &utf8);
bool parseXmlText(TiXmlDocument &doc, const QByteArray &utf8);

// The element's own text; empty when the element is missing or has none.
CString getElementStringText(const TiXmlElement *element);

// The first child element of parent named childName; null when either is
// missing. With a prefix, the child's name must be prefix, optional digits,
// ":" and childName ("ns:Reply", "ns2:Reply" for the prefix "ns").
TiXmlElement *getFirstChildElement(const TiXmlNode *parent, const char *childName);
TiXmlElement *getFirstChildElement(const TiXmlNode *parent, const char *childName, const char *prefix);
// True when the element's name is prefix, optional digits, ":" and localName.
bool elementNameMatchesPrefixed(const char *name, const char *localName, const char *prefix);

// The text of parent's first child element named childName; empty when missing.
CString getElementSubEleStringText(const TiXmlElement *parent, const char *childName);
// The same read as an integer ("20", " 20 ", "20.0" give 20); def when missing
// or not a number.
int getElementSubEleStringAsInt(const TiXmlElement *parent, const char *childName, int def = 0);
// The same read as yes/no: "true", "1", "yes", "y" (any case, blanks trimmed)
// are true; "false", "0", "no", "n" false; anything else, or missing, def.
bool getElementSubEleStringAsBool(const TiXmlElement *parent, const char *childName, bool def = false);
// The attribute attrName of parent's first child named childName; empty when
// the child or the attribute is missing.
CString getElementSubEleStringAttribute(const TiXmlElement *parent, const char *childName,
                                        const char *attrName);
