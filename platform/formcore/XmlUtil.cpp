#include "XmlUtil.h"
#include <cstring>

namespace {
bool allowedInXml(char32_t c)
{
    if (c == 0x9 || c == 0xA || c == 0xD)
        return true;
    if (c < 0x20)
        return false;
    if (c >= 0xD800 && c <= 0xDFFF)
        return false;
    if (c == 0xFFFE || c == 0xFFFF)
        return false;
    return c <= 0x10FFFF;
}

// Cuts to at most limit characters without splitting a surrogate pair.
QString cutText(const QString &text, int limit)
{
    if (limit <= 0 || text.size() <= limit)
        return text;
    qsizetype n = limit;
    if (n > 0 && text.at(n - 1).isHighSurrogate())
        --n;
    return text.left(n);
}
}

CString convertToXMLString(const QString &text)
{
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += ch;
            out += text.at(++i);
            continue;
        }
        switch (ch.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        case '\'': out += QLatin1String("&apos;"); break;
        default:
            if (allowedInXml(ch.unicode()))
                out += ch;
        }
    }
    return out;
}

std::string convertToXMLString(const std::string &utf8)
{
    return convertToXMLString(QString::fromStdString(utf8)).toStdString();
}

std::string convertToXMLString(const char *utf8)
{
    return convertToXMLString(std::string(utf8 ? utf8 : ""));
}

CString writeXMLString(const QString &tag, const QString &text, int limit)
{
    return QLatin1Char('<') + tag + QLatin1Char('>') + convertToXMLString(cutText(text, limit))
        + QLatin1String("</") + tag + QLatin1Char('>');
}

void writeXMLString(CString &out, const QString &tag, const QString &text, int limit)
{
    out += writeXMLString(tag, text, limit);
}

CString writeXMLOpenTagString(const QString &tag)
{
    return QLatin1Char('<') + tag + QLatin1Char('>');
}

CString writeXMLCloseTagString(const QString &tag)
{
    return QLatin1String("</") + tag + QLatin1Char('>');
}

void writeXMLOpenTagString(CString &out, const QString &tag)
{
    out += writeXMLOpenTagString(tag);
}

void writeXMLCloseTagString(CString &out, const QString &tag)
{
    out += writeXMLCloseTagString(tag);
}

bool parseXmlText(TiXmlDocument &doc, const std::string &utf8)
{
    return doc.Parse(utf8.data(), utf8.size()) == tinyxml2::XML_SUCCESS;
}

bool parseXmlText(TiXmlDocument &doc, const QByteArray &utf8)
{
    return doc.Parse(utf8.constData(), size_t(utf8.size())) == tinyxml2::XML_SUCCESS;
}

CString getElementStringText(const TiXmlElement *element)
{
    if (!element)
        return CString();
    const char *t = element->GetText();
    return CString(t ? t : "");
}

TiXmlElement *getFirstChildElement(const TiXmlNode *parent, const char *childName)
{
    if (!parent)
        return nullptr;
    return const_cast<TiXmlElement *>(parent->FirstChildElement(childName));
}

bool elementNameMatchesPrefixed(const char *name, const char *localName, const char *prefix)
{
    if (!name || !localName)
        return false;
    if (!prefix || !*prefix)
        return std::strcmp(name, localName) == 0;
    const size_t plen = std::strlen(prefix);
    if (std::strncmp(name, prefix, plen) != 0)
        return false;
    const char *p = name + plen;
    while (*p >= '0' && *p <= '9')
        ++p;
    if (*p != ':')
        return false;
    return std::strcmp(p + 1, localName) == 0;
}

TiXmlElement *getFirstChildElement(const TiXmlNode *parent, const char *childName, const char *prefix)
{
    if (!parent || !childName)
        return nullptr;
    for (const TiXmlElement *e = parent->FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (elementNameMatchesPrefixed(e->Name(), childName, prefix))
            return const_cast<TiXmlElement *>(e);
    }
    return nullptr;
}

CString getElementSubEleStringText(const TiXmlElement *parent, const char *childName)
{
    return getElementStringText(getFirstChildElement(parent, childName));
}

int getElementSubEleStringAsInt(const TiXmlElement *parent, const char *childName, int def)
{
    const QString t = getElementSubEleStringText(parent, childName).trimmed();
    if (t.isEmpty())
        return def;
    bool ok = false;
    const int v = t.toInt(&ok);
    if (ok)
        return v;
    const double d = t.toDouble(&ok);
    if (ok && d > -2147483648.0 && d < 2147483648.0)
        return int(d);
    return def;
}

bool getElementSubEleStringAsBool(const TiXmlElement *parent, const char *childName, bool def)
{
    const QString t = getElementSubEleStringText(parent, childName).trimmed().toLower();
    if (t == QLatin1String("true") || t == QLatin1String("1") || t == QLatin1String("yes")
        || t == QLatin1String("y"))
        return true;
    if (t == QLatin1String("false") || t == QLatin1String("0") || t == QLatin1String("no")
        || t == QLatin1String("n"))
        return false;
    return def;
}

CString getElementSubEleStringAttribute(const TiXmlElement *parent, const char *childName,
                                        const char *attrName)
{
    const TiXmlElement *child = getFirstChildElement(parent, childName);
    if (!child || !attrName)
        return CString();
    const char *v = child->Attribute(attrName);
    return CString(v ? v : "");
}
