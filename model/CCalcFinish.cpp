#include "CCalcFinish.h"
#include "CCalcSettings.h"
#include "CTaxData_GST370.h"
#include "CTaxData_RC71.h"
#include "CTaxData_T1153.h"
#include "CTaxData_T1219.h"
#include "CTaxData_T1ADJ.h"
#include "CTaxData_T1DD.h"
#include "FormTypes.h"
#include "TaxData_InstalmentCalc.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch12_MultigHomeReno.h"
#include "TaxData_Sch2.h"
#include "TaxData_Sch3.h"
#include "TaxData_Sch5.h"
#include "TaxData_Sch6.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1032_New.h"
#include "TaxData_T1135New.h"
#include "TaxData_T1206New.h"
#include "TaxData_T183New.h"
#include "TaxData_T185.h"
#include "TaxData_T1ANew.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include "TaxData_T2017New.h"
#include "TaxData_T2203.h"
#include "TaxData_T2209_2036.h"
#include "TaxData_T224.h"
#include "TaxData_T225.h"
#include "TaxData_T5004.h"
#include "TaxData_T691New.h"
#include <optional>

void CCalcFinish::step5(bool isSpouse)
{
    TaxData_T1New *t = t1();
    if (!t)
        return;
    CMultiProvsTaxMgr &mgr = m_p.getProvMgrs();
    m_p.CalculateT2209FromFedToProv();
    std::list<TaxData_T2209_2036 *> t2209s;
    m_p.PrepareT2209List(t2209s);
    auto *t2203 = form<TaxData_T2203>(FORM_T2203);
    mgr.CalcProvTax_AfterExchData(t, t2203, form<TaxData_Sch2>(FORM_SCH2), form<TaxData_Sch3>(FORM_SCH3),
                                  form<TaxData_Sch9>(FORM_SCH9), form<TaxData_T1206New>(FORM_T1206), t2209s,
                                  form<TaxData_T691New>(FORM_T691), form<CTaxData_T1219>(FORM_T1219),
                                  form<TaxData_T2017New>(FORM_T2017));
    if (auto *t225 = form<TaxData_T225>(FORM_T225)) {
        t225->age = t->GetAge();
        mgr.beforeCalcFormData(FORM_T225, t225);
        t225->Calculate01();
        mgr.afterCalcFormData(FORM_T225, t225);
    }
    if (auto *t224 = form<TaxData_T224>(FORM_T224)) {
        t224->age = t->GetAge();
        mgr.beforeCalcFormData(FORM_T224, t224);
        t224->Calculate01();
        mgr.afterCalcFormData(FORM_T224, t224);
    }
    mgr.CalcProvCredit(t, t2203, form<TaxData_Sch5>(FORM_SCH5), t2209s);

    if (auto *sch6 = form<TaxData_Sch6>(FORM_SCH6)) {
        sch6->jurisdiction = int(t->getMainTaxProvince());
        auto *sch11 = form<TaxData_Sch11>(FORM_SCH11);
        if (sch11 && sch6->firstFlag != 0 && isPresent(sch11->fullTimeMonths - 3))
            sch6->notFullTimeStudent = 0;
        sch6->Calculate01();
        t->canadaWorkersBenefit = sch6->basicAmount.value();
        t->cwbOther = sch6->disabilitySupplement.value();
    } else {
        t->canadaWorkersBenefit = 0.0;
        t->cwbOther = 0.0;
    }
    if (auto *sch12 = form<TaxData_Sch12_MultigHomeReno>(FORM_SCH12_MULTIGEN))
        t->multigenCredit = sch12->Calculate01();
    else
        t->multigenCredit = 0.0;
    if (auto *gst = form<CTaxData_GST370>(FORM_GST370)) {
        gst->lastName = t->lastName.value();
        gst->firstName = t->firstName.value();
        gst->sin = sin();
        gst->taxYear = "2024";
        gst->Calculate01();
        t->gst370Rebate = gst->rebate.value();
    } else {
        t->gst370Rebate = 0.0;
    }

    t->CalculateBeforeLine437(true);
    if (auto *t1032 = form<TaxData_T1032_New>(FORM_T1032)) {
        const double own = t->taxDeducted + t->taxDeductedPension + t->taxDeductedOther;
        if (t1032->role == 0)
            t1032->taxDeductedRole0 = own;
        else
            t1032->taxDeductedRole1 = own;
        t1032->CalculateIncomeTaxAfterAdjustment();
    }
    t->balanceCreditCopy = t->slipCreditAmount.value();
    t->CalculateBalance(true);

    lossCarryBack();
    filingForms();
    m_p.WriteDataToWizards(isSpouse);
    for (STRUCT_WIZDATA_ITEM_2004 *w : m_p.wizards())
        if (w->pData)
            w->pData->CalculateSlip();
}

