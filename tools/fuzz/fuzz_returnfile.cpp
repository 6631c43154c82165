// Reads mutants of valid return files, to show that a damaged or hostile file
// can neither crash the reader, hang it nor make it allocate without bound.
//   fuzz_returnfile [--seed N] [--seconds S] [--iterations N]
// Mutations (seeded, so a failure can be replayed): bit flips, cuts, inserted
// bytes, overwritten ints with large or negative counts, repeated chunks.
#include "CFamilyTaxData.h"
#include "CMessageHook.h"
#include "support/ReturnBuilder.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMap>
#include <cstdio>
#include <memory>
#include <random>

namespace {

const char *const kSeeds[] = {
    // A coupled return with forms, slips, notes, dependants and a position.
    R"(jurisdiction 14
nextid 300
form 1 id=101
form 93 id=102 flags=1
form 150 id=103 shared=201
form 125 id=104
set ownerName "Jo Ann Lee"
form 125 id=105
form 102 id=106
set carryForwardNext 820.5
slip 1 id=110 shared=210
set employerName "Acme Ltée"
set box14 52000.75
slip 8 id=111 flags=1
set payerName "Bank"
note id=120
set text "a note"
note id=121
person spouse
jurisdiction 14
form 1 id=200
form 150 id=201 shared=103
slip 1 id=210 shared=110
dependant 0 first=Ann last=Lee birth=20150304 rel=1 income=1200.5
dependant 3 first="Jo Ann" last=Roy birth=19400101 rel=3 infirm=1
position 1 1 200
)",
    // A single T1159-only return with a password.
    R"(jurisdiction 15
password Secret
form 161
form 93
slip 24
note
)",
};

quint32 pick(std::mt19937 &rng, quint32 n)
{
    return n ? std::uniform_int_distribution<quint32>(0, n - 1)(rng) : 0;
}

QByteArray mutate(const QByteArray &base, std::mt19937 &rng)
{
    QByteArray m = base;
    const int rounds = 1 + int(pick(rng, 4));
    for (int r = 0; r < rounds && !m.isEmpty(); ++r) {
        const int at = int(pick(rng, quint32(m.size())));
        switch (pick(rng, 6)) {
        case 0: // bit flip
            m[at] = char(m[at] ^ (1 << pick(rng, 8)));
            break;
        case 1: // cut
            m.truncate(at);
            break;
        case 2: { // inserted bytes
            QByteArray ins(1 + int(pick(rng, 16)), '\0');
            for (char &c : ins)
                c = char(pick(rng, 256));
            m.insert(at, ins);
            break;
        }
        case 3: { // a large, negative or boundary int, aligned to 4 bytes
            static const quint32 values[] = {0x7fffffffu, 0x80000000u, 0xffffffffu, 0x40000000u,
                                             0x00010000u, 0x0000ffffu, 3100u, 0u};
            const quint32 v = values[pick(rng, 8)];
            const int p = at & ~3;
            for (int i = 0; i < 4 && p + i < m.size(); ++i)
                m[p + i] = char((v >> (24 - 8 * i)) & 0xff);
            break;
        }
        case 4: { // a repeated chunk
            const int len = 1 + int(pick(rng, 64));
            m.insert(at, m.mid(at, len));
            break;
        }
        default: // a run of "b" bytes, as the old barcode search looks for
            m.insert(at, QByteArray(8, 'b'));
            break;
        }
    }
    return m;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    quint32 seed = 1;
    double seconds = 10;
    qint64 iterations = -1;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--seed"))
            seed = args[i + 1].toUInt();
        else if (args[i] == QLatin1String("--seconds"))
            seconds = args[i + 1].toDouble();
        else if (args[i] == QLatin1String("--iterations"))
            iterations = args[i + 1].toLongLong();
    }
    CMessageHook::setMode(CMessageHook::Batch);
    // The boxes of damaged files would fill the log; only the summary counts.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &msg) {
        if (type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(msg));
    });

    QList<QByteArray> bases;
    for (const char *text : kSeeds) {
        QString error;
        std::unique_ptr<CFamilyTaxData> family(ReturnBuilder::build(QString::fromUtf8(text), &error));
        if (!family) {
            std::fprintf(stderr, "seed return not built: %s\n", qPrintable(error));
            return 1;
        }
        int r = 0;
        bases << ReturnBuilder::toBytes(*family, &r);
        if (r != 0) {
            std::fprintf(stderr, "seed return not written: %d\n", r);
            return 1;
        }
    }

    std::mt19937 rng(seed);
    QElapsedTimer total, one;
    total.start();
    QMap<int, qint64> results;
    qint64 n = 0;
    qint64 slowest = 0;
    while ((iterations < 0 || n < iterations) && total.elapsed() < qint64(seconds * 1000)) {
        const QByteArray mutant = mutate(bases[int(pick(rng, quint32(bases.size())))], rng);
        one.start();
        int result = 0;
        delete ReturnBuilder::fromBytes(mutant, result);
        const qint64 ms = one.elapsed();
        slowest = qMax(slowest, ms);
        if (ms > 2000) {
            std::fprintf(stderr, "iteration %lld (seed %u) took %lld ms\n", n, seed, ms);
            return 1;
        }
        ++results[result];
        CMessageHook::clearShown();
        ++n;
    }
    std::printf("%lld mutants read in %lld ms (slowest %lld ms); results:", n, total.elapsed(), slowest);
    for (auto it = results.cbegin(); it != results.cend(); ++it)
        std::printf(" %d:%lld", it.key(), it.value());
    std::printf("\n");
    return n > 0 ? 0 : 1;
}
