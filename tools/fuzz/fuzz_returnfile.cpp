// Reads mutants of valid return files, to show that a damaged or hostile file
// can neither crash the reader, hang it nor make it allocate without bound.
//   fuzz_returnfile [--seed N] [--mutants N]
// The run is fixed by its seed and its number of mutants (default 1 and
// 2000), so a failure can be replayed exactly. Mutations: bit flips, cuts,
// inserted bytes, overwritten ints with large or negative counts, repeated
// chunks, runs of "b", and record-count amplification (one slip or note
// record repeated up to 65,536 times with its count raised to match).
// Exit code: 0 when every mutant was read and gave one of the reader's
// documented results (0, 111, 112, 119, -1, -3, -4 and the damaged-file
// code); 1 when a seed return cannot be built or a mutant gave any other
// result (the mutant's number and result are printed). A crash or a hang
// shows as the process's own failure.
#include "CFamilyTaxData.h"
#include "CMessageHook.h"
#include "support/ReturnBuilder.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMap>
#include <QSet>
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

// Where a list of records starts in a file, and one record of it: found by
// writing the same return without and with one record of the list.
struct AmplifySite
{
    int base = -1;       // index of the seed the site belongs to
    int countAt = -1;    // offset of the list's count
    QByteArray record;   // the bytes of one record
    bool valid() const { return countAt >= 0 && !record.isEmpty(); }
};

QByteArray bytesOf(const char *text)
{
    QString error;
    std::unique_ptr<CFamilyTaxData> family(ReturnBuilder::build(QString::fromUtf8(text), &error));
    if (!family)
        return QByteArray();
    int r = 0;
    const QByteArray b = ReturnBuilder::toBytes(*family, &r);
    return r == 0 ? b : QByteArray();
}

// without and with differ only in the count (0 against 1) and the one record
// after it.
AmplifySite findSite(const QByteArray &without, const QByteArray &with)
{
    AmplifySite site;
    const int grown = int(with.size() - without.size());
    if (without.isEmpty() || grown <= 0)
        return site;
    int d = 0;
    while (d < without.size() && without[d] == with[d])
        ++d;
    // The count is a big-endian int whose last byte went from 0 to 1.
    const int countAt = d - 3;
    if (countAt < 0 || with.mid(countAt, 4) != QByteArray::fromHex("00000001")
        || without.mid(countAt, 4) != QByteArray::fromHex("00000000"))
        return site;
    site.countAt = countAt;
    site.record = with.mid(countAt + 4, grown);
    return site;
}

quint32 pick(std::mt19937 &rng, quint32 n)
{
    return n ? std::uniform_int_distribution<quint32>(0, n - 1)(rng) : 0;
}

// The site's record repeated 2^k times (k up to 16) after the site's own one,
// with the count raised to match.
QByteArray amplify(const QByteArray &base, const AmplifySite &site, std::mt19937 &rng)
{
    const qint32 extra = qint32(1) << pick(rng, 17);
    QByteArray m = base;
    QByteArray count(4, '\0');
    const quint32 n = quint32(1 + extra);
    for (int i = 0; i < 4; ++i)
        count[i] = char((n >> (24 - 8 * i)) & 0xff);
    m.replace(site.countAt, 4, count);
    m.insert(site.countAt + 4 + site.record.size(), site.record.repeated(extra));
    return m;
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
    qint64 mutants = 2000;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--seed"))
            seed = args[i + 1].toUInt();
        else if (args[i] == QLatin1String("--mutants") || args[i] == QLatin1String("--iterations"))
            mutants = args[i + 1].toLongLong();
    }
    CMessageHook::setMode(CMessageHook::Batch);
    // The boxes of damaged files would fill the log; only the summary counts.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &msg) {
        if (type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(msg));
    });

    QList<QByteArray> bases;
    for (const char *text : kSeeds) {
        const QByteArray b = bytesOf(text);
        if (b.isEmpty()) {
            std::fprintf(stderr, "seed return not built or not written\n");
            return 1;
        }
        bases << b;
    }
    // Sites for the amplification: a T4 slip with an amount and a note.
    QList<AmplifySite> sites;
    const char *const siteTexts[][2] = {
        // The same next ID in both, so that only the list differs.
        {"jurisdiction 14\nnextid 300\nform 1 id=101\n",
         "jurisdiction 14\nnextid 300\nform 1 id=101\nslip 1 id=110\nset box14 5\n"},
        {"jurisdiction 14\nnextid 300\nform 1 id=101\n",
         "jurisdiction 14\nnextid 300\nform 1 id=101\nnote id=120\nset text n\n"},
    };
    for (const auto &pair : siteTexts) {
        const QByteArray with = bytesOf(pair[1]);
        AmplifySite site = findSite(bytesOf(pair[0]), with);
        if (!site.valid()) {
            std::fprintf(stderr, "no amplification site in: %s\n", pair[1]);
            return 1;
        }
        site.base = int(bases.size());
        bases << with;
        sites << site;
    }

    // The reader's documented results.
    const QSet<int> documented = {0, 111, 112, 119, -1, -3, -4, IndividualTaxData::kResultDamaged};

    std::mt19937 rng(seed);
    QElapsedTimer total;
    total.start();
    QMap<int, qint64> results;
    qint64 amplified = 0;
    for (qint64 n = 0; n < mutants; ++n) {
        QByteArray mutant;
        if (pick(rng, 16) == 0) {
            const AmplifySite &site = sites[int(pick(rng, quint32(sites.size())))];
            mutant = amplify(bases[site.base], site, rng);
            // Half of them damaged besides.
            if (pick(rng, 2))
                mutant = mutate(mutant, rng);
            ++amplified;
        } else {
            mutant = mutate(bases[int(pick(rng, quint32(bases.size())))], rng);
        }
        int result = 0;
        delete ReturnBuilder::fromBytes(mutant, result);
        if (!documented.contains(result)) {
            std::fprintf(stderr, "mutant %lld (seed %u) gave the undocumented result %d\n", n, seed, result);
            return 1;
        }
        ++results[result];
        CMessageHook::clearShown();
    }
    std::printf("%lld mutants (%lld amplified) read in %lld ms; results:", mutants, amplified, total.elapsed());
    for (auto it = results.cbegin(); it != results.cend(); ++it)
        std::printf(" %d:%lld", it.key(), it.value());
    std::printf("\n");
    return mutants > 0 ? 0 : 1;
}