// Each figure gives an income (when above 0) or a loss (when 0 or below).
void CCalcFinish::lossCarryBack()
{
    TaxData_T1New *t = t1();
    auto *t1a = form<TaxData_T1ANew>(FORM_T1A);
    if (!t1a)
        return;
    t1a->fullName = fullName();
    CString address;
    t->GetFullAddressWithoutPostcode(10, address);
    t1a->address = address;
    t1a->sin = sin();
    t1a->firstName = t->firstName.value();
    t1a->lastName = t->lastName.value();
    t1a->t1Text = t->telephone.value();
    const double figures[9] = {
        t->employmentIncome + t->otherEmploymentIncome - t->employmentExpenses - t->clergyResidence
            - t->unionDues - t->rppDeduction,
        t->taxableDividends + t->interestIncome - t->carryingCharges,
        t->netPartnershipIncome.value(),
        t->netRental.value(),
        t->netBusiness.value(),
        t->netProfessional.value(),
        t->netCommission.value(),
        t->netFarming.value(),
        t->netFishing.value()};
    for (int i = 0; i < 9; ++i) {
        const double x = figures[i];
        t1a->income[i] = x > 0 ? x : 0.0;
        t1a->deduction[i] = x <= 0 ? -x : 0.0;
    }
    t1a->taxableCapitalGains = t->taxableCapitalGains.value();
    t1a->income[9] = t->otherIncome.value();
    t1a->income[10] = t->oasPension + t->cppBenefits + t->otherPensions + t->splitPensionIncome + t->uccbIncome
        + t->eiBenefits + t->rdspIncome + t->supportReceived + t->rrspIncome + t->fhsaIncome
        + t->scholarshipIncome;
    t1a->capitalGainsDeduction = t->t2048Deduction + t->capitalGainsDeduction;
    if (t1a->ownDeductions == 0)
        t1a->deduction[9] = t->rrspDeduction + t->uccbRepayment + t->childCareDeduction
            + t->disabilitySupportsDeduction + t->movingExpenses + t->cppSelfEmploymentDeduction
            + t->cppEnhancedDeduction + t->socialBenefitsRepayment + t->supportPaid + t->fhsaDeduction
            + t->splitPensionDeduction;
    auto *sch3 = form<TaxData_Sch3>(FORM_SCH3);
    t1a->capitalLoss = (sch3 && !isPresent(sch3->netGain)) ? sch3->netCapitalLoss.value() : 0.0;
    t1a->Calculate01();
}

