#include "CFieldList.h"
#include "CFloatField.h"
#include "FieldTable.h"
#include "MyDataStream.h"
#include <cstring>

void CFieldList::addField(CBaseField &f, const char *name, const char *line, const char *label, quint32 flags)
{
    m_fields.push_back(FieldDecl{name, line ? line : "", label ? label : name, m_section,
                                 FieldTable::impliedFlags(f.kind(), name, flags), &f});
    m_table = nullptr;
}

void CFieldList::useFieldTable(const FieldTable &table)
{
    const std::vector<FieldTable::Entry> &entries = table.entries();
    m_table = m_fields.empty() ? &table : nullptr;
    m_fields.reserve(m_fields.size() + entries.size());
    char *const base = reinterpret_cast<char *>(this);
    for (const FieldTable::Entry &e : entries)
        m_fields.push_back(
            FieldDecl{e.name, e.line, e.label, e.section, e.flags, reinterpret_cast<CBaseField *>(base + e.offset)});
    m_section = table.endSection();
}

const FieldDecl *CFieldList::findDecl(const char *name) const
{
    if (m_table) {
        const int i = m_table->indexOf(name);
        return i < 0 ? nullptr : &m_fields[size_t(i)];
    }
    for (const FieldDecl &d : m_fields)
        if (std::strcmp(d.name, name) == 0)
            return &d;
    return nullptr;
}

const FieldDecl *CFieldList::findDecl(const QString &name) const
{
    const QByteArray n = name.toUtf8();
    return findDecl(n.constData());
}

CBaseField *CFieldList::field(const QString &name) const
{
    const FieldDecl *d = findDecl(name);
    return d ? d->field : nullptr;
}

CBaseField *CFieldList::field(const char *name) const
{
    const FieldDecl *d = findDecl(name);
    return d ? d->field : nullptr;
}

QVariant CFieldList::value(const char *name) const
{
    const CBaseField *f = field(name);
    return f ? f->toVariant() : QVariant();
}

bool CFieldList::setValue(const char *name, const QVariant &v)
{
    CBaseField *f = field(name);
    return f && f->fromVariant(v);
}

double CFieldList::amount(const char *name) const
{
    const CBaseField *f = field(name);
    return f && f->kind() == FK_Float ? static_cast<const CFloatField *>(f)->value() : 0.0;
}

QVariant CFieldList::value(const QString &name) const
{
    const CBaseField *f = field(name);
    return f ? f->toVariant() : QVariant();
}

bool CFieldList::setValue(const QString &name, const QVariant &v)
{
    CBaseField *f = field(name);
    return f && f->fromVariant(v);
}

double CFieldList::amount(const QString &name) const
{
    const CBaseField *f = field(name);
    return f && f->kind() == FK_Float ? static_cast<const CFloatField *>(f)->value() : 0.0;
}

void CFieldList::writeFields(MyDataStream &ar) const
{
    qint32 n = 0;
    for (const FieldDecl &d : m_fields)
        if (!(d.flags & FD_NotStored))
            ++n;
    ar << n;
    for (const FieldDecl &d : m_fields) {
        if (d.flags & FD_NotStored)
            continue;
        ar << quint8(d.field->kind());
        d.field->write(ar);
    }
}

bool CFieldList::readFields(MyDataStream &ar)
{
    qint32 n = 0;
    // Each stored field takes at least a kind byte and two attribute bytes.
    if (!ar.readCount(n, 3))
        return false;
    const std::vector<CBaseField *> earlier = earlierLayout(n);
    if (!earlier.empty()) {
        for (qint32 k = 0; k < n; ++k) {
            quint8 kind = 0;
            ar >> kind;
            if (!ar.ok())
                return false;
            CBaseField *f = size_t(k) < earlier.size() ? earlier[size_t(k)] : nullptr;
            if (f && f->kind() == kind) {
                if (!f->read(ar))
                    return false;
            } else if (!CBaseField::skipValue(ar, FieldKind(kind))) {
                return false;
            }
        }
        return ar.ok();
    }
    size_t i = 0;
    for (qint32 k = 0; k < n; ++k) {
        quint8 kind = 0;
        ar >> kind;
        if (!ar.ok())
            return false;
        while (i < m_fields.size() && (m_fields[i].flags & FD_NotStored))
            ++i;
        if (i < m_fields.size() && m_fields[i].field->kind() == kind) {
            if (!m_fields[i].field->read(ar))
                return false;
        } else if (!CBaseField::skipValue(ar, FieldKind(kind))) {
            return false;
        }
        ++i;
    }
    return ar.ok();
}

std::vector<CBaseField *> CFieldList::earlierLayout(qint32)
{
    return {};
}

void CFieldList::copyFieldsFrom(const CFieldList &o)
{
    if (&o == this)
        return;
    const size_t n = qMin(m_fields.size(), o.m_fields.size());
    for (size_t i = 0; i < n; ++i)
        m_fields[i].field->copyFieldFrom(*o.m_fields[i].field);
}

bool CFieldList::fieldsDiffer(const CFieldList &o) const
{
    if (m_fields.size() != o.m_fields.size())
        return true;
    for (size_t i = 0; i < m_fields.size(); ++i)
        if (!m_fields[i].field->sameAs(*o.m_fields[i].field))
            return true;
    return false;
}

void CFieldList::clearFields()
{
    for (FieldDecl &d : m_fields)
        d.field->clear();
}
