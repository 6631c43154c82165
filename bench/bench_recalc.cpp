// One full recalculation of a coupled return holding 40 slips and 30 forms.
#include "CFamilyTaxData.h"
#include "FormTypes.h"
#include "STRUCT_SLIPDATA_CALCULATION.h"
#include <benchmark/benchmark.h>
#include <QCoreApplication>

namespace {
void fillPerson(IndividualTaxData &p, int slipsPerKind)
{
    p.setProvince(PROV_NR);
    for (ENUMTYPE_FORM f : {FORM_T1, FORM_T1_SUMMARY, FORM_SCH2, FORM_SCH3, FORM_SCH5, FORM_SCH7, FORM_SCH9,
                            FORM_SCH11, FORM_SCH8, FORM_T2209, FORM_T776, FORM_T2125, FORM_T1032, FORM_SCH6,
                            FORM_FED_WORKSHEET})
        p.NewFormDataItem(f, -1, true, 0, true);
    for (ENUMTYPE_SLIP s : {SLIP_T4, SLIP_T4A, SLIP_T5, SLIP_T3})
        for (int i = 0; i < slipsPerKind; ++i) {
            CTaxData_Form *slip = p.NewSlipData(s, -1, 0)->pSlip;
            // A few boxes with amounts, so the totals and their forms have work.
            for (const char *box : {"box14", "box16", "box22", "box13", "box21", "box105", "box18"})
                slip->setValue(box, 1000.0 + 10 * i);
        }
}

void BM_RecalcCoupled(benchmark::State &state)
{
    CFamilyTaxData fam(MODE_FROM_FILE);
    // 15 forms and 20 slips each: 30 forms and 40 slips in all.
    fillPerson(*fam.getTaxpayer(), 5);
    fillPerson(*fam.getSpouse(), 5);
    fam.Calculate(FROM_NONE, nullptr);
    CTaxData_Form *changed = fam.getTaxpayer()->GetFormData(FORM_T1, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(fam.Calculate(FROM_FORM, changed));
}
// The slip totals of one person holding 20 slips through the entry point
// (slips recalculated, totalled, their forms ensured); a recalculation takes
// them once per person and pass, in step 0.
void BM_SlipTotals(benchmark::State &state)
{
    CFamilyTaxData fam(MODE_FROM_FILE);
    fillPerson(*fam.getTaxpayer(), 5);
    for (auto _ : state) {
        STRUCT_SLIPDATA_CALCULATION totals;
        std::set<ENUMTYPE_FORM> forms;
        fam.getTaxpayer()->PrepareSlipsBeforeCalculate(totals, forms);
        benchmark::DoNotOptimize(totals.dT4Box14);
    }
}
BENCHMARK(BM_SlipTotals)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK(BM_RecalcCoupled)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
