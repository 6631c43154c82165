#pragma once
#include "CBaseField.h"

// A whole number: an answer, a count, a code.
class CIntField : public CBaseField
{
public:
    CIntField() = default;
    explicit CIntField(int v) : m_val(v) {}
    CIntField(const CIntField &) = default;
    CIntField &operator=(const CIntField &) = default;
    CIntField &operator=(int v) { m_val = v; return *this; }
    operator int() const { return m_val; }
    int value() const { return m_val; }
    int GetValue() const { return m_val; }
    void SetValue(int v) { m_val = v; }

    FieldKind kind() const override { return FK_Int; }
    void clear() override { m_val = 0; m_attr = 0; }
    bool isEmpty() const override { return m_val == 0; }
    QVariant toVariant() const override { return m_val; }
    bool fromVariant(const QVariant &v) override;
    QString toText() const override { return QString::number(m_val); }
    void copyFieldFrom(const CBaseField &o) override;
    bool sameAs(const CBaseField &o) const override;

protected:
    void writeValue(MyDataStream &ar) const override;
    void readValue(MyDataStream &ar) override;

private:
    int m_val = 0;
};
