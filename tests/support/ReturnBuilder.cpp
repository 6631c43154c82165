/*
 * Turns a small line-based language into a tax return and moves returns to and from files and
 * bytes. build() splits each line into words and takes the first as the statement; the current
 * person and the last form, slip or note carry over from line to line, so the order of statements
 * matters. The first bad line ends the build with a null result and a numbered message.
 * writeFile() saves what build() makes, while toBytes() and fromBytes() run the return's own
 * serialize() over a memory buffer.
 */
#include "ReturnBuilder.h"
#include "CFamilyTaxData.h"
#include "MyDataStream.h"
#include "TaxData_TaxNote.h"
#include "CModelContext.h"
#include <QBuffer>
#include <QMap>
#include <QStringList>
#include <memory>

namespace {

// Quotes switch space-splitting off and on and are dropped from the word, so they may start inside
// it: first="Ann Lee" gives the one word first=Ann Lee. There is no way to escape a quote. An odd
// number of them sets ok to false.
QStringList splitWords(const QString &line, bool &ok)
{
    QStringList words;
    QString cur;
    bool quoted = false, any = false;
    for (QChar c : line) {
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
            // Remembers that a quote was seen, so that "" yields an empty word instead of nothing.
            any = true;
        } else if (c.isSpace() && !quoted) {
            if (any || !cur.isEmpty())
                words << cur;
            cur.clear();
            any = false;
        } else {
            cur += c;
        }
    }
    if (any || !cur.isEmpty())
        words << cur;
    ok = !quoted;
    return words;
}

// key=value options after the positional words.
bool options(const QStringList &words, int from, QMap<QString, QString> &out, QString &bad)
{
    for (int i = from; i < words.size(); ++i) {
        const int eq = words[i].indexOf(QLatin1Char('='));
        // Refuses both a word without '=' (-1) and one with an empty key (0). The first '='
        // divides, so a=b=c has key a and value b=c; an empty value is let through.
        if (eq <= 0) {
            bad = words[i];
            return false;
        }
        // A key given twice keeps its last value.
        out.insert(words[i].left(eq), words[i].mid(eq + 1));
    }
    return true;
}

bool toInt(const QString &s, int &v)
{
    // Decimal only; empty text and numbers outside the int range fail, and v is then 0.
    bool ok = false;
    v = s.toInt(&ok);
    return ok;
}

} // namespace

