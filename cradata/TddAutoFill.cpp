/*
 * Turns one person's downloaded tax data into slips, forms and figures of the return. Marked
 * results of an earlier fill are removed first, then one pass over the downloaded slips creates
 * records at once, while T5008 slips and RRSP receipts are only gathered for later steps. Those
 * steps write Schedule 3, Schedule 7, Schedule 11, the last-year amounts and the T1, each under
 * its own option. The order matters: removal relies on the marks left by the previous run, and new
 * Schedule 3 rows are placed after the rows that remain.
 */
#include "TddAutoFill.h"
#include "CClock.h"
#include "CFamilyTaxData.h"
#include "DataAFR.h"
#include "IndividualTaxData.h"
#include "NumberUtil.h"
#include "TDDTaxDataOnePerson.h"
#include "TaxData_LastYearAmounts.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch3.h"
#include "TaxData_Sch7.h"
#include "TaxData_T1New.h"
#include "TaxData_T2125_New.h"
#include "TaxSlip.h"
#include "TaxSlipRRSPReceipt.h"
#include "TaxSlipT1204.h"
#include <algorithm>
#include <vector>

namespace {
// Just under one cent, so 0.01 counts as an amount while zero and rounding residue do not.
constexpr double kAmountThreshold = 0.009;
constexpr double kSpouseIndicatorThreshold = 0.1;

// The single form of the type, made when the person has none; null when the
// person holds several.
CTaxData_Form *findOrCreate(IndividualTaxData &p, ENUMTYPE_FORM type)
{
    const int count = p.GetCountOfForm(type);
    // With several forms there is no telling which one is meant, so none is chosen and the callers
    // skip their step.
    if (count > 1)
        return nullptr;
    if (count == 0) {
        STRUCT_FORMDATA_ITEM_2004 *item = p.NewFormDataItem(type, p.GetNextUniqueID(), true, 0, true);
        return item ? item->pForm : nullptr;
    }
    return p.singleForm(type);
}

TaxData_LastYearAmounts *lastYearAmounts(IndividualTaxData &p)
{
    // Only the first record of this type is looked at; the result is null when there is none or
    // its data is of another class.
    for (STRUCT_WIZDATA_ITEM_2004 *w : p.wizards())
        if (w->type == WIZ_LAST_YEAR)
            return dynamic_cast<TaxData_LastYearAmounts *>(w->pData);
    return nullptr;
}

// The rows of a Schedule 3 row that an auto-fill made carry the auto-filled
// attribute on their description.
bool isAutoFilledRow(const TaxData_Sch3 &s3, int row)
{
    // The description alone decides, so markRow must always mark that field.
    return s3.description[row].hasAttr(FA_AutoFilled);
}

void markRow(TaxData_Sch3 &s3, int row)
{
    s3.units[row].setAttr(FA_AutoFilled);
    s3.description[row].setAttr(FA_AutoFilled);
    s3.adjustedCost[row].setAttr(FA_AutoFilled);
    s3.proceeds[row].setAttr(FA_AutoFilled);
}

// Takes out the rows an earlier fill made, moving the user's rows up in
// their order; the number of rows left.
int removeAutoFilledRows(TaxData_Sch3 &s3)
{
    // The stored count is clamped so that a negative or oversized value cannot lead outside the
    // row arrays.
    const int rows = std::clamp(int(s3.equityRowCount), 0, int(TaxData_Sch3::kMaxEquityRows));
    int kept = 0;
    for (int i = 0; i < rows; ++i) {
        if (isAutoFilledRow(s3, i))
            continue;
        // Compacts in place: kept never exceeds i, so no row is overwritten before it has been
        // read. With five rows of which 1 and 3 are marked, rows 2 and 4 move to 1 and 2, rows 3
        // and 4 are cleared and the count becomes 3.
        if (kept != i) {
            s3.units[kept] = s3.units[i];
            s3.description[kept] = s3.description[i];
            s3.proceeds[kept] = s3.proceeds[i];
            s3.adjustedCost[kept] = s3.adjustedCost[i];
            s3.outlays[kept] = s3.outlays[i];
        }
        ++kept;
    }
    for (int i = kept; i < rows; ++i) {
        s3.units[i] = CFloatField();
        s3.description[i] = CStringField();
        s3.proceeds[i] = CFloatField();
        s3.adjustedCost[i] = CFloatField();
        s3.outlays[i] = CFloatField();
    }
    // Both count fields are written together and must agree.
    if (kept != rows) {
        s3.equityRowCount = kept;
        s3.equityRowAmount = double(kept);
    }
    return kept;
}
} // namespace

