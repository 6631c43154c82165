// The optimiser's full search on the fixture couple of the optimiser tests:
// the taxpayer's pension of 40,000 to split, 4,000 of her bank interest and
// 600 of joint interest to move, 1,800 + 200 + 500 of donations to share.
// Each run optimises a fresh copy of the return, as the Optimize command does.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QDate>
#include "CFamilyTaxData.h"
#include "CoupledReturnOptimizer.h"
#include "DataShareAmtDlg.h"
#include "FormTypes.h"
#include "IndividualTaxData.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1032_New.h"

namespace {

void fillPerson(IndividualTaxData &p, const char *first, QDate born, int role, double donations)
{
    p.setProvince(PROV_NR);
    CTaxData_Form *t1 = p.NewFormDataItem(FORM_T1, -1, true, 0, true)->pForm;
    t1->setValue(QStringLiteral("firstName"), QString::fromLatin1(first));
    t1->setValue(QStringLiteral("lastName"), QStringLiteral("Lee"));
    t1->setValue(QStringLiteral("dateOfBirth"), born);
    t1->setValue(QStringLiteral("maritalStatus"), 0);
    p.NewFormDataItem(FORM_T1032, -1, true, 0, true)->pForm->setValue(QStringLiteral("role"), role);
    p.NewFormDataItem(FORM_SCH9, -1, true, 0, true)->pForm->setValue(QStringLiteral("charitableDonations"),
                                                                      donations);
}

void BM_OptimiseCouple(benchmark::State &state)
{
    CFamilyTaxData open(MODE_FROM_FILE);
    IndividualTaxData &tp = *open.getTaxpayer();
    IndividualTaxData &sp = *open.getSpouse();
    fillPerson(tp, "Ann", QDate(1955, 3, 10), 0, 1800);
    tp.NewSlipData(SLIP_T4A, -1, 0)->pSlip->setValue(QStringLiteral("box16"), 40000.0);
    tp.NewSlipData(SLIP_T5, -1, 0)->pSlip->setValue(QStringLiteral("box13"), 4000.0);
    fillPerson(sp, "Bo", QDate(1958, 6, 1), 1, 200);
    sp.NewSlipData(SLIP_T4, -1, 0)->pSlip->setValue(QStringLiteral("box14"), 18000.0);
    open.Calculate(FROM_NONE, nullptr);

    DataShareAmtDlg amounts;
    amounts.fld_BankInterest_1 = 4000.0;
    amounts.fld_BankInterest_3 = 600.0;
    amounts.fld_Donation_1_Claimed = dynamic_cast<TaxData_Sch9 *>(tp.GetFormData(FORM_SCH9, false))->totalGifts.value();
    amounts.fld_Donation_2_Claimed = dynamic_cast<TaxData_Sch9 *>(sp.GetFormData(FORM_SCH9, false))->totalGifts.value();
    amounts.fld_Donation_1 = 1800.0;
    amounts.fld_Donation_2 = 200.0;
    amounts.fld_Donation_3 = 500.0;
    auto *t1032 = dynamic_cast<TaxData_T1032_New *>(tp.GetFormData(FORM_T1032, false));
    amounts.fld_Pension_1 = amounts.fld_Pension_2 = t1032->eligiblePension.value();

    int recalcs = 0;
    for (auto _ : state) {
        CFamilyTaxData copy(open.getMode());
        copy = open;
        CoupledReturnOptimizer opt(copy);
        opt.DoCoupledReturnOptimize(&amounts);
        recalcs = opt.recalculations();
        benchmark::DoNotOptimize(opt.familyBalance());
        copy.FreeData();
    }
    open.FreeData();
    state.counters["recalculations"] = recalcs;
}
BENCHMARK(BM_OptimiseCouple)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    // The optimiser shows a busy cursor, which needs the GUI application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