CFamilyTaxData *ReturnBuilder::build(const QString &text, QString *error)
{
    // Held by a smart pointer so that each early return through fail() also deletes the half-built
    // return.
    auto family = std::make_unique<CFamilyTaxData>(MODE_NEW_RETURN);
    IndividualTaxData *person = family->getTaxpayer();
    // This default goes to the taxpayer alone; a jurisdiction line changes whichever person is
    // current.
    person->setProvince(PROV_NR);
    CTaxData_Form *last = nullptr;
    int lineNo = 0;
    // Captures lineNo by reference, so the message names the line being read at the time of the
    // call.
    auto fail = [&](const QString &why) -> CFamilyTaxData * {
        if (error)
            *error = QStringLiteral("line %1: %2").arg(lineNo).arg(why);
        return nullptr;
    };

    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &raw : lines) {
        // Counted before anything is skipped, so blank and comment lines keep the numbers in step
        // with the text.
        ++lineNo;
        const QString line = raw.trimmed();
        // Tested before splitting, so an unpaired quote in a comment is no error. A # later in a
        // line is ordinary text.
        if (line.startsWith(QLatin1Char('#')))
            continue;
        bool quotesOk = true;
        const QStringList w = splitWords(line, quotesOk);
        if (!quotesOk)
            return fail(QStringLiteral("unclosed quote"));
        if (w.isEmpty())
            continue;
        const QString &cmd = w[0];
        QMap<QString, QString> opt;
        QString bad;
        int n = 0;

        if (cmd == QLatin1String("person")) {
            if (w.size() != 2 || (w[1] != QLatin1String("taxpayer") && w[1] != QLatin1String("spouse")))
                return fail(QStringLiteral("person takes taxpayer or spouse"));
            person = w[1] == QLatin1String("spouse") ? family->getSpouse() : family->getTaxpayer();
            // Forgets the previous person's form, so a following set cannot change it by mistake.
            last = nullptr;
        } else if (cmd == QLatin1String("jurisdiction")) {
            if (w.size() != 2 || !toInt(w[1], n))
                return fail(QStringLiteral("jurisdiction takes a number"));
            person->setProvince(n);
        } else if (cmd == QLatin1String("nextid")) {
            if (w.size() != 2 || !toInt(w[1], n))
                return fail(QStringLiteral("nextid takes a number"));
            person->SetNextUniqueID(n);
        } else if (cmd == QLatin1String("password")) {
            if (w.size() != 2)
                return fail(QStringLiteral("password takes one text"));
            person->m_strPassword = w[1];
        } else if (cmd == QLatin1String("form") || cmd == QLatin1String("slip") || cmd == QLatin1String("note")) {
            const bool isNote = cmd == QLatin1String("note");
            // A note has no type number, so its options start at word 1; those of a form or slip
            // start at word 2.
            const int first = isNote ? 1 : 2;
            int type = 0;
            if (!isNote && (w.size() < 2 || !toInt(w[1], type)))
                return fail(QStringLiteral("%1 takes a type number").arg(cmd));
            if (!options(w, first, opt, bad))
                return fail(QStringLiteral("not an option: %1").arg(bad));
            int id = 0, shared = 0, flags = 0;
            // The map runs in key order, so with several bad options the one reported is the first
            // by name, not the first on the line.
            for (auto it = opt.cbegin(); it != opt.cend(); ++it) {
                int *target = it.key() == QLatin1String("id") ? &id
                              : it.key() == QLatin1String("shared") ? &shared
                              : it.key() == QLatin1String("flags") ? &flags
                                                                  : nullptr;
                // The null test comes first because the last condition writes through target. A
                // note refuses shared, which NewNoteData() is not given.
                if (!target || (isNote && target == &shared) || !toInt(it.value(), *target))
                    return fail(QStringLiteral("bad option %1").arg(it.key()));
            }
            if (cmd == QLatin1String("form")) {
                STRUCT_FORMDATA_ITEM_2004 *item = person->NewFormDataItem(type, id, true, shared, false);
                if (!item)
                    return fail(QStringLiteral("no form of type %1").arg(type));
                last = item->pForm;
            } else if (cmd == QLatin1String("slip")) {
                STRUCT_SLIPDATA_ITEM_2004 *item = person->NewSlipData(type, id, shared);
                if (!item)
                    return fail(QStringLiteral("no slip of type %1").arg(type));
                last = item->pSlip;
            } else {
                last = person->NewNoteData(id)->pNote;
            }
            // Only the low eight bits are kept: flags=257 would be stored as 1.
            last->setFlags(quint8(flags));
            // An ID given by hand is used up like any other.
            if (id >= person->PeekNextUniqueID())
                person->SetNextUniqueID(id + 1);
        } else if (cmd == QLatin1String("set")) {
            // A value with spaces must be quoted to count as one word, and an empty value is
            // written as "".
            if (w.size() != 3)
                return fail(QStringLiteral("set takes a role and a value"));
            if (!last)
                return fail(QStringLiteral("set before any form, slip or note"));
            // Checked apart from setValue() so that an unknown role and a refused value give
            // different messages.
            if (!last->findDecl(w[1]))
                return fail(QStringLiteral("type %1 has no role %2").arg(last->getType()).arg(w[1]));
            if (!last->setValue(w[1], w[2]))
                return fail(QStringLiteral("role %1 refuses %2").arg(w[1], w[2]));
        } else if (cmd == QLatin1String("dependant")) {
            if (w.size() < 2 || !toInt(w[1], n) || n < 0 || n >= DependantInfoStruct::kCount)
                return fail(QStringLiteral("dependant takes an index 0..11"));
            if (!options(w, 2, opt, bad))
                return fail(QStringLiteral("not an option: %1").arg(bad));
            // Entries are changed in place, so a second line for the same index alters only the
            // fields it names.
            DependantEntry &d = family->dependants().at(n);
            for (auto it = opt.cbegin(); it != opt.cend(); ++it) {
                // Text fields cannot fail and leave this true; a failed conversion or an unknown
                // key makes it false, and one check below serves both.
                bool ok = true;
                const QString &k = it.key(), &v = it.value();
                if (k == QLatin1String("first"))
                    d.m_szFirstName = v;
                else if (k == QLatin1String("last"))
                    d.m_szLastName = v;
                else if (k == QLatin1String("birth"))
                    d.m_llBirthDate = v.toLongLong(&ok);
                else if (k == QLatin1String("sin"))
                    d.m_llSIN = v.toLongLong(&ok);
                else if (k == QLatin1String("rel"))
                    d.m_iRelationship = v.toInt(&ok);
                else if (k == QLatin1String("infirm"))
                    d.m_iInfirm = v.toInt(&ok);
                else if (k == QLatin1String("income"))
                    d.m_dNetIncome = v.toDouble(&ok);
                else
                    ok = false;
                if (!ok)
                    return fail(QStringLiteral("bad dependant option %1").arg(k));
            }
        } else if (cmd == QLatin1String("position")) {
            int side = 0, type = 0, id = 0;
            if (w.size() != 4 || !toInt(w[1], side) || !toInt(w[2], type) || !toInt(w[3], id) || side < 0
                || side > 1)
                return fail(QStringLiteral("position takes side (0 or 1), type and ID"));
            family->personalSettings().setCurrentForm(side, type, id);
        } else {
            return fail(QStringLiteral("unknown statement %1").arg(cmd));
        }
    }
    // Clears any message from an earlier call, so an empty error means success.
    if (error)
        error->clear();
    // Ownership passes to the caller here.
    return family.release();
}

int ReturnBuilder::writeFile(const QString &text, const QString &path, QString *error)
{
    // -1 means the text did not build and no file was written; otherwise the result is that of
    // saveToFile(). The return is freed either way.
    std::unique_ptr<CFamilyTaxData> family(build(text, error));
    if (!family)
        return -1;
    return family->saveToFile(path, error);
}

QByteArray ReturnBuilder::toBytes(CFamilyTaxData &family, int *result)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    MyDataStream ar(&buf, true);
    // The bytes are handed back whatever the result, so a caller that cares about failure must
    // pass result.
    const int r = family.serialize(CModelContext::appPurpose(), ar);
    if (result)
        *result = r;
    return bytes;
}

CFamilyTaxData *ReturnBuilder::fromBytes(const QByteArray &bytes, int &result)
{
    // QBuffer needs a byte array it may modify, hence a local copy of the const input.
    QByteArray copy = bytes;
    QBuffer buf(&copy);
    buf.open(QIODevice::ReadOnly);
    MyDataStream ar(&buf, false);
    auto *family = new CFamilyTaxData(MODE_FROM_FILE);
    // The object is returned even when reading fails, so the caller must check result and owns the
    // return in both cases.
    result = family->serialize(CModelContext::appPurpose(), ar);
    return family;
}
