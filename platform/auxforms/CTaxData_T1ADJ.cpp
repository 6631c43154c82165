/*
 * Registers the fields of an adjustment request and works out the difference for each of its three
 * changes. Single fields come from the shared list, while array elements are added one at a time
 * in the constructor. FillTestValues sets the amounts first and calls Calculate last, because the
 * differences are derived from them.
 */
#include "CTaxData_T1ADJ.h"
#include "CFormTestValues.h"
#include "CFieldNames.h"

CTaxData_T1ADJ::CTaxData_T1ADJ() : CTaxData_Form(FROM_FORM, 116)
{
    // The list is expanded here by hand, not through FT_REGISTER, so that the array elements can
    // join the same table.
    registerFields([this](FieldTable &ft) {
        CTAXDATA_T1ADJ_FIELDS(FT_REGISTER_FIELD, FT_REGISTER_SECTION)
        ft.section("Changes");
        // Indexes start at 0 but the numbers in names and labels start at 1. Fields go in array by
        // array, not change by change.
        for (int i = 0; i < 3; ++i)
            ft.add(changeLine[i], CFieldNames::numbered("changeLine", i + 1), "",
                   CFieldNames::numbered("Line number of change ", i + 1));
        for (int i = 0; i < 3; ++i)
            ft.add(previousAmount[i], CFieldNames::numbered("previousAmount", i + 1), "",
                   CFieldNames::numbered("Previous amount of change ", i + 1));
        for (int i = 0; i < 3; ++i)
            ft.add(revisedAmount[i], CFieldNames::numbered("revisedAmount", i + 1), "",
                   CFieldNames::numbered("Revised amount of change ", i + 1));
        for (int i = 0; i < 3; ++i)
            ft.add(difference[i], CFieldNames::numbered("difference", i + 1), "",
                   CFieldNames::numbered("Difference of change ", i + 1), FD_Calculated);
        ft.add(explanation, "explanation", "", "Explanation of the changes");
    });
}

void CTaxData_T1ADJ::Calculate()
{
    Calculate01();
}

void CTaxData_T1ADJ::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    for (int i = 0; i < 3; ++i) {
        changeLine[i] = i == 0 ? "21900" : "";
        previousAmount[i] = 0.0;
        revisedAmount[i] = i == 0 ? 1200.0 : 0.0;
    }
    Calculate();
}

bool CTaxData_T1ADJ::Calculate01()
{
    // The sign is kept: 1,500 revised to 1,200 gives -300.
    for (int i = 0; i < 3; ++i)
        difference[i] = revisedAmount[i] - previousAmount[i];
    return true;
}
