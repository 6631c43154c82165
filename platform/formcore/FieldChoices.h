#pragma once
// The meaning of a whole-number field whose value is one of a few codes. A
// field declares its list once, with its other flags (FD_Choice(FC_...)); the
// pages, the tree and printed forms take the names from here.
#include <QString>
#include <QtGlobal>
#include <utility>
#include <vector>

class CFieldList;
struct FieldDecl;

enum FieldChoice : quint8 {
    FC_None = 0,
    FC_Check,        // 1 yes, 0 no: a check box
    FC_YesNo,        // the return's questions: 1 yes, 2 no, 0 not answered
    FC_YesIsZero,    // a question stored as 0 yes, 1 no
    FC_Marital,      // -1 none, 0 married ... 5 single
    FC_Province,     // a province or territory, 1 to 13; 0 none
    FC_Jurisdiction, // any jurisdiction code, 1 to 16; 0 none
    FC_Language,     // 0 English, 1 French
    FC_ActivityKind, // 0 business, 1 professional
    FC_NorthernKind, // 0 travel, 1 housing
    FC_Relationship, // 1 child, 2 grandchild, 3 parent, 4 other; 0 none
    FC_PensionRole,  // 0 pensioner, 1 receiving spouse
    FC_CppQpp,       // 0 none, 1 CPP, 2 QPP
    FC_QuebecWork,   // 0 outside Quebec, 1 Quebec
    FC_PayKind,      // 0 salaried, 1 commission
    FC_AuthLevel,    // 1 view, 2 view and change; 0 none
    FC_PropertyType, // 1 housing unit, 2 co-operative share, 3 other; 0 none
};

// Declaration flag carrying a choice list (bits 24 to 31 of the flags).
constexpr quint32 FD_Choice(FieldChoice c) { return quint32(c) << 24; }

class FieldChoices
{
public:
    using Item = std::pair<int, QString>;

    static FieldChoice ofFlags(quint32 flags) { return FieldChoice(flags >> 24); }
    // The codes of a list with their names, in the order a list shows them.
    static std::vector<Item> items(FieldChoice c);
    // The name of one code; the number itself for a code the list lacks.
    static QString text(FieldChoice c, int code);
    // What a field shows as text: the name of its code for a choice field,
    // "Yes"/"No" for a check, the field's own text otherwise.
    static QString displayText(const CFieldList &object, const FieldDecl &d);
};
