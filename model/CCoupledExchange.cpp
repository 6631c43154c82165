#include "CCoupledExchange.h"

void CCoupledExchange::run(IndividualTaxData::EnumCalculateStep step)
{
    switch (step) {
    case IndividualTaxData::CalcStep_Prepare: identity(); break;
    case IndividualTaxData::CalcStep_Income: incomeFromSpouse(); break;
    case IndividualTaxData::CalcStep_TaxableIncome: taxableIncome(); break;
    case IndividualTaxData::CalcStep_SpouseCredits: transfers(); break;
    case IndividualTaxData::CalcStep_FederalTax: provincialCredits(); break;
    case IndividualTaxData::CalcStep_ProvincialTax: unusedLowIncome(); break;
    default: break;
    }
}

void CCoupledExchange::identity() {}
void CCoupledExchange::incomeFromSpouse() {}
void CCoupledExchange::taxableIncome() {}
void CCoupledExchange::transfers() {}
void CCoupledExchange::provincialCredits() {}
void CCoupledExchange::unusedLowIncome() {}
