// Reading against calculating, by the number of slips a return holds: reading
// a return file of N slips (open, read, build the objects) and one full
// calculation of the return read. The cost of one slip more in each is
// (time at 160 - time at 0) / 160.
#include "BenchReturns.h"
#include "CMessageHook.h"
#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <memory>

namespace {
QString returnFile(QTemporaryDir &dir, int slips)
{
    const QString path = dir.filePath(QStringLiteral("r%1.r24").arg(slips));
    return BenchReturns::writeReturnWithSlips(path, slips) ? path : QString();
}

void BM_ReadReturn(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = returnFile(dir, int(state.range(0)));
    if (path.isEmpty()) {
        state.SkipWithError("cannot write the return file");
        return;
    }
    for (auto _ : state) {
        int result = 0;
        std::unique_ptr<CFamilyTaxData> family(CFamilyTaxData::serializeFromFile(CString(path), result));
        if (result != 0) {
            state.SkipWithError("cannot read the return file");
            return;
        }
        benchmark::DoNotOptimize(family.get());
    }
}

void BM_CalcReturn(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = returnFile(dir, int(state.range(0)));
    int result = 0;
    std::unique_ptr<CFamilyTaxData> family(path.isEmpty() ? nullptr
                                                          : CFamilyTaxData::serializeFromFile(CString(path), result));
    if (!family || result != 0) {
        state.SkipWithError("cannot make the return");
        return;
    }
    family->Calculate(FROM_NONE, nullptr);
    for (auto _ : state)
        benchmark::DoNotOptimize(family->Calculate(FROM_NONE, nullptr));
}

BENCHMARK(BM_ReadReturn)->Unit(benchmark::kMicrosecond)->Arg(0)->Arg(10)->Arg(40)->Arg(160);
BENCHMARK(BM_CalcReturn)->Unit(benchmark::kMicrosecond)->Arg(0)->Arg(10)->Arg(40)->Arg(160);
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    CMessageHook::setMode(CMessageHook::Batch);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
