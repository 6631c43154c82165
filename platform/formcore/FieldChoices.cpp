#include "FieldChoices.h"
#include "CFieldList.h"
#include "FormTables.h"
#include "TaxEnums.h"

std::vector<FieldChoices::Item> FieldChoices::items(FieldChoice c)
{
    auto tr = [](const char *s) { return QString::fromUtf8(s); };
    switch (c) {
    case FC_None:
        break;
    case FC_Check:
        return {{0, tr("No")}, {1, tr("Yes")}};
    case FC_YesNo:
        return {{0, QString()}, {1, tr("Yes")}, {2, tr("No")}};
    case FC_YesIsZero:
        return {{0, tr("Yes")}, {1, tr("No")}};
    case FC_Marital:
        return {{-1, QString()},          {0, tr("Married")},  {1, tr("Living common-law")}, {2, tr("Widowed")},
                {3, tr("Divorced")},      {4, tr("Separated")}, {5, tr("Single")}};
    case FC_Language:
        return {{0, tr("English")}, {1, tr("French")}};
    case FC_ActivityKind:
        return {{0, tr("Business")}, {1, tr("Professional")}};
    case FC_NorthernKind:
        return {{0, tr("Travel")}, {1, tr("Housing")}};
    case FC_Relationship:
        return {{0, QString()}, {1, tr("Child")}, {2, tr("Grandchild")}, {3, tr("Parent")}, {4, tr("Other")}};
    case FC_PensionRole:
        return {{0, tr("Pensioner")}, {1, tr("Receiving spouse")}};
    case FC_CppQpp:
        return {{0, tr("None")}, {1, tr("CPP")}, {2, tr("QPP")}};
    case FC_QuebecWork:
        return {{0, tr("Outside Quebec")}, {1, tr("Quebec")}};
    case FC_PayKind:
        return {{0, tr("Salaried")}, {1, tr("Commission")}};
    case FC_AuthLevel:
        return {{0, QString()}, {1, tr("Level 1: view")}, {2, tr("Level 2: view and change")}};
    case FC_PropertyType:
        return {{0, QString()}, {1, tr("Housing unit")}, {2, tr("Share of a co-operative housing corporation")},
                {3, tr("Other")}};
    case FC_Province:
    case FC_Jurisdiction: {
        std::vector<Item> v{{PROV_NONE, QString()}};
        const int last = c == FC_Province ? int(PROV_YT) : int(PROV_NR_217);
        for (int code = PROV_AB; code <= last; ++code)
            v.emplace_back(code, QString::fromUtf8(getProvName(code)));
        return v;
    }
    }
    return {};
}

QString FieldChoices::text(FieldChoice c, int code)
{
    for (const Item &i : items(c))
        if (i.first == code)
            return i.second;
    return QString::number(code);
}

QString FieldChoices::displayText(const CFieldList &object, const FieldDecl &d)
{
    const FieldChoice c = ofFlags(d.flags);
    const CBaseField *f = object.fieldOf(d);
    if (f->kind() == FK_Bool)
        return text(FC_Check, f->toVariant().toBool() ? 1 : 0);
    if (c != FC_None && f->kind() == FK_Int)
        return text(c, f->toVariant().toInt());
    return f->toText();
}
