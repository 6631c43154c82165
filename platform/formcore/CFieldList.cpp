#include "CFieldList.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "FieldTable.h"
#include "MyDataStream.h"
#include <QtEndian>
#include <cstring>

namespace {
// The record of an amount or a whole number (attributes, then the value),
// read as CBaseField::read does but without its virtual calls: most of the
// fields of a record are of these two kinds.
bool readAmount(MyDataStream &ar, CFloatField &f)
{
    quint16 attr = 0;
    ar >> attr;
    if (!ar.ok())
        return false;
    double v = 0;
    ar >> v;
    if (!ar.ok() || !isAmountInRange(v)) {
        // Not an amount at all: the record is damaged, not merely zero.
        ar.setCorrupt();
        f.clear();
        return false;
    }
    f = v;
    f.setAttributes(attr);
    return true;
}

bool readWholeNumber(MyDataStream &ar, CIntField &f)
{
    quint16 attr = 0;
    ar >> attr;
    if (!ar.ok())
        return false;
    qint32 v = 0;
    ar >> v;
    if (!ar.ok()) {
        f.clear();
        return false;
    }
    f = v;
    f.setAttributes(attr);
    return true;
}
} // namespace

void CFieldList::ownDecls()
{
    if (m_decls != m_own.data() || m_table) {
        m_own.assign(m_decls, m_decls + m_count);
        m_table = nullptr;
    }
}

void CFieldList::addField(CBaseField &f, const char *name, const char *line, const char *label, quint32 flags)
{
    ownDecls();
    const std::ptrdiff_t offset = reinterpret_cast<const char *>(&f) - reinterpret_cast<const char *>(this);
    m_own.push_back(FieldDecl{name, line ? line : "", label ? label : name, m_section,
                              FieldTable::impliedFlags(f.kind(), name, flags), offset, f.kind()});
    m_decls = m_own.data();
    m_count = m_own.size();
}

void CFieldList::useFieldTable(const FieldTable &table)
{
    const std::vector<FieldDecl> &entries = table.entries();
    m_section = table.endSection();
    // The table starts with what this object declared before (the same for
    // every object of the class): point at it.
    if (table.prefixTable() == m_table && table.prefixCount() == m_count && (m_table || m_count == 0)) {
        m_table = &table;
        m_decls = entries.data();
        m_count = entries.size();
        return;
    }
    // Otherwise the declarations become this object's own.
    ownDecls();
    m_own.insert(m_own.end(), entries.begin() + std::ptrdiff_t(table.prefixCount()), entries.end());
    m_decls = m_own.data();
    m_count = m_own.size();
}

const FieldDecl *CFieldList::findDecl(const char *name) const
{
    if (m_table) {
        const int i = m_table->indexOf(name);
        return i < 0 ? nullptr : m_decls + i;
    }
    for (const FieldDecl &d : fieldDecls())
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
    return d ? fieldOf(*d) : nullptr;
}

CBaseField *CFieldList::field(const char *name) const
{
    const FieldDecl *d = findDecl(name);
    return d ? fieldOf(*d) : nullptr;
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
    for (const FieldDecl &d : fieldDecls())
        if (!(d.flags & FD_NotStored))
            ++n;
    ar << n;
    for (const FieldDecl &d : fieldDecls()) {
        if (d.flags & FD_NotStored)
            continue;
        const CBaseField *f = fieldOf(d);
        ar << quint8(f->kind());
        f->write(ar);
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
    if (ar.inMemory())
        return readFieldsFromMemory(ar, n);
    size_t i = 0;
    for (qint32 k = 0; k < n; ++k) {
        quint8 kind = 0;
        ar >> kind;
        if (!ar.ok())
            return false;
        while (i < m_count && (m_decls[i].flags & FD_NotStored))
            ++i;
        if (i < m_count && m_decls[i].kind == kind) {
            CBaseField *f = fieldOf(m_decls[i]);
            const bool read = kind == FK_Float ? readAmount(ar, *static_cast<CFloatField *>(f))
                              : kind == FK_Int ? readWholeNumber(ar, *static_cast<CIntField *>(f))
                                               : f->read(ar);
            if (!read)
                return false;
        } else if (!CBaseField::skipValue(ar, FieldKind(kind))) {
            return false;
        }
        ++i;
    }
    return ar.ok();
}

bool CFieldList::readFieldsFromMemory(MyDataStream &ar, qint32 n)
{
    // The same reading as the loop above, with the cursor in a local: an
    // amount or a whole number whose record lies wholly in the bytes left is
    // decoded here; every other field, and one cut short, goes through the
    // stream (which sets its status as for any read).
    constexpr qint64 kAmountBytes = 1 + 2 + 8; // kind, attributes, value
    constexpr qint64 kWholeNumberBytes = 1 + 2 + 4;
    const char *p = ar.cursor();
    const char *const end = ar.end();
    const FieldDecl *d = m_decls;
    const FieldDecl *const declEnd = m_decls + m_count;
    for (qint32 k = 0; k < n; ++k) {
        if (p >= end) {
            ar.moveCursor(end);
            ar.setReadPastEnd();
            return false;
        }
        const quint8 kind = quint8(*p);
        while (d < declEnd && (d->flags & FD_NotStored))
            ++d;
        const bool declared = d < declEnd && d->kind == kind;
        if (declared && kind == FK_Float && end - p >= kAmountBytes) {
            CFloatField &f = *static_cast<CFloatField *>(fieldOf(*d));
            const quint16 attr = qFromBigEndian<quint16>(p + 1);
            const quint64 bits = qFromBigEndian<quint64>(p + 3);
            p += kAmountBytes;
            double v;
            std::memcpy(&v, &bits, sizeof v);
            if (!isAmountInRange(v)) {
                // Not an amount at all: the record is damaged, not merely zero.
                ar.moveCursor(p);
                ar.setCorrupt();
                f.clear();
                return false;
            }
            f = v;
            f.setAttributes(attr);
        } else if (declared && kind == FK_Int && end - p >= kWholeNumberBytes) {
            CIntField &f = *static_cast<CIntField *>(fieldOf(*d));
            const quint16 attr = qFromBigEndian<quint16>(p + 1);
            f = qFromBigEndian<qint32>(p + 3);
            f.setAttributes(attr);
            p += kWholeNumberBytes;
        } else {
            ar.moveCursor(p + 1);
            bool read;
            if (declared) {
                CBaseField *f = fieldOf(*d);
                read = kind == FK_Float ? readAmount(ar, *static_cast<CFloatField *>(f))
                       : kind == FK_Int ? readWholeNumber(ar, *static_cast<CIntField *>(f))
                                        : f->read(ar);
            } else {
                read = CBaseField::skipValue(ar, FieldKind(kind));
            }
            if (!read)
                return false;
            p = ar.cursor();
        }
        if (d < declEnd)
            ++d;
    }
    ar.moveCursor(p);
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
    const size_t n = qMin(m_count, o.m_count);
    for (size_t i = 0; i < n; ++i)
        fieldOf(m_decls[i])->copyFieldFrom(*o.fieldOf(o.m_decls[i]));
}

bool CFieldList::fieldsDiffer(const CFieldList &o) const
{
    if (m_count != o.m_count)
        return true;
    for (size_t i = 0; i < m_count; ++i)
        if (!fieldOf(m_decls[i])->sameAs(*o.fieldOf(o.m_decls[i])))
            return true;
    return false;
}

void CFieldList::clearFields()
{
    for (const FieldDecl &d : fieldDecls())
        fieldOf(d)->clear();
}
