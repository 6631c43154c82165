#include "CFormTestValues.h"
#include "CDateField.h"
#include "CFieldList.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "TaxEnums.h"
#include <QDate>

void CFormTestValues::applyIdentity(CFieldList &fields)
{
    for (const FieldDecl &d : fields.fieldDecls()) {
        if (d.flags & FD_Calculated)
            continue;
        const QString role = QString::fromLatin1(d.name);
        const QString low = role.toLower();
        CBaseField *f = fields.fieldOf(d);
        switch (f->kind()) {
        case FK_String:
            if (low == "sin" || low.endsWith("sin"))
                *static_cast<CStringField *>(f) = low.startsWith("spouse") || low.startsWith("receiver")
                                                      ? kSpouseSin : kSin;
            else if (low.endsWith("postalcode"))
                *static_cast<CStringField *>(f) = kPostalCode;
            else if (low == "taxyear")
                *static_cast<CStringField *>(f) = "2024";
            else if (low == "country" || low.endsWith("countrycode"))
                *static_cast<CStringField *>(f) = "CAN";
            else if (low.endsWith("province"))
                *static_cast<CStringField *>(f) = "ON";
            break;
        case FK_Float:
            if (low.endsWith("percent"))
                *static_cast<CFloatField *>(f) = 100.0;
            break;
        case FK_Int:
            if (low == "jurisdiction" || low.endsWith("provincecode") || low.endsWith("province"))
                *static_cast<CIntField *>(f) = PROV_ON;
            break;
        case FK_Date:
            if (!low.contains("birth"))
                *static_cast<CDateField *>(f) = QDate(2024, 3, 15);
            break;
        case FK_Bool:
            break;
        }
    }
}
