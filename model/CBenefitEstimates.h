#pragma once
// The benefits a return implies (Canada child benefit with its disability
// part, GST/HST credit, the jurisdictions' own benefits) and whether the
// working-income benefit form (Schedule 6) may be worth adding.
#include "IndividualTaxData.h"

class CFamilyTaxData;
class TaxData_T1New;

class CBenefitEstimates
{
public:
    // The per-jurisdiction boundaries of the Schedule 6 table test, rows for
    // codes 0 to 13; row() answers the generic row for a code without one.
    static const double s_S6BoundaryIncome[14][8];
    static const double *row(int jurisdiction);

    static double CalculateCCB2016(int unused, int under6, int from6To17, int disabled, double familyIncome);
    static bool IsEligibleForGSTCredit() { return true; }
    static double CalculateGSTCredit(double income, bool hasSpouse, double spouseIncome, bool singleParent,
                                     int children);
    static void CalculateOtherBenefits(IndividualTaxData &p, bool flag, IndividualTaxData *unused);

    // The inputs of the Schedule 6 tests, from the person's T1.
    static double workingIncome(IndividualTaxData &p, const TaxData_T1New &t);
    static double adjustedNetIncome(const TaxData_T1New &t);
    static double spouseAdjustedNetIncome(const TaxData_T1New &t);

    static bool maySchedule6Needed(IndividualTaxData &p);
    static bool maySchedule6NeededV2(IndividualTaxData &p);
    static bool familyMaySchedule6Needed(const CFamilyTaxData &family);
};
