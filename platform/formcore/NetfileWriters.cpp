#include "NetfileWriters.h"
#include "CBoolField.h"
#include "CFieldList.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "NumberUtil.h"
#include <algorithm>
#include <cmath>
#include <set>

namespace {

double roundToCents(double amount)
{
    if (!std::isfinite(amount))
        return 0.0;
    const double cents = std::round(amount * 100.0);
    return cents == 0.0 ? 0.0 : cents / 100.0;
}

void appendElement(NetfileGenObjParamStru &param, int lineCode, const QString &text)
{
    if (param.purpose != NETFILE_PURPOSE_XML || !param.output)
        return;
    const CString tag = netfileFieldTag(lineCode);
    CString &out = *param.output;
    out += QLatin1Char('<');
    out += tag;
    out += QLatin1Char('>');
    out += text;
    out += QLatin1String("</");
    out += tag;
    out += QLatin1String(">\r\n");
}

void enter(NetfileGenObjParamStru &param, int lineCode, const STRUCT_NETFILE_TIA_FIELD_TYPE &field)
{
    if (param.fieldMap)
        (*param.fieldMap)[lineCode] = field;
}

} // namespace

CString netfileFieldTag(int lineCode)
{
    return CString(QStringLiteral("ffd:Line%1").arg(lineCode));
}

void NETFILE_DOLLAR_VALUE_Func(int lineCode, double amount, NetfileGenObjParamStru &param)
{
    STRUCT_NETFILE_TIA_FIELD_TYPE field;
    field.type = NETFILE_FIELD_DOLLARS_CENTS;
    field.amount = roundToCents(amount);
    enter(param, lineCode, field);
    appendElement(param, lineCode, myDoubleToString(field.amount, 2));
}

void NETFILE_NUMERIC_VALUE_Func(int lineCode, long long number, NetfileGenObjParamStru &param)
{
    STRUCT_NETFILE_TIA_FIELD_TYPE field;
    field.type = NETFILE_FIELD_INTEGER;
    field.number = number;
    enter(param, lineCode, field);
    appendElement(param, lineCode, QString::number(number));
}

void NETFILE_DOLLAR_VALUE_IFZEROTHENONE_Func(int lineCode, double amount, NetfileGenObjParamStru &param)
{
    NETFILE_DOLLAR_VALUE_Func(lineCode, roundToCents(amount) == 0.0 ? 1.0 : amount, param);
}

void NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(int lineCode, const CFloatField &field,
                                             NetfileGenObjParamStru &param)
{
    NETFILE_DOLLAR_VALUE_IFZEROTHENONE_Func(lineCode, field.value(), param);
}

int NETFILE_WriteFormFields(const CFieldList &form, NetfileGenObjParamStru &param,
                            std::initializer_list<int> skip)
{
    std::set<int> written;
    for (const FieldDecl &d : form.fieldDecls()) {
        const QString line = QString::fromLatin1(d.line);
        bool ok = false;
        const int code = line.toInt(&ok);
        if (!ok || code <= 0 || line.contains(QLatin1Char('+')) || line.contains(QLatin1Char('-')))
            continue;
        if (std::find(skip.begin(), skip.end(), code) != skip.end() || written.count(code))
            continue;
        const CBaseField *field = form.fieldOf(d);
        switch (field->kind()) {
        case FK_Float: {
            const double amount = static_cast<const CFloatField *>(field)->value();
            if (roundToCents(amount) == 0.0)
                continue;
            NETFILE_DOLLAR_VALUE_Func(code, amount, param);
            break;
        }
        case FK_Int: {
            const int number = static_cast<const CIntField *>(field)->value();
            if (number == 0)
                continue;
            NETFILE_NUMERIC_VALUE_Func(code, number, param);
            break;
        }
        case FK_Bool:
            if (!static_cast<const CBoolField *>(field)->value())
                continue;
            NETFILE_NUMERIC_VALUE_Func(code, 1, param);
            break;
        default:
            continue;
        }
        written.insert(code);
    }
    return int(written.size());
}
