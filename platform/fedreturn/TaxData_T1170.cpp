#include "TaxData_T1170.h"
#include "FieldTable.h"
#include "CFormTestValues.h"
#include "CFieldNames.h"

TaxData_T1170::TaxData_T1170() : CTaxData_Form(FROM_FORM, 113)
{
    registerFields([this](FieldTable &ft) {
        ft.section("Gifts");
        for (int i = 0; i < 6; ++i)
            ft.add(proceeds[i], CFieldNames::numbered("proceeds", i + 1), "",
                   CFieldNames::numbered("Proceeds of gift ", i + 1));
        for (int i = 0; i < 6; ++i)
            ft.add(costBase[i], CFieldNames::numbered("costBase", i + 1), "",
                   CFieldNames::numbered("Adjusted cost base of gift ", i + 1));
        for (int i = 0; i < 6; ++i)
            ft.add(outlays[i], CFieldNames::numbered("outlays", i + 1), "",
                   CFieldNames::numbered("Outlays of gift ", i + 1));
        for (int i = 0; i < 6; ++i)
            ft.add(gain[i], CFieldNames::numbered("gain", i + 1), "",
                   CFieldNames::numbered("Capital gain of gift ", i + 1), FD_Calculated);
        for (int i = 0; i < 6; ++i)
            ft.add(companion[i], CFieldNames::numbered("companion", i + 1), "",
                   CFieldNames::numbered("Gain eligible for the zero inclusion on gift ", i + 1), FD_Calculated);
        ft.section("Totals");
        ft.add(totalGains, "totalGains", "", "Total capital gains", FD_Calculated);
        ft.add(eligibleGains, "eligibleGains", "67890", "Gains eligible for the zero inclusion rate", FD_Calculated);
        ft.add(otherGains, "otherGains", "", "Other gains", FD_Calculated);
        ft.add(t691Line24, "t691Line24", "", "Amount for the minimum tax", FD_Calculated);
    });
}

void TaxData_T1170::Calculate()
{
    Calculate01();
}

void TaxData_T1170::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    for (int i = 0; i < 6; ++i) {
        proceeds[i] = i == 0 ? 20000.0 : 0.0;
        costBase[i] = i == 0 ? 8000.0 : 0.0;
        outlays[i] = 0.0;
    }
    Calculate();
}

bool TaxData_T1170::Calculate01()
{
    double total = 0;
    double eligible = 0;
    for (int i = 0; i < 6; ++i) {
        gain[i] = proceeds[i] - costBase[i] - outlays[i];
        companion[i] = qMax(0.0, gain[i].value());
        total += gain[i];
        eligible += companion[i];
    }
    totalGains = total;
    eligibleGains = eligible;
    otherGains = total - eligible;
    // Minimum tax includes 30 per cent of the gains that the gift exempts.
    t691Line24 = eligible * 0.3;
    return true;
}
