#include "CWizardBridge.h"
#include "CWizData_Dependant.h"
#include "CWizData_MedExp.h"
#include "DependantInfoStruct.h"
#include "FormTypes.h"
#include "TaxData_LastYearAmounts.h"
#include "TaxData_RRSPContrib.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch7.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1212New.h"
#include "TaxData_T1New.h"
#include "TaxData_Wizard_General.h"
#include <cmath>

namespace {
template <class T> T *formOf(IndividualTaxData &p, ENUMTYPE_FORM type, bool create = false)
{
    return dynamic_cast<T *>(p.GetFormData(type, create));
}
} // namespace

QString CWizardBridge::cutUtf8(const QString &text, int maxBytes)
{
    return CWizData_Dependant::cutUtf8(text, maxBytes);
}

void CWizardBridge::writeAll()
{
    DependantInfoStruct *deps = m_p.getDependants();
    auto *t1 = formOf<TaxData_T1New>(m_p, FORM_T1);

    if (auto *w = dynamic_cast<CWizData_Dependant *>(m_p.GetWizData(WIZ_DEPENDANT, false)); w && deps) {
        for (int i = 0; i < DependantInfoStruct::kCount && i < CWizData_Dependant::kCount; ++i) {
            const DependantEntry &d = deps->at(i);
            CWizData_Dependant::Entry &e = w->entry(i);
            e.firstName = d.m_szFirstName;
            e.lastName = d.m_szLastName;
            w->setValue64(i, 0, d.m_llBirthDate);
            w->setValue64(i, 1, d.m_llSIN);
            e.int1 = d.m_iRelationship;
            e.int2 = d.m_iInfirm;
            e.text1 = d.m_strText1;
            e.text2 = d.m_strText2;
            w->setAmount(i, d.m_dNetIncome); // shown as whole dollars
        }
    }
    if (auto *w = dynamic_cast<CWizData_MedExp *>(m_p.GetWizData(WIZ_MEDICAL, false)); w && deps) {
        if (t1) {
            w->selfFirstName = CString(t1->firstName);
            w->selfLastName = CString(t1->lastName);
            w->selfBirthDate = t1->GetDOB();
            w->spouseFirstName = CString(t1->spouseFirstName);
            w->spouseLastName = CString(t1->spouseLastName);
            w->spouseBirthDate = QDate(t1->spouseDateOfBirth);
            w->t1Amount1 = double(t1->medicalExpenses);
            w->t1Amount2 = double(t1->medicalOtherDependants);
            w->t1Amount3 = double(t1->netIncome);
        }
        w->zeroAmount = 0.0;
        if (!(t1 && t1->CanClaimSpouse())) {
            w->spouseAmt1 = 0.0;
            w->spouseAmt2 = 0.0;
            w->spouseMed1 = 0.0;
            w->spouseMed2 = 0.0;
            w->spouseMed3 = 0.0;
        }
        for (int i = 0; i < DependantInfoStruct::kCount && i < CWizData_MedExp::kCount; ++i) {
            const DependantEntry &d = deps->at(i);
            w->dependant(i).name = d.m_szFirstName + " " + d.m_szLastName;
            w->setValue64(i, d.m_llBirthDate);
            w->dependant(i).int1 = d.m_iRelationship;
        }
    }
    m_p.getProvMgrs().WriteDataToWizards();
    if (auto *w = dynamic_cast<TaxData_Wizard_General *>(m_p.GetWizData(WIZ_GENERAL, false)); w && t1) {
        w->answer1 = int(t1->citizenshipAnswer);
        w->answer2 = int(t1->electionsAnswer);
        w->answer3 = int(t1->foreignPropertyAnswer);
        w->answer4 = int(t1->returningFiler);
        w->answer5 = int(t1->organDonorAnswer);
        w->amount1 = double(t1->instalmentsPaid);
        w->amount2 = double(t1->balanceCreditCopy);
        auto *sch9 = formOf<TaxData_Sch9>(m_p, FORM_SCH9);
        w->donation1 = sch9 ? double(sch9->charitableDonations) : 0.0;
        w->donation2 = sch9 ? double(sch9->ecoCulturalGifts) : 0.0;
        w->amount3 = double(t1->politicalContributions);
        w->answer6 = int(t1->disabilityClaim);
        w->answer7 = int(t1->spouseDefaultInt);
    }
    if (auto *w = dynamic_cast<TaxData_LastYearAmounts *>(m_p.GetWizData(WIZ_LAST_YEAR, false)); w && t1) {
        if (auto *sch7 = formOf<TaxData_Sch7>(m_p, FORM_SCH7)) {
            t1->lastYearAmount3 = double(sch7->unusedContributions);
            t1->lastYearAmount4 = double(sch7->deductionLimitNoa);
        }
        if (auto *sch11 = formOf<TaxData_Sch11>(m_p, FORM_SCH11))
            t1->tuitionOther = double(sch11->carryForward);
        double prov = 0;
        if (m_p.getProvMgrs().getProvAmountClaimed(11001, prov))
            t1->provTuitionCarryForward = prov;
        if (auto *t1212 = formOf<TaxData_T1212New>(m_p, FORM_T1212))
            t1->t1212Amount = double(t1212->carryForward);
        w->hbpRepayment = double(t1->lastYearAmount1);
        w->llpRepayment = double(t1->lastYearAmount2);
        w->unusedRrspContrib = double(t1->lastYearAmount3);
        w->rrspDeductionLimit = double(t1->lastYearAmount4);
        w->fedTuitionCF = double(t1->tuitionOther);
        w->provTuitionCF = double(t1->provTuitionCarryForward);
        w->t1212CF = double(t1->t1212Amount);
    }
    if (auto *w = dynamic_cast<TaxData_RRSPContrib *>(m_p.GetWizData(WIZ_RRSP, false))) {
        if (auto *sch7 = formOf<TaxData_Sch7>(m_p, FORM_SCH7)) {
            w->firstValue = double(sch7->ownPlanCurrent);
            w->contrib1 = double(sch7->contributionAmount);
            w->contrib2 = double(sch7->spousalPlanCurrent);
            w->contrib3 = double(sch7->transfers);
            w->carryForward1 = double(sch7->unusedContributions);
            w->carryForward2 = double(sch7->deductionLimitNoa);
        } else if (t1) {
            w->carryForward1 = double(t1->lastYearAmount3);
            w->carryForward2 = double(t1->lastYearAmount4);
        }
    }
}

