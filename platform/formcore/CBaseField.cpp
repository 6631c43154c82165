#include "CBaseField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CDateField.h"
#include "CBoolField.h"
#include "MyDataStream.h"

void CBaseField::write(MyDataStream &ar) const
{
    ar << m_attr;
    writeValue(ar);
}

bool CBaseField::read(MyDataStream &ar)
{
    quint16 a = 0;
    ar >> a;
    if (!ar.ok())
        return false;
    readValue(ar);
    if (!ar.ok()) {
        clear();
        return false;
    }
    m_attr = a;
    return true;
}

bool CBaseField::skipValue(MyDataStream &ar, FieldKind kind)
{
    switch (kind) {
    case FK_Float: { CFloatField f; return f.read(ar); }
    case FK_Int: { CIntField f; return f.read(ar); }
    case FK_String: { CStringField f; return f.read(ar); }
    case FK_Date: { CDateField f; return f.read(ar); }
    case FK_Bool: { CBoolField f; return f.read(ar); }
    }
    ar.setCorrupt();
    return false;
}
