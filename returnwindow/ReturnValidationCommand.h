#pragma once
// The return window's validation: every person of the return validated (the
// person shown first on a coupled return), the findings shown one tab per
// person, the pre-filing confirmations offered when nothing was found. The
// records are freed on every path.
class CFamilyTaxData;
class QWidget;
class QString;

class ReturnValidationCommand
{
public:
    // Returns the number of records found. dialogParent: the parent of the
    // findings dialog (the return window).
    static int run(CFamilyTaxData &family, QWidget *dialogParent, unsigned char purpose, bool offerWarnings,
                   bool askFirst);

    static QString askToViewText();
    static QString passedText();
};
