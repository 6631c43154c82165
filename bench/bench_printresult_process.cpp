// The batch result mode as a whole process: "corvella printresult" over
// 10,000 copies of a typical return, on one core (taskset -c 0). The files
// are made once in a temporary folder; each run starts the real executable.
//   bench_printresult_process [--exe=<corvella>]... [benchmark options]
// Without --exe the corvella next to this program is timed; with several,
// each is timed in the same run (to compare two builds). Besides the rate in
// wall time, "returns/cpu-s" counts the child's own processor time (user and
// system), which a busy machine does not inflate.
#include "BenchReturns.h"
#include "CMessageHook.h"
#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/resource.h>
#include <cstring>
#include <string>
#include <vector>

namespace {
constexpr int kReturns = 10000;

double childCpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_CHILDREN, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

struct Files
{
    QTemporaryDir dir;
    QString list;
    bool ok = false;
};

Files &files()
{
    static Files f;
    static bool made = false;
    if (made)
        return f;
    made = true;
    const QString first = f.dir.filePath("r00000.r24");
    if (!f.dir.isValid() || !BenchReturns::writeTypicalReturn(first))
        return f;
    QFile list(f.dir.filePath("list.txt"));
    if (!list.open(QIODevice::WriteOnly))
        return f;
    for (int i = 0; i < kReturns; ++i) {
        const QString name = QString::asprintf("r%05d.r24", i);
        if (i > 0 && !QFile::copy(first, f.dir.filePath(name)))
            return f;
        list.write(name.toLatin1() + "\n");
    }
    f.list = list.fileName();
    f.ok = true;
    return f;
}

void runPrintResult(benchmark::State &state, const QString &exe)
{
    Files &f = files();
    if (!f.ok) {
        state.SkipWithError("cannot write the return files");
        return;
    }
    const QString taskset = QStandardPaths::findExecutable(QStringLiteral("taskset"));
    const double cpuBefore = childCpuSeconds();
    for (auto _ : state) {
        QProcess p;
        p.setWorkingDirectory(f.dir.path());
        QStringList args{QStringLiteral("printresult"), f.dir.path() + "/", f.list};
        if (!taskset.isEmpty()) {
            args.prepend(exe);
            args.prepend(QStringLiteral("0"));
            args.prepend(QStringLiteral("-c"));
            p.start(taskset, args);
        } else {
            p.start(exe, args);
        }
        if (!p.waitForFinished(600000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            state.SkipWithError("the batch run failed");
            return;
        }
    }
    state.counters["returns/s"] =
        benchmark::Counter(double(kReturns) * double(state.iterations()), benchmark::Counter::kIsRate);
    const double cpu = childCpuSeconds() - cpuBefore;
    state.counters["returns/cpu-s"] = cpu > 0 ? double(kReturns) * double(state.iterations()) / cpu : 0.0;
    QFile report(f.dir.filePath("taxresult.txt"));
    if (report.open(QIODevice::ReadOnly)) {
        const QByteArray name = report.readLine().trimmed();
        const QByteArray result = report.readLine().trimmed();
        std::printf("%s: first entry: %s: %s\n", qPrintable(exe), name.constData(), result.constData());
    }
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    CMessageHook::setMode(CMessageHook::Batch);
    std::vector<QString> exes;
    std::vector<char *> rest;
    for (int i = 0; i < argc; ++i) {
        if (i > 0 && std::strncmp(argv[i], "--exe=", 6) == 0)
            exes.push_back(QString::fromLocal8Bit(argv[i] + 6));
        else
            rest.push_back(argv[i]);
    }
    if (exes.empty())
        exes.push_back(QCoreApplication::applicationDirPath() + "/corvella");
    for (const QString &exe : exes) {
        const std::string name = "BM_PrintResultProcess/" + exe.toStdString();
        benchmark::RegisterBenchmark(name.c_str(), [exe](benchmark::State &s) { runPrintResult(s, exe); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(1)
            ->Repetitions(3)
            ->ReportAggregatesOnly(true);
    }
    int n = int(rest.size());
    benchmark::Initialize(&n, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
