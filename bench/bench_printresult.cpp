// The batch result mode over 1,000 copies of a typical return (one person with
// a T4, a T5 and an RRSP contribution): read, calculate, write the result line.
#include "BenchReturns.h"
#include "CMessageHook.h"
#include "FormTypes.h"
#include "TabWndApp.h"
#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {
constexpr int kReturns = 1000;

void BM_PrintResult(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString first = dir.filePath("r0000.r24");
    if (!dir.isValid() || !BenchReturns::writeTypicalReturn(first)) {
        state.SkipWithError("cannot write the return files");
        return;
    }
    QFile list(dir.filePath("list.txt"));
    if (!list.open(QIODevice::WriteOnly)) {
        state.SkipWithError("cannot write the list file");
        return;
    }
    for (int i = 0; i < kReturns; ++i) {
        const QString name = QString::asprintf("r%04d.r24", i);
        if (i > 0)
            QFile::copy(first, dir.filePath(name));
        list.write(name.toLatin1() + "\n");
    }
    list.close();
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(dir.path());
    for (auto _ : state)
        TabWndApp::CmdlinePrintResult(dir.path() + "/", list.fileName());
    state.counters["returns/s"] =
        benchmark::Counter(double(kReturns) * double(state.iterations()), benchmark::Counter::kIsRate);

    QFile report(dir.filePath("taxresult.txt"));
    if (report.open(QIODevice::ReadOnly)) {
        const QByteArray name = report.readLine().trimmed();
        const QByteArray result = report.readLine().trimmed();
        std::printf("first entry: %s: %s\n", name.constData(), result.constData());
    }
    QDir::setCurrent(cwd);
}
BENCHMARK(BM_PrintResult)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3)->ReportAggregatesOnly(true);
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
