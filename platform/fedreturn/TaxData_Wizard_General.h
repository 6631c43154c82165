#pragma once
#include "CTaxData_Form.h"
#include "FieldTable.h"

// Wizard record 1, general questions: five answers and two amounts of the T1,
// the two donation amounts of Schedule 9, one further T1 amount and two
// further answers. The record holds nothing of its own: the wizard bridge
// fills it from the return and carries it back.
#define TAXDATA_WIZARD_GENERAL_FIELDS(FIELD, SECTION) \
    SECTION("About you") \
    FIELD(Int, answer1, "", "Are you a Canadian citizen?", FD_Choice(FC_YesNo)) \
    FIELD(Int, answer2, "", "May the CRA give your information to Elections Canada?", FD_Choice(FC_YesNo)) \
    FIELD(Int, answer3, "", "Did you own foreign property costing more than $100,000?", FD_Choice(FC_YesIsZero)) \
    FIELD(Int, answer4, "", "Have you filed a return with the CRA before?", FD_Choice(FC_YesNo)) \
    FIELD(Int, answer5, "", "Do you want to register as an organ donor?", FD_Choice(FC_YesNo)) \
    SECTION("Payments") \
    FIELD(Amt, amount1, "47600", "Tax paid by instalments", FD_None) \
    FIELD(Amt, amount2, "", "Other payments and credits", FD_None) \
    SECTION("Donations") \
    FIELD(Amt, donation1, "", "Charitable donations", FD_None) \
    FIELD(Amt, donation2, "", "Gifts of certified cultural or ecological property", FD_None) \
    SECTION("Other") \
    FIELD(Amt, amount3, "", "Federal political contributions", FD_None) \
    FIELD(Int, answer6, "", "Do you have a disability certificate (Form T2201)?", FD_Choice(FC_Check)) \
    FIELD(Int, answer7, "", "Were you a student in 2024?", FD_Choice(FC_YesNo))

class TaxData_Wizard_General : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_Wizard_General();

    FT_DECLARE(TAXDATA_WIZARD_GENERAL_FIELDS)
};
