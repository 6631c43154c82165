#pragma once
#include "CBaseField.h"

// A yes/no answer or a tick box.
class CBoolField : public CBaseField
{
public:
    CBoolField() = default;
    explicit CBoolField(bool v) : m_val(v) {}
    CBoolField(const CBoolField &) = default;
    CBoolField &operator=(const CBoolField &) = default;
    CBoolField &operator=(bool v) { m_val = v; return *this; }
    operator bool() const { return m_val; }
    bool value() const { return m_val; }
    bool GetValue() const { return m_val; }
    void SetValue(bool v) { m_val = v; }

    FieldKind kind() const override { return FK_Bool; }
    void clear() override { m_val = false; m_attr = 0; }
    bool isEmpty() const override { return !m_val; }
    QVariant toVariant() const override { return m_val; }
    bool fromVariant(const QVariant &v) override;
    QString toText() const override { return m_val ? QStringLiteral("1") : QStringLiteral("0"); }
    void copyFieldFrom(const CBaseField &o) override;
    bool sameAs(const CBaseField &o) const override;

protected:
    void writeValue(MyDataStream &ar) const override;
    void readValue(MyDataStream &ar) override;

private:
    bool m_val = false;
};
