#pragma once
// Moves shareable amounts between the spouses of a coupled return so that
// the family pays the least: bank interest and capital gains reported
// either way, the T1032 pension split and the donations. It works on the
// return it is given (the callers hand it a copy of the open return),
// changes that return's forms and recalculates it after every trial.
#include <vector>

class CFamilyTaxData;
class DataShareAmtDlg;
class IndividualTaxData;
class TaxData_Sch9;
class TaxData_T1032_New;
class TaxData_T1New;

class CoupledReturnOptimizer
{
public:
    explicit CoupledReturnOptimizer(CFamilyTaxData &family);

    // Optimises the return with the given shareable amounts; nothing happens
    // unless the return is coupled.
    void DoCoupledReturnOptimize(DataShareAmtDlg *amounts);
    // Grid search of both spouses' T1032 election amount over 0 .. maximum
    // (the maximum itself is never tried). split: in the current election
    // amount, out the best one. The forms keep the last value tried.
    void DoPensionSplitOpt(double maximum, double &split);
    // Grid search of the taxpayer's shared-donation adjustment v over
    // lower .. upper (upper never tried); the spouse's is joint - v. share:
    // in the taxpayer's current adjustment, out the best one.
    void DoDonationSplitOpt(double lower, double upper, double joint, double &share);

    // The family balance (positive when owing) as the return now stands.
    double familyBalance();
    // Every value the grid searches tried, in order (for the tests).
    const std::vector<double> &triedValues() const { return m_tried; }
    int recalculations() const { return m_recalcs; }

private:
    template <typename Set>
    void gridSearch(double lower, double upper, double &best, Set set);
    void recalculate();
    TaxData_T1New *t1(IndividualTaxData *p) const;
    TaxData_T1032_New *t1032(IndividualTaxData *p, bool create) const;
    TaxData_Sch9 *sch9(IndividualTaxData *p, bool create) const;

    CFamilyTaxData &m_family;
    std::vector<double> m_tried;
    int m_recalcs = 0;
};
