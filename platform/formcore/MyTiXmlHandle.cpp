#include "MyTiXmlHandle.h"

MyTiXmlHandle MyTiXmlHandle::FirstChildElement(const char *name) const
{
    return MyTiXmlHandle(m_node ? m_node->FirstChildElement(name) : nullptr);
}

MyTiXmlHandle MyTiXmlHandle::FirstChildElement(const char *name, const char *prefix) const
{
    return MyTiXmlHandle(getFirstChildElement(m_node, name, prefix));
}

MyTiXmlHandle MyTiXmlHandle::NextSiblingElement(const char *name) const
{
    return MyTiXmlHandle(m_node ? m_node->NextSiblingElement(name) : nullptr);
}

MyTiXmlHandle MyTiXmlHandle::ChildElement(const char *name, int index) const
{
    if (!m_node || index < 0)
        return MyTiXmlHandle();
    const tinyxml2::XMLElement *e = m_node->FirstChildElement(name);
    for (int i = 0; e && i < index; ++i)
        e = e->NextSiblingElement(name);
    return MyTiXmlHandle(e);
}

CString MyTiXmlHandle::Text() const
{
    return getElementStringText(ToElement());
}

std::string MyTiXmlHandle::TextUtf8() const
{
    const tinyxml2::XMLElement *e = ToElement();
    const char *t = e ? e->GetText() : nullptr;
    return t ? std::string(t) : std::string();
}

CString MyTiXmlHandle::Name() const
{
    const tinyxml2::XMLElement *e = ToElement();
    return CString(e && e->Name() ? e->Name() : "");
}

CString MyTiXmlHandle::Attribute(const char *name) const
{
    const tinyxml2::XMLElement *e = ToElement();
    const char *v = (e && name) ? e->Attribute(name) : nullptr;
    return CString(v ? v : "");
}
