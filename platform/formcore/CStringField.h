/*
 * Holds one text behind the common field interface, where the text and the attributes are set
 * separately. Assigning or setting a text leaves the attributes alone, assigning a whole field
 * also assigns the base part, and clear() resets both.
 */
#pragma once
#include "CBaseField.h"
#include "CString.h"

// A text: a name, an address line, an identifier.
class CStringField : public CBaseField
{
public:
    CStringField() = default;
    explicit CStringField(const CString &v) : m_val(v) {}
    CStringField(const CStringField &) = default;
    CStringField &operator=(const CStringField &) = default;
    CStringField &operator=(const QString &v) { m_val = v; return *this; }
    CStringField &operator=(const char *v) { m_val = v; return *this; }
    operator CString() const { return m_val; }
    const CString &value() const { return m_val; }
    const CString &GetValue() const { return m_val; }
    void SetValue(const QString &v) { m_val = v; }
    // True when nothing but blanks is held.
    bool IsEmptyIfRemoveBlank() const { return m_val.trimmed().isEmpty(); }

    FieldKind kind() const override { return FK_String; }
    void clear() override { m_val.clear(); m_attr = 0; }
    // Blanks count as text here: "  " is not empty, though IsEmptyIfRemoveBlank() is true for it.
    bool isEmpty() const override { return m_val.isEmpty(); }
    QVariant toVariant() const override { return QString(m_val); }
    // Reports success for every variant; one that QVariant cannot turn into text leaves an empty
    // value.
    bool fromVariant(const QVariant &v) override { m_val = v.toString(); return true; }
    QString toText() const override { return m_val; }
    void copyFieldFrom(const CBaseField &o) override;
    bool sameAs(const CBaseField &o) const override;

protected:
    void writeValue(MyDataStream &ar) const override;
    void readValue(MyDataStream &ar) override;

private:
    CString m_val;
};
