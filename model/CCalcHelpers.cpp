#include "CCalcHelpers.h"

double CCalcHelpers::cppEarningsQuebec(double) { return 0; }
double CCalcHelpers::cppEarnings() { return 0; }
void CCalcHelpers::t2209Adjust15Percent() {}
void CCalcHelpers::t2209FedPart() {}
void CCalcHelpers::t2209FromFedToProv() {}
void CCalcHelpers::t2209List(std::list<TaxData_T2209_2036 *> &) {}
double CCalcHelpers::selfEmploymentIncome() { return 0; }
double CCalcHelpers::selfEmploymentBeyondLines(double) { return 0; }
double CCalcHelpers::earnedIncomeForT778() { return 0; }
double CCalcHelpers::f5530ForT778() { return 0; }
void CCalcHelpers::t2203BusinessIncome() {}
void CCalcHelpers::t1032Step1() {}
void CCalcHelpers::t1032Step2() {}
void CCalcHelpers::minimumTaxMarkers() {}
void CCalcHelpers::syncDependantSelection(int, int) {}
void CCalcHelpers::syncDependantInfo(int) {}