int TddAutoFill::AutoFillReturn(CFamilyTaxData &family, TDDTaxDataOnePerson &data, DataAFR *options)
{
    if (IndividualTaxData *p = family.getCurIndvTaxData())
        AutoFillReturn(*p, data, options);
    // Recalculates even when there is no current person and nothing was filled.
    family.Calculate(FROM_NONE, nullptr);
    return 0;
}

int TddAutoFill::AutoFillReturn(IndividualTaxData &p, TDDTaxDataOnePerson &data, DataAFR *options)
{
    // Stands in when the caller passes no options, so the tests below always have an object to
    // ask.
    DataAFR all;
    all.fld_iFillOption = 0;
    const DataAFR &opt = options ? *options : all;

    // 1. What an earlier fill made of the kinds chosen now.
    std::vector<CTaxData_Form *> earlier;
    // Collected first and removed in a second loop, because removal changes the list being walked.
    // Slips of a kind not chosen now stay, even if an earlier fill made them.
    for (STRUCT_SLIPDATA_ITEM_2004 *s : p.slips())
        if (s->pSlip && s->pSlip->isAutoFilled() && opt.allowApplySlip(ENUMTYPE_SLIP(s->type)))
            earlier.push_back(s->pSlip);
    for (CTaxData_Form *slip : earlier)
        p.RemoveSlipData(slip);
    if (opt.allowApplySlip(SLIP_T1204)) {
        std::list<STRUCT_FORMDATA_ITEM_2004 *> t2125s;
        p.GetFormDataList(FORM_T2125, t2125s);
        for (STRUCT_FORMDATA_ITEM_2004 *f : t2125s)
            if (f->pForm && f->pForm->isAutoFilled())
                p.RemoveFormData(f->pForm, true, false);
    }
    if (opt.allowApplySlip(SLIP_T5008)) {
        // The cast of a null form is null, so a return without a single Schedule 3 is passed over.
        if (auto *s3 = dynamic_cast<TaxData_Sch3 *>(p.singleForm(FORM_SCH3)))
            removeAutoFilledRows(*s3);
    }

    // 2. The slips.
    std::vector<const TaxSlip *> t5008s;
    double ownPrior = 0, ownCurrent = 0, spousalPrior = 0, spousalCurrent = 0;
    // Keeps the index within the fixed slip array whatever count was stored.
    const int slipCount = std::clamp(data.m_slipCount, 0, int(TDDTaxDataOnePerson::kMaxSlips));
    for (int i = 0; i < slipCount; ++i) {
        TaxSlip *rec = data.m_slips[i];
        if (!rec)
            continue;
        const ENUMTYPE_SLIP type = ENUMTYPE_SLIP(rec->getSlipType());
        // T5008 slips are collected whatever the options say; step 3 checks the option.
        if (type == SLIP_T5008) {
            t5008s.push_back(rec);
            continue;
        }
        if (type == SLIP_RRSP_RECEIPT) {
            if (auto *r = dynamic_cast<const TaxSlipRRSPReceipt *>(rec)) {
                const double current = myStringToDouble(r->m_currentYearContribution);
                const double prior = myStringToDouble(r->m_priorYearContribution);
                // An indicator that reads as 0 makes the receipt an own contribution, one that
                // reads as 1 a spousal one. The sums run over all receipts, and step 7 decides
                // whether they are used.
                if (myStringToDouble(r->m_spouseContributionIndicator) < kSpouseIndicatorThreshold) {
                    ownCurrent += current;
                    ownPrior += prior;
                } else {
                    spousalCurrent += current;
                    spousalPrior += prior;
                }
            }
            continue;
        }
        if (!opt.allowApplySlip(type))
            continue;
        const int id = p.GetNextUniqueID();
        if (CTaxData_Form *slip = IndividualTaxData::AllocSlipData(type)) {
            auto *item = new STRUCT_SLIPDATA_ITEM_2004;
            item->type = type;
            item->id = id;
            item->sharedId = 0;
            item->pSlip = slip;
            // The list holds the new item from here on. The copy's result is not checked, so the
            // slip stays listed and marked even if no figures were copied.
            p.slips().push_back(item);
            rec->copyToSlipData(slip);
            slip->setAutoFilled(true);
        }
        if (type == SLIP_T1204) {
            // Boxes 82 and 84 are added: 1000 and 250 give gross sales of 1250. Each T1204 slip
            // gets a T2125 of its own, marked so that the next fill can find and remove it.
            const double gross = rec->getNumberedBoxValue("82") + rec->getNumberedBoxValue("84");
            STRUCT_FORMDATA_ITEM_2004 *item = p.NewFormDataItem(FORM_T2125, p.GetNextUniqueID(), true, 0, true);
            if (auto *t2125 = item ? dynamic_cast<TaxData_T2125_New *>(item->pForm) : nullptr) {
                t2125->setAutoFilled(true);
                t2125->businessDescription = QStringLiteral("Government Service Contract");
                t2125->professionalIndicator = 0;
                // the entered sales carry the figure through recalculation
                t2125->grossSales = gross;
                t2125->grossIncome = gross;
            }
        }
    }

    // 3. T5008 dispositions as Schedule 3 rows after the user's rows.
    if (!t5008s.empty() && opt.allowApplySlip(SLIP_T5008)) {
        if (auto *s3 = dynamic_cast<TaxData_Sch3 *>(findOrCreate(p, FORM_SCH3))) {
            // New rows start at the current count, so they follow the rows left after step 1. With
            // three slips and room for two, c is 2 and the first two slips are entered.
            const int r = std::max(0, int(s3->equityRowCount));
            // the schedule holds a fixed number of rows; the slips beyond it are left out
            const int c = std::min(int(t5008s.size()), std::max(0, TaxData_Sch3::kMaxEquityRows - r));
            // The counts are raised only once the allocation has succeeded; otherwise the schedule
            // stays as it was.
            if (c > 0 && s3->AllocateMoreEquityEntries(c)) {
                s3->equityRowCount = r + c;
                s3->equityRowAmount = double(r + c);
                for (int k = 0; k < c; ++k) {
                    const TaxSlip *rec = t5008s[size_t(k)];
                    const int row = r + k;
                    s3->units[row] = rec->getNumberedBoxValue("16");
                    s3->description[row] = QString::fromUtf8(rec->getNumberedBoxStrValue("17").c_str());
                    s3->adjustedCost[row] = rec->getNumberedBoxValue("20");
                    s3->proceeds[row] = rec->getNumberedBoxValue("21");
                    // Without this mark the next fill would take the row for the user's own and
                    // add the slip a second time.
                    markRow(*s3, row);
                }
            }
        }
    }

    // 4. The T1.
    auto *t1 = dynamic_cast<TaxData_T1New *>(p.singleForm(FORM_T1));
    TaxData_LastYearAmounts *last = lastYearAmounts(p);

    // 5. Instalments.
    if (opt.allowInstalment() && t1)
        t1->instalmentsPaid = myStringToDouble(data.m_summary.instalment);

    // 6. Tuition carry-forward and the training credit limit.
    if (opt.allowTuition()) {
        p.GetS11FormData();
        // Tuition is asked for by the year 2023, while the repayments in step 9 are asked for by
        // 2024; both years are fixed in the code.
        const double fed = data.m_carryOver.getFedTuitionForTaxYear("2023");
        const double prov = data.m_carryOver.getProvTuitionForTaxYear("2023");
        // The T1 copies are written only when the last-year record exists too, so the two stay in
        // step.
        if (last) {
            last->fedTuitionCF = fed;
            last->provTuitionCF = prov;
            // the T1 keeps the last-year figures that the calculation carries
            // into the last-year amounts record
            if (t1) {
                t1->tuitionOther = fed;
                t1->provTuitionCarryForward = prov;
            }
        }
        p.getProvMgrs().setProvAmountClaimed(11001, prov);
        if (auto *s11 = dynamic_cast<TaxData_Sch11 *>(p.singleForm(FORM_SCH11))) {
            s11->ctcLimit = myStringToDouble(data.m_summary.trainingCreditLimit);
            s11->carryForward = fed;
        }
    }

    // 7. RRSP contributions from the receipts.
    if (opt.allowRRSPContribution()
        && (ownPrior >= kAmountThreshold || ownCurrent >= kAmountThreshold || spousalPrior >= kAmountThreshold
            || spousalCurrent >= kAmountThreshold)) {
        if (auto *s7 = dynamic_cast<TaxData_Sch7 *>(findOrCreate(p, FORM_SCH7))) {
            s7->ownPlanPrior = ownPrior;
            s7->spousalPlanPrior = spousalPrior;
            s7->ownPlanCurrent = ownCurrent;
            s7->spousalPlanCurrent = spousalCurrent;
        }
    }

    // 8. RRSP deduction limit and unused contributions.
    if (opt.allowRRSPLimit()) {
        const double limit = myStringToDouble(data.m_summary.rrspDeductionLimit);
        const double unused = myStringToDouble(data.m_summary.rrspUnusedContributions);
        // Either figure lets both through, so a limit of 0 is still written beside unused
        // contributions of 300. With both near zero, existing entries are left alone.
        if (limit >= kAmountThreshold || unused >= kAmountThreshold) {
            if (auto *s7 = dynamic_cast<TaxData_Sch7 *>(findOrCreate(p, FORM_SCH7))) {
                s7->unusedContributions = unused;
                s7->deductionLimitNoa = limit;
                // the schedule computes its limit from the CRA's figure
                s7->limitFromNoa = 1;
            }
            if (last) {
                last->unusedRrspContrib = unused;
                last->rrspDeductionLimit = limit;
                if (t1) {
                    t1->lastYearAmount3 = unused;
                    t1->lastYearAmount4 = limit;
                }
            }
        }
    }

    // 9. HBP and LLP required repayments.
    if (opt.allowHBPLLP()) {
        const double hbp = data.m_summary.getHBPRequiredRepaymentForYear("2024");
        const double llp = data.m_summary.getLLPRequiredRepaymentForYear("2024");
        // Needs the last-year record: without it the T1 gets no repayment figures either.
        if ((hbp >= kAmountThreshold || llp >= kAmountThreshold) && last) {
            last->hbpRepayment = hbp;
            last->llpRepayment = llp;
            if (t1) {
                t1->hbpRepaymentRequired = hbp;
                t1->llpRepaymentRequired = llp;
                t1->lastYearAmount1 = hbp;
                t1->lastYearAmount2 = llp;
            }
        }
    }

    // 10. The return is marked as auto-filled, with the date.
    if (t1) {
        // Set whenever there is a T1, even if the options let no other step write anything.
        t1->autofillIndicator = 1;
        t1->autofillDate = CClock::today();
    }
    return 0;
}
