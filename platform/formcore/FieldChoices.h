#pragma once
// The meaning of a whole-number field whose value is one of a few codes. A
// field declares its list once, with its other flags (FD_Choice(FC_...)); the
// pages, the tree and printed forms take the names from here.
#include <QString>
#include <QtGlobal>
#include <utility>
#include <vector>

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
    static QString displayText(const FieldDecl &d);
};