void CCalcFinish::filingForms()
{
    TaxData_T1New *t = t1();
    // The name, the address and the preferences are worked out once, and
    // only when a form of the return takes them (most returns hold none).
    std::optional<CCalcSettings> settingsOnce;
    auto settings = [&]() -> const CCalcSettings & {
        if (!settingsOnce)
            settingsOnce = CCalcSettings::current();
        return *settingsOnce;
    };
    std::optional<CString> nameOnce;
    auto name = [&]() -> const CString & {
        if (!nameOnce)
            nameOnce = fullName();
        return *nameOnce;
    };
    auto address = [&]() {
        CString out;
        t->GetFullAddressWithoutPostcode(0, out);
        return out;
    };

    if (auto *t5004 = form<TaxData_T5004>(FORM_T5004)) {
        t5004->t1Text = t->telephone.value();
        t5004->fullName = name();
        t5004->Calculate01();
    }
    auto *t1dd = form<CTaxData_T1DD>(FORM_T1DD);
    if (t1dd) {
        t1dd->firstName = t->firstName.value();
        t1dd->lastName = t->lastName.value();
        t1dd->sin = sin();
        t1dd->t1Text1 = t->addressLine1.value();
        t1dd->t1Text2 = t->city.value();
        t1dd->t1Text3 = t->postalCode.value();
        t1dd->t1Text4 = t->telephone.value();
        t1dd->Calculate01();
    }
    if (auto *t183 = form<TaxData_T183New>(FORM_T183)) {
        t183->firstName = t->firstName.value();
        t183->lastName = t->lastName.value();
        t183->sin = sin();
        t183->address = t->addressLine1.value();
        t183->city = t->city.value();
        t183->province = t->jurisdictionName.value();
        t183->postalCode = t->postalCode.value();
        t183->phone = t->telephone.value();
        t183->totalIncome = t->totalIncome.value();
        t183->taxableIncome = t->taxableIncome.value();
        t183->totalCredits = t->totalNonRefundableCredits.value();
        t183->refund = t->refund.value();
        t183->balanceOwing = t->balanceOwing.value();
        t183->Calculate01();
        if (t1dd)
            t183->directDeposit = 1;
    }
    if (auto *t185 = form<TaxData_T185>(FORM_T185)) {
        t185->firstName = t->firstName.value();
        t185->lastName = t->lastName.value();
        t185->sin = sin();
        t185->address = t->addressLine1.value();
        t185->city = t->city.value();
        t185->province = t->jurisdictionName.value();
        t185->postalCode = t->postalCode.value();
        t185->phone = t->telephone.value();
        if (t185->ownIndicator == 0)
            t185->balanceOwing = t->balanceOwing.value();
        t185->Calculate();
    }
    if (auto *rc71 = form<CTaxData_RC71>(FORM_RC71)) {
        if (!settings().DiscounterCode.isEmpty())
            rc71->discounterCode = settings().DiscounterCode;
        rc71->firstName = t->firstName.value();
        rc71->lastName = t->lastName.value();
        rc71->sin = sin();
        rc71->address = address();
        rc71->fullName = name();
        rc71->t1Text = t->telephone.value();
        rc71->refundAmount = t->refund.value();
        rc71->Calculate01();
    }
    if (auto *adj = form<CTaxData_T1ADJ>(FORM_T1ADJ)) {
        if (!settings().BusinessEFileNum.isEmpty())
            adj->efileNumber = settings().BusinessEFileNum;
        adj->taxYear = "2024";
        adj->name = t->lastName.value() + QStringLiteral(", ") + t->firstName.value();
        adj->sin = sin();
        adj->Calculate01();
    }
    if (auto *t1135 = form<TaxData_T1135New>(FORM_T1135)) {
        t1135->amended = 0;
        if (t1135->isIndividual())
            t1135->fullName = name();
        t1135->lastName = t->lastName.value();
        t1135->sin = sin();
        t1135->Calculate();
        t1135->overwriteFlag = settings().OverwriteStatus ? 1 : 0;
    }
    if (auto *t1153 = form<CTaxData_T1153>(FORM_T1153)) {
        t1153->fullName = name();
        t1153->sin = sin();
        t1153->dateOfBirth = t->dateOfBirth.value();
        t1153->address = t->addressLine1.value();
        t1153->city = t->city.value();
        t1153->province = t->jurisdictionName.value();
        t1153->postalCode = t->postalCode.value();
    }
}

int CCalcFinish::step6()
{
    TaxData_T1New *t = t1();
    if (!t)
        return 0;
    m_p.CalculateAdjustment();
    int removed = 0;
    const ENUMTYPE_FORM notApplying = t->cppQppIndicator == 1 ? FORM_RC381
        : t->cppQppIndicator == 2                            ? FORM_SCH8
                                                             : 0;
    if (notApplying && removeAll(notApplying))
        removed = 1;

    // Instalments: looked up after the removal, never kept across it.
    auto *summary = form<TaxData_T1KSNew>(FORM_T1_SUMMARY);
    if (summary) {
        if (auto *inst = form<TaxData_InstalmentCalc>(FORM_INSTALMENT_CALC)) {
            double a = 0, b = 0;
            m_p.getProvMgrs().getProvAmountClaimed(63855, a);
            m_p.getProvMgrs().getProvAmountClaimed(63856, b);
            inst->provincialAmount63855 = a;
            inst->provincialAmount63856 = b;
            inst->Calculate(t, summary);
        } else {
            summary->instalment1 = 0.0;
            summary->instalment2 = 0.0;
            summary->instalment3 = 0.0;
            summary->instalment4 = 0.0;
        }
    }
    return removed;
}
