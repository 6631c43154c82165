#pragma once
// The jurisdiction's wizard record (wizard type 6): what its interview page
// shows and carries back into the jurisdiction's forms.
#include "CTaxData_Form.h"
#include "FieldTable.h"

#define CPROVWIZARDDATA_FIELDS(FIELD, SECTION) \
    SECTION("Provincial or territorial amounts") \
    FIELD(Amt, tuitionCarryForward, "11001", "Unused tuition amounts from previous years", FD_None) \
    FIELD(Amt, spouseTransfer, "", "Amounts transferred from your spouse or common-law partner", FD_None)

class CProvWizardData : public CTaxData_Form
{
    Q_OBJECT
public:
    CProvWizardData();

    FT_DECLARE(CPROVWIZARDDATA_FIELDS)
};
