// A one-return batch run as a whole process: the real executable started on
// a list of one typical return (one person with a T4, a T5 and an RRSP
// contribution), over and over; the time is the wall time per process, from
// the start to the exit, loading and relocating its libraries included, and
// the processor time it used (cpu_ms).
//
//   bench_batchone [--benchmark_repetitions=N]   (the executable beside it,
//   or the one CORVELLA_EXE names)
#include "BenchReturns.h"
#include "CMessageHook.h"
#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <cstdio>
#include <string>
#include <vector>

extern char **environ;

namespace {
using BenchReturns::writeTypicalReturn;

// Starts exe with args and the environment env, waits for it; its exit code,
// or -1 when it could not be started or did not exit normally. cpuSeconds
// (when given) grows by the processor time the process used.
int runProcess(const std::string &exe, const std::vector<std::string> &args, const std::vector<std::string> &env,
               double *cpuSeconds = nullptr)
{
    std::vector<char *> argv{const_cast<char *>(exe.c_str())};
    for (const std::string &a : args)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char *> envp;
    for (const std::string &e : env)
        envp.push_back(const_cast<char *>(e.c_str()));
    envp.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0)
        return -1;
    int status = 0;
    struct rusage usage = {};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status))
        return -1;
    if (cpuSeconds)
        *cpuSeconds += double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
            + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    return WEXITSTATUS(status);
}

void BM_BatchOneReturn(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString returnPath = dir.filePath(QStringLiteral("r0000.r24"));
    QFile list(dir.filePath(QStringLiteral("list.txt")));
    if (!dir.isValid() || !writeTypicalReturn(returnPath) || !list.open(QIODevice::WriteOnly)) {
        state.SkipWithError("cannot write the return and its list");
        return;
    }
    list.write("r0000.r24\n");
    list.close();
    const QString exe = qEnvironmentVariable("CORVELLA_EXE", QCoreApplication::applicationDirPath() + "/corvella");
    // A home of its own: the run makes its settings database there.
    QDir(dir.path()).mkpath(QStringLiteral("home/run"));
    QFile::setPermissions(dir.filePath(QStringLiteral("home/run")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    std::vector<std::string> env;
    for (char **e = environ; *e; ++e) {
        const std::string entry(*e);
        if (entry.rfind("HOME=", 0) != 0 && entry.rfind("XDG_RUNTIME_DIR=", 0) != 0)
            env.push_back(entry);
    }
    env.push_back("HOME=" + dir.filePath(QStringLiteral("home")).toStdString());
    env.push_back("XDG_RUNTIME_DIR=" + dir.filePath(QStringLiteral("home/run")).toStdString());
    const std::vector<std::string> args{"printresult", (dir.path() + "/").toStdString(),
                                        list.fileName().toStdString()};

    const QString cwd = QDir::currentPath();
    QDir::setCurrent(dir.path()); // the result file is written to the working folder
    // The first run makes the settings database; the timed runs find it.
    if (runProcess(exe.toStdString(), args, env) != 0) {
        state.SkipWithError("the batch run failed");
        QDir::setCurrent(cwd);
        return;
    }
    double cpu = 0;
    for (auto _ : state) {
        if (runProcess(exe.toStdString(), args, env, &cpu) != 0) {
            state.SkipWithError("the batch run failed");
            break;
        }
    }
    // The processor time of one process (user and system), apart from the
    // time it waited for the processor on a busy machine.
    state.counters["cpu_ms"] = benchmark::Counter(cpu * 1000.0 / double(state.iterations()));
    QFile report(dir.filePath(QStringLiteral("taxresult.txt")));
    if (report.open(QIODevice::ReadOnly)) {
        const QByteArray name = report.readLine().trimmed();
        const QByteArray result = report.readLine().trimmed();
        std::printf("result: %s: %s\n", name.constData(), result.constData());
    }
    QDir::setCurrent(cwd);
}
BENCHMARK(BM_BatchOneReturn)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50)->Repetitions(5);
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
