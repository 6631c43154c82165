#pragma once
// A data field: a value plus attributes. Assigning a value (operator= with a
// value) sets the value only; assigning a whole field copies value and attributes.
#include <QVariant>
#include <QString>

class MyDataStream;

enum FieldKind : quint8 {
    FK_Float = 1,
    FK_Int = 2,
    FK_String = 3,
    FK_Date = 4,
    FK_Bool = 5,
};

// Attribute bits carried by a field's value.
enum FieldAttr : quint16 {
    FA_None = 0,
    FA_Overridden = 0x0001, // the user typed over a calculated value
    FA_AutoFilled = 0x0002, // filled from downloaded CRA data
    FA_Estimated = 0x0004,  // an estimate, to be confirmed
    FA_Imported = 0x0008,   // carried from last year's return
};

class CBaseField
{
public:
    virtual ~CBaseField() = default;
    virtual FieldKind kind() const = 0;
    virtual void clear() = 0;
    virtual bool isEmpty() const = 0;
    virtual QVariant toVariant() const = 0;
    virtual bool fromVariant(const QVariant &v) = 0; // value only
    virtual QString toText() const = 0;

    // Whole-field copy and comparison (value and attributes), same kind only.
    virtual void copyFieldFrom(const CBaseField &o) = 0;
    virtual bool sameAs(const CBaseField &o) const = 0;

    // Record: attributes then value. readValue returns false on a bad stream.
    void write(MyDataStream &ar) const;
    bool read(MyDataStream &ar);
    // Reads and discards the value of a field of the given kind.
    static bool skipValue(MyDataStream &ar, FieldKind kind);

    quint16 attributes() const { return m_attr; }
    void setAttributes(quint16 a) { m_attr = a; }
    bool hasAttr(FieldAttr a) const { return (m_attr & a) != 0; }
    void setAttr(FieldAttr a, bool on = true) { m_attr = on ? quint16(m_attr | a) : quint16(m_attr & ~a); }

protected:
    virtual void writeValue(MyDataStream &ar) const = 0;
    virtual void readValue(MyDataStream &ar) = 0;
    quint16 m_attr = 0;
};
