#pragma once
// A null-safe handle over a tinyxml2 node for chained look-ups: every step on a
// missing node gives a null handle, and the text of a null handle is empty.
//   MyTiXmlHandle(doc.RootElement()).FirstChildElement("soapenv:Body")
//       .FirstChildElement("Reply", "ns").FirstChildElement("Code").Text()
#include "XmlUtil.h"

class MyTiXmlHandle
{
public:
    MyTiXmlHandle() = default;
    MyTiXmlHandle(const tinyxml2::XMLNode *node) : m_node(const_cast<tinyxml2::XMLNode *>(node)) {}
    MyTiXmlHandle(const tinyxml2::XMLDocument &doc)
        : m_node(const_cast<tinyxml2::XMLDocument *>(&doc)) {}

    // First child element by name (any name when null).
    MyTiXmlHandle FirstChildElement(const char *name = nullptr) const;
    // First child element whose name is prefix, optional digits, ":" and name.
    MyTiXmlHandle FirstChildElement(const char *name, const char *prefix) const;
    // Next sibling element by name (any name when null).
    MyTiXmlHandle NextSiblingElement(const char *name = nullptr) const;
    // The index-th (from 0) child element named name (any name when null).
    MyTiXmlHandle ChildElement(const char *name, int index) const;
    MyTiXmlHandle ChildElement(int index) const { return ChildElement(nullptr, index); }

    tinyxml2::XMLNode *ToNode() const { return m_node; }
    tinyxml2::XMLElement *ToElement() const { return m_node ? m_node->ToElement() : nullptr; }
    tinyxml2::XMLElement *Element() const { return ToElement(); }
    bool isNull() const { return m_node == nullptr; }
    explicit operator bool() const { return m_node != nullptr; }

    // The element's text; empty when missing.
    CString Text() const;
    std::string TextUtf8() const;
    // The element's name; empty when missing.
    CString Name() const;
    // An attribute of the element; empty when missing.
    CString Attribute(const char *name) const;

private:
    tinyxml2::XMLNode *m_node = nullptr;
};
