#pragma once
// The preamble every calculation step of one person runs, step 0 (getting the
// return ready: related forms, plug-in hand-over, identity, preparer and
// banking copies, and the slips made ready for the pass), the automatic-form
// rules and the T1159-only calculation.
#include "CSlipTotals.h"
#include "IndividualTaxData.h"
#include <optional>
#include <vector>

class TaxData_T1New;

class CCalcPrepare
{
public:
    explicit CCalcPrepare(IndividualTaxData &person) : m_p(person) {}

    // False when the step must not run: on a T1159-only return (which is then
    // calculated here) and for a step above 6.
    bool preamble(int step);
    int step0(bool fromWizard, int changedType);
    // The last part of step 0: every slip recalculated, the slips totalled
    // once for the pass and the forms they call for created (not counted as
    // added). Nothing without a T1: the later steps do not run either.
    std::optional<CSlipTotals> prepareSlips();
    // Creates each form of the list that the person holds none of, in order.
    void createSlipForms(const std::vector<ENUMTYPE_FORM> &forms);

    int autoAddSomeForms();
    int autoAddRelatedForm(ENUMTYPE_FORM federal);
    int autoCreateSch8RC381(int kind);
    int autoRemoveSomeForms();
    void exchangeDataBeforeCalc(bool fromWizard, int changedType);

    void calculateT1159();
    void incomeThresholds(std::list<double> &out);

    // The S.I.N. as its digits only, cut to the first nine.
    static QString normalisedSin(const QString &sin);
    // True when normalisedSin would give the text back unchanged: nothing
    // but digits, at most 9 of them (the empty text included).
    static bool isNormalisedSin(const QString &sin);

private:
    TaxData_T1New *t1();
    IndividualTaxData &m_p;
};
