#pragma once
// Amounts the calculation steps move between the T1 and the forms that need
// them: CPP and QPP earnings, the foreign tax credit, self-employment and
// earned income, business income by jurisdiction, pension splitting and the
// minimum-tax markers.
#include "IndividualTaxData.h"

class CCalcHelpers
{
public:
    explicit CCalcHelpers(IndividualTaxData &person) : m_p(person) {}

    double cppEarningsQuebec(double cap);
    double cppEarnings();
    void t2209Adjust15Percent();
    void t2209FedPart();
    void t2209FromFedToProv();
    void t2209List(std::list<TaxData_T2209_2036 *> &out);
    double selfEmploymentIncome();
    double selfEmploymentBeyondLines(double amount);
    double earnedIncomeForT778();
    double f5530ForT778();
    void t2203BusinessIncome();
    void t1032Step1();
    void t1032Step2();
    void minimumTaxMarkers();
    void syncDependantSelection(int selection, int jurisdiction);
    void syncDependantInfo(int formType);

private:
    IndividualTaxData &m_p;
};
