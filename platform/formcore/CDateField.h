#pragma once
#include "CBaseField.h"
#include <QDate>

// A calendar date; an empty field holds an invalid date.
class CDateField : public CBaseField
{
public:
    CDateField() = default;
    explicit CDateField(const QDate &d) : m_val(d) {}
    CDateField(const CDateField &) = default;
    CDateField &operator=(const CDateField &) = default;
    CDateField &operator=(const QDate &d) { m_val = d; return *this; }
    operator QDate() const { return m_val; }
    const QDate &value() const { return m_val; }
    const QDate &GetValue() const { return m_val; }
    void SetValue(const QDate &d) { m_val = d; }
    bool isValid() const { return m_val.isValid(); }
    void setCurTime(); // today, from the application clock

    FieldKind kind() const override { return FK_Date; }
    void clear() override { m_val = QDate(); m_attr = 0; }
    bool isEmpty() const override { return !m_val.isValid(); }
    QVariant toVariant() const override { return m_val; }
    bool fromVariant(const QVariant &v) override;
    QString toText() const override { return m_val.isValid() ? m_val.toString(Qt::ISODate) : QString(); }
    void copyFieldFrom(const CBaseField &o) override;
    bool sameAs(const CBaseField &o) const override;

protected:
    void writeValue(MyDataStream &ar) const override;
    void readValue(MyDataStream &ar) override;

private:
    QDate m_val;
};