void CWizardBridge::read(int type)
{
    auto *t1 = formOf<TaxData_T1New>(m_p, FORM_T1);
    switch (type) {
    case WIZ_GENERAL:
        if (auto *w = dynamic_cast<TaxData_Wizard_General *>(m_p.GetWizData(WIZ_GENERAL, false)); w && t1) {
            t1->citizenshipAnswer = int(w->answer1);
            t1->electionsAnswer = int(w->answer2);
            t1->foreignPropertyAnswer = int(w->answer3);
            t1->returningFiler = int(w->answer4);
            t1->organDonorAnswer = int(w->answer5);
            t1->instalmentsPaid = double(w->amount1);
            t1->balanceCreditCopy = double(w->amount2);
            if (isNonZero(w->donation1) || isNonZero(w->donation2) || m_p.HasForm(FORM_SCH9)) {
                if (auto *sch9 = formOf<TaxData_Sch9>(m_p, FORM_SCH9, true)) {
                    sch9->charitableDonations = double(w->donation1);
                    sch9->ecoCulturalGifts = double(w->donation2);
                }
            }
            t1->politicalContributions = double(w->amount3);
            t1->disabilityClaim = int(w->answer6);
            t1->spouseDefaultInt = int(w->answer7);
        }
        break;
    case WIZ_LAST_YEAR:
        if (auto *w = dynamic_cast<TaxData_LastYearAmounts *>(m_p.GetWizData(WIZ_LAST_YEAR, false)); w && t1) {
            t1->lastYearAmount1 = double(w->hbpRepayment);
            t1->lastYearAmount2 = double(w->llpRepayment);
            t1->lastYearAmount3 = double(w->unusedRrspContrib);
            t1->lastYearAmount4 = double(w->rrspDeductionLimit);
            t1->tuitionOther = double(w->fedTuitionCF);
            t1->provTuitionCarryForward = double(w->provTuitionCF);
            t1->t1212Amount = double(w->t1212CF);
            if (auto *sch7 = formOf<TaxData_Sch7>(m_p, FORM_SCH7)) {
                sch7->unusedContributions = double(w->unusedRrspContrib);
                sch7->deductionLimitNoa = double(w->rrspDeductionLimit);
            }
            if (auto *sch11 = formOf<TaxData_Sch11>(m_p, FORM_SCH11))
                sch11->carryForward = double(w->fedTuitionCF);
            m_p.getProvMgrs().setProvAmountClaimed(11001, w->provTuitionCF);
            if (auto *t1212 = formOf<TaxData_T1212New>(m_p, FORM_T1212))
                t1212->carryForward = double(w->t1212CF);
        }
        break;
    case WIZ_DEPENDANT:
        if (auto *w = dynamic_cast<CWizData_Dependant *>(m_p.GetWizData(WIZ_DEPENDANT, false))) {
            DependantInfoStruct *deps = m_p.getDependants();
            if (!deps)
                break;
            for (int i = 0; i < DependantInfoStruct::kCount && i < CWizData_Dependant::kCount; ++i) {
                DependantEntry &d = deps->at(i);
                const CWizData_Dependant::Entry &e = w->entry(i);
                d.m_szFirstName = cutUtf8(CString(e.firstName), kNameBytes);
                d.m_szLastName = cutUtf8(CString(e.lastName), kNameBytes);
                d.m_llBirthDate = w->value64(i, 0);
                d.m_llSIN = w->value64(i, 1);
                d.m_iRelationship = int(e.int1);
                d.m_iInfirm = int(e.int2);
                d.m_strText1 = CString(e.text1);
                d.m_strText2 = CString(e.text2);
                // The page shows whole dollars: the amount with its cents is
                // kept unless the whole number shown was changed.
                if (double(int(e.amount)) != std::trunc(d.m_dNetIncome))
                    d.m_dNetIncome = double(int(e.amount));
            }
        }
        break;
    case WIZ_MEDICAL:
        if (auto *w = dynamic_cast<CWizData_MedExp *>(m_p.GetWizData(WIZ_MEDICAL, false));
            w && t1 && m_p.getDependants()) {
            t1->medicalExpenses = double(w->t1Amount1);
            t1->medicalOtherDependants = double(w->t1Amount2);
        }
        break;
    case WIZ_RRSP:
        if (auto *w = dynamic_cast<TaxData_RRSPContrib *>(m_p.GetWizData(WIZ_RRSP, false)); w && t1) {
            if (isNonZero(w->total) || isNonZero(w->carryForward1) || isNonZero(w->carryForward2) || m_p.HasForm(FORM_SCH7)) {
                if (auto *sch7 = formOf<TaxData_Sch7>(m_p, FORM_SCH7, true)) {
                    sch7->ownPlanCurrent = double(w->firstValue);
                    sch7->contributionAmount = double(w->contrib1);
                    sch7->spousalPlanCurrent = double(w->contrib2);
                    sch7->transfers = double(w->contrib3);
                    sch7->unusedContributions = double(w->carryForward1);
                    sch7->deductionLimitNoa = double(w->carryForward2);
                    t1->lastYearAmount3 = double(w->carryForward1);
                }
            }
            t1->lastYearAmount4 = double(w->carryForward2);
        }
        break;
    case WIZ_PROVINCIAL:
        m_p.getProvMgrs().ReadDataFromWizards();
        break;
    default:
        break;
    }
}
