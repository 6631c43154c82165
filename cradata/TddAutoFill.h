#pragma once
// Fills one person's return from the person's stored Auto-fill data, as far as
// the user's options allow: the slips of the download, the T1204 business
// income as a T2125, the T5008 dispositions as Schedule 3 rows, the RRSP
// receipts as Schedule 7 contributions, and the CRA's figures for
// instalments, tuition carry-forward, the RRSP limit and the HBP/LLP
// repayments. Everything the fill makes carries the auto-fill mark (slips
// and T2125 forms their flag byte, Schedule 3 rows the auto-filled attribute
// of their fields), and a new fill first takes out what an earlier fill of
// the same kinds made, so filling twice gives the same return.
//
// The return classes cannot know the download's records, so the fill is this
// class's rather than a member of the person's return.
class CFamilyTaxData;
class DataAFR;
class IndividualTaxData;
class TDDTaxDataOnePerson;

class TddAutoFill
{
public:
    // Fills the person shown in the return (taxpayer or spouse), then
    // recalculates the whole return. 0.
    static int AutoFillReturn(CFamilyTaxData &family, TDDTaxDataOnePerson &data, DataAFR *options);
    // Fills the person's return (no recalculation). 0.
    static int AutoFillReturn(IndividualTaxData &person, TDDTaxDataOnePerson &data, DataAFR *options);
};
