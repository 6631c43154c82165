#pragma once
#include "CBaseField.h"
#include "NumberUtil.h"

// An amount in dollars. The value always lies within kMaxAmount (NumberUtil):
// a value set in code is clamped to it, a text or variant beyond it is
// refused, and a record holding one reads as damaged.
class CFloatField : public CBaseField
{
public:
    CFloatField() = default;
    explicit CFloatField(double v) : m_val(clampAmount(v)) {}
    CFloatField(const CFloatField &) = default;
    CFloatField &operator=(const CFloatField &) = default; // value and attributes
    CFloatField &operator=(double v) { m_val = clampAmount(v); return *this; } // value only
    CFloatField &operator+=(double v) { m_val = clampAmount(m_val + v); return *this; }
    CFloatField &operator-=(double v) { m_val = clampAmount(m_val - v); return *this; }
    operator double() const { return m_val; }
    double value() const { return m_val; }
    double GetValue() const { return m_val; }
    void SetValue(double v) { m_val = clampAmount(v); }
    // The presence test of NumberUtil on the value.
    bool isPresent() const { return ::isPresent(m_val); }
    bool isZero() const { return !isNonZero(m_val); }

    FieldKind kind() const override { return FK_Float; }
    void clear() override { m_val = 0; m_attr = 0; }
    bool isEmpty() const override { return isZero(); }
    QVariant toVariant() const override { return m_val; }
    bool fromVariant(const QVariant &v) override;
    QString toText() const override;
    void copyFieldFrom(const CBaseField &o) override;
    bool sameAs(const CBaseField &o) const override;

protected:
    void writeValue(MyDataStream &ar) const override;
    void readValue(MyDataStream &ar) override;

private:
    double m_val = 0;
};
