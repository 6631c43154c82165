#include <QtTest>
#include <QBuffer>
#include <QTemporaryDir>
#include <QtEndian>
#include <cstring>
#include <limits>
#include <memory>
#include "CFamilyTaxData.h"
#include "CFormFactory.h"
#include "CMessageHook.h"
#include "CReservedArea.h"
#include "MyDataStream.h"
#include "TaxData_TaxNote.h"
#include "support/ReturnBuilder.h"
#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <dlfcn.h>
#include <sys/resource.h>
#endif

#ifdef Q_OS_UNIX
// The last step of a save, putting the finished file in place of the old one,
// is a rename. While armed, this process's renames fail as they do when the
// folder goes away or the disk fails under it; otherwise they are the real one.
static bool g_renameFails = false;
extern "C" int rename(const char *from, const char *to)
{
    if (g_renameFails) {
        errno = EIO;
        return -1;
    }
    using Rename = int (*)(const char *, const char *);
    static const auto real = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
    return real(from, to);
}
#endif

namespace {

using Family = std::unique_ptr<CFamilyTaxData>;

const char *const kCoupled = R"(
# taxpayer
jurisdiction 14
nextid 300
form 1 id=101
form 150 id=102 shared=201 flags=1
form 125 id=103
set ownerName "Marie Anne Roy"
form 125 id=104
form 93 id=105
form 102 id=106
set carryForwardNext 1500.25
slip 1 id=110 shared=210
set employerName "Acme Ltée"
set box14 52000.75
slip 8 id=111 flags=1
note id=120
set title "Receipts"
set text "Kept in the blue folder"
note id=121 flags=1
person spouse
jurisdiction 16
nextid 400
form 1 id=200
form 150 id=201 shared=102
slip 1 id=210 shared=110
set employerName "Acme Ltée"
set box14 52000.75
dependant 0 first=Ann last=Lee birth=20150304 rel=1 income=1200.55
dependant 11 first="Jo Ann" last=Roy birth=19400101 rel=3 infirm=1
position 1 1 200
)";

Family build(const char *text)
{
    QString error;
    Family f(ReturnBuilder::build(QString::fromUtf8(text), &error));
    if (!f) {
        qWarning() << error;
        return f;
    }
    // As the application holds a return: with the forms and wizard records
    // every return needs, which reading adds.
    f->getTaxpayer()->DoSthAfterReading(2);
    f->getSpouse()->DoSthAfterReading(2);
    return f;
}

Family read(const QByteArray &bytes, int &result)
{
    return Family(ReturnBuilder::fromBytes(bytes, result));
}

// A double as the stream writes it: IEEE 754, big-endian.
QByteArray doubleBytes(double d)
{
    quint64 bits = 0;
    std::memcpy(&bits, &d, 8);
    bits = qToBigEndian(bits);
    return QByteArray(reinterpret_cast<const char *>(&bits), 8);
}

// Text as the stream writes it.
QByteArray utf16be(const QString &s)
{
    QByteArray b;
    for (QChar c : s)
        b.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xff));
    return b;
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes records the way older versions laid them out, field by field.
class RecordWriter
{
public:
    RecordWriter() : m_buf(&bytes), m_ar((m_buf.open(QIODevice::WriteOnly), &m_buf), true) {}
    RecordWriter &i(qint32 v) { m_ar << v; return *this; }
    RecordWriter &raw(const QByteArray &b) { m_ar.writeRawData(b.constData(), int(b.size())); return *this; }
    RecordWriter &fence() { return raw(QByteArray(8, 'b')); }
    RecordWriter &reserved(const CString &password, const CString &text = "oldfiletext0001")
    {
        CReservedArea a;
        a.setSlot(1, password);
        a.setSlot(2, text);
        a.serialize(m_ar);
        return *this;
    }
    RecordWriter &object(CTaxData_Form *f, int version, quint8 flags)
    {
        f->setFlags(flags);
        f->Serialize(version, CString(), m_ar);
        delete f;
        return *this;
    }
    RecordWriter &tail(int side = 0, int type = 0, int id = 0)
    {
        DependantInfoStruct deps;
        deps.serilize(m_ar, 0);
        i(1).i(1);
        CPersonalSettings s;
        s.setCurrentForm(side, type, id);
        s.serialize(m_ar);
        return *this;
    }
    qint64 pos() const { return m_buf.pos(); }
    QByteArray bytes;

private:
    QBuffer m_buf;
    MyDataStream m_ar;
};

struct OldForm { int type; int id; int shared; quint8 flags; };

// A person record of the given version, with every field its version holds.
void writePerson(RecordWriter &w, int version, int jurisdiction, int nextId, const QList<OldForm> &forms,
                 const CString &password = CString(), const QList<int> &noteIds = {}, int opaque = 7)
{
    w.i(version).i(2023);
    if (version >= 65989)
        w.i(0);
    if (version >= 65866)
        w.i(opaque);
    w.reserved(password).i(nextId).i(jurisdiction);
    w.i(int(forms.size()));
    for (const OldForm &f : forms) {
        w.i(f.type);
        if (version >= 65856)
            w.i(f.id).i(f.shared);
        w.object(CFormFactory::AllocFedFormData(f.type), version, f.flags);
    }
    w.i(1).i(1).i(110); // one T4 slip
    if (version >= 65857)
        w.i(0);
    w.object(CFormFactory::AllocSlipData(1), version, 0);
    if (version >= 65716) {
        w.i(int(noteIds.size()));
        for (int id : noteIds) {
            w.i(1).i(id);
            w.object(CFormFactory::AllocNoteData(), version, 1);
        }
    }
    if (version >= 65777) {
        w.fence();
        if (version >= 66064) {
            w.i(3).raw("xyz").i(2).i(4).raw("abcd").i(0);
        } else {
            // No usable structure: the reader finds the closing run of "b".
            w.i(3).raw("xyz").i(2).raw(QByteArray("\x01\x02garbage-bb-bbbbbbb-"));
        }
        w.fence();
    }
}

void writeEmptySpouse(RecordWriter &w)
{
    writePerson(w, 66098, 0, 100, {});
}

QList<int> formIds(IndividualTaxData *p)
{
    QList<int> ids;
    for (auto *it : p->forms())
        ids << it->id;
    return ids;
}

} // namespace

class TestReturnFile : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        CMessageHook::setMode(CMessageHook::Scripted);
        CMessageHook::clearScript();
        CMessageHook::clearShown();
    }

    void newReturnRoundTrip()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("coupled.r24");
        Family original = build(kCoupled);
        QVERIFY(original);
        QString error;
        QCOMPARE(original->saveToFile(path, &error), 0);
        QVERIFY(error.isEmpty());
        const QByteArray first = fileBytes(path);
        QCOMPARE(first.left(8).toHex(' '), QByteArray("00 01 02 32 00 00 07 e8"));

        int result = -99;
        Family back(CFamilyTaxData::serializeFromFile(path, result));
        QCOMPARE(result, 0);
        QVERIFY(back);
        QVERIFY(*back == *original);
        QVERIFY(back->personalSettings() == original->personalSettings());
        QVERIFY(back->dependants() == original->dependants());
        QCOMPARE(back->dependants().at(11).m_szFirstName, CString("Jo Ann"));
        for (int side = 0; side < 2; ++side) {
            IndividualTaxData *a = side ? original->getSpouse() : original->getTaxpayer();
            IndividualTaxData *b = side ? back->getSpouse() : back->getTaxpayer();
            QCOMPARE(b->m_iDataVersion, 66098);
            QCOMPARE(b->m_iTaxYear, 2024);
            QCOMPARE(b->getProvince(), a->getProvince());
            QCOMPARE(b->PeekNextUniqueID(), a->PeekNextUniqueID());
            QCOMPARE(formIds(b), formIds(a));
            QCOMPARE(b->fileText(), CString(IndividualTaxData::kFileText));
        }
        // The summary is written first; shared IDs, slip IDs and notes survive.
        QCOMPARE(back->getTaxpayer()->forms().front()->type, 93);
        QCOMPARE(back->getTaxpayer()->GetSharedFormID(back->getTaxpayer()->FindFormItemById(102)->pForm), 201);
        QCOMPARE(back->getSpouse()->FindSlipItemById(210)->sharedId, 110);
        QCOMPARE(back->getTaxpayer()->notes().size(), size_t(2));
        QVERIFY(back->getTaxpayer()->notes().back()->pNote->isAutoFilled());
        QCOMPARE(back->getTaxpayer()->notes().front()->pNote->value("text").toString(),
                 QString("Kept in the blue folder"));
        CTaxData_Form *t4 = back->getTaxpayer()->GetSlipData(1, 110, false);
        QCOMPARE(t4->value("employerName").toString(), QString("Acme Ltée"));
        QCOMPARE(t4->amount("box14"), 52000.75);
        QCOMPARE(back->getTaxpayer()->m_dT1MAmount, 1500.25);
        QVERIFY(back->getTaxpayer()->IsCoupled());
        QVERIFY(back->getSpouse()->IsCoupled());
        QVERIFY(CMessageHook::shown().isEmpty());

        // Writing again, the original or what was read, gives the same bytes.
        QCOMPARE(ReturnBuilder::toBytes(*original), first);
        QCOMPARE(ReturnBuilder::toBytes(*back), first);
    }

    // A file written by an earlier build (and saved once more after being read,
    // so that what reading fills in is in it), holding every form of the
    // tables with its test values, every slip and a note: it reads whole, and
    // saving what was read gives its bytes again (no class's record moved).
    void storedFileRewritesSameBytes()
    {
        const QString path = qEnvironmentVariable("CORVELLA_TEST_DATA", CORVELLA_SOURCE_DIR "/tests/data")
                             + "/returns/allforms.r24";
        const QByteArray stored = fileBytes(path);
        QVERIFY(!stored.isEmpty());
        int result = -99;
        Family back(CFamilyTaxData::serializeFromFile(path, result));
        QCOMPARE(result, 0);
        QVERIFY(back);
        QCOMPARE(back->getTaxpayer()->forms().size(), size_t(85)); // the types the tables make in this edition
        QCOMPARE(back->getTaxpayer()->slips().size(), size_t(SLIP_MAX) - 3);
        QCOMPARE(back->getTaxpayer()->notes().size(), size_t(1));
        QCOMPARE(back->getTaxpayer()->notes().front()->pNote->value("title").toString(), QString("Note été"));
        QCOMPARE(ReturnBuilder::toBytes(*back), stored);
    }

    // The same return written before Schedules 3 and 9, T691, T2121, T778,
    // RC381 and T1032 gained fields at the end of their records (and before
    // the T776, T2042, T2121 and T2125 gained their barcode identification
    // and partners): every record reads
    // field by field, and saving it gives the current file (the new fields
    // empty). CORVELLA_WRITE_GOLDEN=1 writes the current file from it.
    void earlierRecordsReadFieldByField()
    {
        const QString dir = qEnvironmentVariable("CORVELLA_TEST_DATA", CORVELLA_SOURCE_DIR "/tests/data") + "/returns/";
        int result = -99;
        Family back(CFamilyTaxData::serializeFromFile(dir + "allforms-earlier.r24", result));
        QCOMPARE(result, 0);
        QVERIFY(back);
        QCOMPARE(back->getTaxpayer()->forms().size(), size_t(85));
        const QByteArray saved = ReturnBuilder::toBytes(*back);
        if (qEnvironmentVariableIsSet("CORVELLA_WRITE_GOLDEN")) {
            QFile out(dir + "allforms.r24");
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(saved);
        }
        QCOMPARE(saved, fileBytes(dir + "allforms.r24"));
    }

    void singleReturnSpouseRecordIsReadToItsEnd()
    {
        Family original = build("jurisdiction 15\nform 161 id=101\ndependant 2 first=Kim\nposition 0 161 101\n");
        QVERIFY(original);
        int result = -99;
        Family back = read(ReturnBuilder::toBytes(*original), result);
        QCOMPARE(result, 0);
        QCOMPARE(back->getSpouse()->getProvince(), 0);
        QVERIFY(back->getSpouse()->forms().empty());
        QVERIFY(!back->getTaxpayer()->IsCoupled());
        QCOMPARE(back->dependants().at(2).m_szFirstName, CString("Kim"));
        int side = -1, type = 0, id = 0;
        back->personalSettings().getCurrentForm(side, type, id);
        QCOMPARE(QList<int>({side, type, id}), QList<int>({0, 161, 101}));
    }

    void olderRecords_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("opaque");
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<int>("notes");
        QTest::addColumn<int>("sharedId");
        // Forms are written with IDs 101 and 102, the second shared with 9;
        // records without IDs number them from the stored next ID (500).
        QTest::newRow("65700: no notes, no barcode") << 65700 << -100 << QList<int>{500, 501} << 0 << 0;
        QTest::newRow("65716: notes, no barcode") << 65716 << -100 << QList<int>{500, 501} << 2 << 0;
        QTest::newRow("65800: no IDs, notes and barcode") << 65800 << -100 << QList<int>{500, 501} << 2 << 0;
        QTest::newRow("65856: form IDs") << 65856 << -100 << QList<int>{101, 102} << 2 << 9;
        QTest::newRow("65866: opaque int") << 65866 << 7 << QList<int>{101, 102} << 2 << 9;
        QTest::newRow("66000: old barcode search") << 66000 << 7 << QList<int>{101, 102} << 2 << 9;
        QTest::newRow("66064: barcode entries") << 66064 << 7 << QList<int>{101, 102} << 2 << 9;
    }

    void olderRecords()
    {
        QFETCH(int, version);
        QFETCH(int, opaque);
        QFETCH(QList<int>, ids);
        QFETCH(int, notes);
        QFETCH(int, sharedId);
        RecordWriter w;
        writePerson(w, version, 14, 500, {{1, 101, 0, 0}, {150, 102, 9, 1}}, "pw", {5, 6});
        writeEmptySpouse(w);
        w.tail(0, 1, 101);
        // The password slot is read from 66034 on.
        const bool asked = version >= 66034;
        CMessageHook::pushInput("PW");
        int result = -99;
        Family back = read(w.bytes, result);
        QCOMPARE(result, 0);
        IndividualTaxData *p = back->getTaxpayer();
        QCOMPARE(p->m_iDataVersion, version);
        QCOMPARE(p->m_iTaxYear, 2023);
        QCOMPARE(p->m_iOpaque, opaque);
        // The forms of the file come first; reading then adds what every return needs.
        QCOMPARE(formIds(p).mid(0, ids.size()), ids);
        STRUCT_FORMDATA_ITEM_2004 *sch8 = p->FindFormItemById(ids.back());
        QVERIFY(sch8);
        QCOMPARE(sch8->sharedId, sharedId);
        QVERIFY(sch8->pForm->isAutoFilled());
        QCOMPARE(int(p->notes().size()), notes);
        QCOMPARE(int(p->slips().size()), 1);
        QCOMPARE(p->slips().front()->id, 110);
        QCOMPARE(p->hasFilePassword(), asked);
        QCOMPARE(CMessageHook::shown().size(), asked ? 1 : 0);
        QCOMPARE(p->fileText(), CString("oldfiletext0001"));
    }

    void droppedForms()
    {
        // A retired type (114, no class) is read past; a second summary and
        // an old form of a record after 2007 are dropped; a single-instance
        // form met twice keeps the later record.
        RecordWriter w;
        w.i(66098).i(2023).i(0).i(0).reserved("").i(500).i(14);
        w.i(6);
        w.i(93).i(101).i(0).object(CFormFactory::AllocFedFormData(93), 66098, 1);
        w.i(114).i(102).i(0).object(new CTaxData_Form(FROM_FORM, 114), 66098, 0);
        w.i(93).i(103).i(0).object(CFormFactory::AllocFedFormData(93), 66098, 0);
        w.i(1).i(104).i(0).object(CFormFactory::AllocFedFormData(1), 66098, 0);
        w.i(1).i(105).i(0).object(CFormFactory::AllocFedFormData(1), 66098, 1);
        w.i(150).i(106).i(0).object(CFormFactory::AllocFedFormData(150), 66098, 0);
        w.i(0).i(0).fence().i(0).fence();
        writeEmptySpouse(w);
        w.tail();
        int result = -99;
        Family back = read(w.bytes, result);
        QCOMPARE(result, 0);
        IndividualTaxData *p = back->getTaxpayer();
        QCOMPARE(formIds(p).mid(0, 3), QList<int>({101, 104, 106})); // then what every return needs
        QVERIFY(p->forms().front()->pForm->isAutoFilled());         // the first summary
        QVERIFY(p->FindFormItemById(104)->pForm->isAutoFilled());   // the later T1 record
        QVERIFY(p->isDataTypeSerializationSkipped(114));
        QVERIFY(!p->isDataTypeSerializationSkipped(1));
    }

    void typesThatCannotBeMade_data()
    {
        QTest::addColumn<bool>("slip");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("result");
        QTest::newRow("form type with no class") << false << 250 << -3;
        QTest::newRow("slip type with no class") << true << 12 << -4; // "no information"
    }

    void typesThatCannotBeMade()
    {
        QFETCH(bool, slip);
        QFETCH(int, type);
        RecordWriter w;
        w.i(66098).i(2024).i(0).i(0).reserved("").i(500).i(14);
        if (slip) {
            w.i(1).i(1).i(101).i(0).object(CFormFactory::AllocFedFormData(1), 66098, 0);
            w.i(1).i(type).i(110).i(0);
        } else {
            w.i(1).i(type).i(101).i(0);
        }
        // What follows the record is never reached.
        w.raw(QByteArray(64, 'x'));
        int result = -99;
        Family back = read(w.bytes, result);
        QTEST(result, "result");
        QVERIFY(CMessageHook::shown().isEmpty());
    }

    void oldBarcodeSearchLooksOnlyAhead()
    {
        // The run of "b" must start within the first n - 8 bytes seen: past
        // 3100 bytes of filler the record is not found and reading fails.
        for (int filler : {3090, 3093}) {
            RecordWriter w;
            w.i(66000).i(2023).i(0).i(0).reserved("").i(100).i(14).i(0).i(0).i(0);
            w.fence().i(1).raw("x").i(1).raw(QByteArray(filler, 'z')).fence();
            writeEmptySpouse(w);
            w.tail();
            int result = -99;
            Family back = read(w.bytes, result);
            if (filler == 3090)
                QCOMPARE(result, 0);
            else
                QVERIFY(result != 0);
        }
    }

    void versionChecks_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("text");
        const QString damaged = "The file being opened may be damaged, please verify the data after opening.";
        const QString later = "The tax return file is prepared by a much later version of Corvella. Please use the "
                              "right version of Corvella to open the tax return file.";
        QTest::newRow("66099") << 66099 << later;
        QTest::newRow("2 * 65536") << 2 * 65536 << damaged;
        QTest::newRow("negative") << -1 << damaged;
        QTest::newRow("below 65536") << 65535 << damaged;
    }

    void versionChecks()
    {
        QFETCH(int, version);
        QFETCH(QString, text);
        RecordWriter w;
        writePerson(w, 66098, 14, 100, {});
        w.bytes.replace(0, 4, QByteArray::fromHex(QByteArray::number(quint32(version), 16).rightJustified(8, '0')));
        int result = -99;
        Family back = read(w.bytes, result);
        QCOMPARE(result, 111);
        QCOMPARE(CMessageHook::shown().size(), 1);
        QCOMPARE(CMessageHook::shown().front().title, QString("Corvella 2020"));
        QCOMPARE(CMessageHook::shown().front().text, text);
    }

    void otherEditionJurisdictionReadsNothingAfterIt()
    {
        RecordWriter w;
        w.i(66098).i(2024).i(0).i(0).reserved("").i(100).i(5);
        const qint64 afterJurisdiction = w.pos();
        w.i(1).i(1).i(101).i(0).object(CFormFactory::AllocFedFormData(1), 66098, 0);
        QBuffer buf(&w.bytes);
        buf.open(QIODevice::ReadOnly);
        MyDataStream ar(&buf, false);
        CFamilyTaxData family(MODE_FROM_FILE);
        QTest::ignoreMessage(QtInfoMsg, "data file not for this version");
        QCOMPARE(family.serialize(2, ar), 119);
        QCOMPARE(ar.pos(), afterJurisdiction);
        QVERIFY(family.getTaxpayer()->forms().empty());
        QVERIFY(CMessageHook::shown().isEmpty());
    }

    void noJurisdictionIsDamagedOnlyWhenRead()
    {
        Family original = build("jurisdiction 0\nform 1\n");
        QVERIFY(original);
        int result = -99;
        const QByteArray bytes = ReturnBuilder::toBytes(*original, &result);
        QCOMPARE(result, 0); // saving asks nothing and writes the whole file
        QVERIFY(CMessageHook::shown().isEmpty());
        QTest::ignoreMessage(QtInfoMsg, "===>serializing province NONE");
        Family back = read(bytes, result);
        QCOMPARE(result, -1);
        QCOMPARE(CMessageHook::shown().size(), 1);
        QCOMPARE(CMessageHook::shown().front().title, QString("Corvella 2020"));
        QCOMPARE(CMessageHook::shown().front().text,
                 QString("The file being opened may be damaged, please verify the data after opening."));
    }

    void password_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("result");
        QTest::newRow("same case") << "Secret Word" << true << 0;
        QTest::newRow("other case") << "sECRET wORD" << true << 0;
        QTest::newRow("wrong") << "Secret Wor" << true << 112;
        QTest::newRow("cancel") << "Secret Word" << false << 112;
    }

    void password()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(int, result);
        Family original = build("jurisdiction 14\npassword \"Secret Word\"\nform 1\nform 93\n"
                                "set password \"Secret Word\"\nperson spouse\npassword \"Secret Word\"\n");
        QVERIFY(original);
        const QByteArray bytes = ReturnBuilder::toBytes(*original);
        for (const QString &form : {QString("Secret Word"), QString("secret word")}) {
            QVERIFY(!bytes.contains(form.toUtf8()));
            QVERIFY(!bytes.contains(utf16be(form)));
        }
        QVERIFY(CReturnFilePasswordIsHashed(original->getTaxpayer()->storedFilePassword()));

        CMessageHook::pushInput(typed, accepted);
        int r = -99;
        Family back = read(bytes, r);
        QCOMPARE(r, result);
        QCOMPARE(CMessageHook::shown().size(), 1);
        const CMessageHook::Shown prompt = CMessageHook::shown().front();
        QCOMPARE(prompt.kind, CMessageHook::Input);
        QCOMPARE(prompt.title, QString("Enter password to open file"));
        QVERIFY(prompt.text.contains("Please enter the password for this return file"));
        QVERIFY(prompt.text.contains("This return file is proetected by a password"));
        QVERIFY(prompt.text.contains("Press 'Cancel' button to cancel"));
        // A refused password still hands over the fully read return (whose
        // summary has no password, as its record leaves it out).
        if (result != 0) {
            Family expected = build("jurisdiction 14\nform 1\nform 93\n");
            QVERIFY(*back == *expected);
        } else if (typed == "Secret Word") {
            QVERIFY(*back == *original);
        }
        if (result == 0) {
            QCOMPARE(ReturnBuilder::toBytes(*back), bytes); // same hash kept on saving again
            // The summary, whose record leaves the password out, shows it again.
            CTaxData_Form *summary = back->getTaxpayer()->GetFormData(93, false);
            QVERIFY(summary);
            QCOMPARE(summary->value("password").toString(), typed);
        }
    }

    // Slots of older files: the plain password itself, and the salted
    // SHA-256 form. Both open with the right password in any case, refuse a
    // wrong one, and the next save writes the slow form instead.
    void legacyPasswordSlots_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::newRow("plain slot") << QString("Plain");
        // salt "0123456789abcdef"; SHA-256("0123456789abcdef" + "plain") by a
        // separate tool (Python hashlib), both in Base64
        QTest::newRow("salted SHA-256") << QString("h1$MDEyMzQ1Njc4OWFiY2RlZg==$rn0+sGFSnDE0SemGshbohKUNF+FP+hB7l+chChwt39A=");
    }

    void legacyPasswordSlots()
    {
        QFETCH(QString, slot);
        RecordWriter w;
        writePerson(w, 66098, 14, 100, {{1, 101, 0, 0}}, slot);
        writeEmptySpouse(w);
        w.tail();
        for (const auto &[typed, want] : {std::pair{"pLAIN", 0}, std::pair{"plai", 112}}) {
            CMessageHook::pushInput(typed);
            int r = -99;
            Family back = read(w.bytes, r);
            QCOMPARE(r, want);
            if (want == 0) {
                // Saving again keeps the password, now in the slow form.
                const QByteArray again = ReturnBuilder::toBytes(*back);
                QVERIFY(w.bytes.contains(utf16be(slot)));
                QVERIFY(!again.contains(utf16be(slot)));
                QVERIFY(!again.contains(utf16be("Plain")));
                QVERIFY(CReturnFilePasswordIsHashed(back->getTaxpayer()->storedFilePassword()));
                CMessageHook::pushInput("PLAIN");
                Family third = read(again, r);
                QCOMPARE(r, 0);
            }
        }
    }

    void cutAtEveryOffset()
    {
        // Scripted with nothing queued: every box and prompt answers at once.
        // Every kind of record, without the large T1 records, so that reading
        // each of the cuts stays quick.
        Family original = build(R"(
jurisdiction 14
password pw
form 93 id=101
form 150 id=102 shared=201
form 102 id=103
set carryForwardNext 10
slip 1 id=110 shared=210
set employerName "Acme Ltée"
note id=120
set text "a note"
person spouse
jurisdiction 14
form 150 id=201 shared=102
slip 1 id=210 shared=110
dependant 1 first=Ann birth=20150304
position 1 150 201
)");
        QVERIFY(original);
        const QByteArray bytes = ReturnBuilder::toBytes(*original);
        // A cut file holds at most the records of the whole one: 3 forms, a
        // slip and a note of the taxpayer, a form and a slip of the spouse
        // (without a T1 nothing is added after reading).
        const int whole = 3 + 1 + 1 + 1 + 1;
        QElapsedTimer t;
        t.start();
        for (int n = 0; n < bytes.size(); ++n) {
            int r = 0;
            Family back = read(bytes.left(n), r);
            QVERIFY2(r != 0, qPrintable(QString("cut at %1 read as whole").arg(n)));
            int items = 0;
            for (IndividualTaxData *p : {back->getTaxpayer(), back->getSpouse()})
                items += int(p->forms().size() + p->slips().size() + p->notes().size());
            QVERIFY2(items <= whole, qPrintable(QString("cut at %1 made %2 items").arg(n).arg(items)));
            CMessageHook::clearShown();
        }
        QVERIFY(t.elapsed() < 300000); // a guard against a hang only
    }

    void hostileCountsAreRefused()
    {
        // A form count near 2^31 must neither loop nor allocate per entry.
        RecordWriter w;
        w.i(66098).i(2024).i(0).i(0).reserved("").i(100).i(14).i(0x7fffffff).i(1).i(101).i(0);
        // Refused from the count alone: not one entry was made.
        int r = 0;
        Family back = read(w.bytes, r);
        QCOMPARE(r, IndividualTaxData::kResultDamaged);
        QVERIFY(back->getTaxpayer()->forms().empty());
    }

    void slipFloodIsRefusedAsDamaged()
    {
        // 400,000 T4 records of 17 bytes each (type, ID, shared ID, flag
        // byte, no fields): a 6.8 MB file whose objects would take some
        // gigabytes. Each T4 object takes over 4 KB, so the most a file may
        // build (256 MB) holds fewer than 256 MB / 4 KB = 65,536 of them.
        const int n = 400000;
        RecordWriter w;
        w.i(66098).i(2024).i(0).i(0).reserved("").i(100).i(14);
        w.i(1).i(1).i(101).i(0).object(CFormFactory::AllocFedFormData(1), 66098, 0);
        w.i(n);
        const QByteArray minimal = QByteArray::fromHex("00000001" "00000000" "00000000" "00" "00000000");
        QCOMPARE(minimal.size(), 17);
        for (int k = 0; k < n; ++k)
            w.raw(minimal);
        w.i(0).fence().i(0).fence();
        writeEmptySpouse(w);
        w.tail();
        QVERIFY(w.bytes.size() > 17 * n);
        int r = 0;
        Family back = read(w.bytes, r);
        QCOMPARE(r, IndividualTaxData::kResultDamaged);
        QVERIFY(back->getTaxpayer()->slips().size() < 65536);
    }

    void manyRealSlipsReadWhole()
    {
        // 2,000 T4 slips as this program writes them: far more than any
        // return holds, and read whole.
        QString text = "jurisdiction 14\nform 1 id=101\n";
        for (int k = 0; k < 2000; ++k)
            text += "slip 1\nset box14 10\n";
        Family original(ReturnBuilder::build(text));
        QVERIFY(original);
        int r = -100;
        Family back = read(ReturnBuilder::toBytes(*original), r);
        QCOMPARE(r, 0);
        QCOMPARE(int(back->getTaxpayer()->slips().size()), 2000);
    }

    void nextIdThatCannotGrow_data()
    {
        QTest::addColumn<int>("nextId");
        QTest::addColumn<int>("result");
        QTest::newRow("2^31-1") << 0x7fffffff << int(IndividualTaxData::kResultDamaged);
        QTest::newRow("2^30") << 0x40000000 << int(IndividualTaxData::kResultDamaged);
        QTest::newRow("2^30-1") << 0x3fffffff << 0;
    }

    void nextIdThatCannotGrow()
    {
        QFETCH(int, nextId);
        QFETCH(int, result);
        Family original(ReturnBuilder::build(QString("jurisdiction 14\nnextid %1\nform 1 id=101\n").arg(nextId)));
        QVERIFY(original);
        int r = -100;
        Family back = read(ReturnBuilder::toBytes(*original), r);
        QCOMPARE(r, result);
        if (result == 0) // the forms made after reading took IDs from it, without a wrap
            QVERIFY(back->getTaxpayer()->PeekNextUniqueID() > nextId);
    }

    void amountsThatAreNoAmountsMakeTheFileDamaged_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("result");
        QTest::newRow("the largest amount") << 999999999999.99 << 0;
        QTest::newRow("1e308") << 1e308 << int(IndividualTaxData::kResultDamaged);
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << int(IndividualTaxData::kResultDamaged);
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << int(IndividualTaxData::kResultDamaged);
    }

    void amountsThatAreNoAmountsMakeTheFileDamaged()
    {
        QFETCH(double, value);
        QFETCH(int, result);
        // A slip amount and a dependant's income, each 8 bytes of the file
        // replaced by the value's.
        Family original(ReturnBuilder::build("jurisdiction 14\nform 1 id=101\nslip 1 id=110\nset box14 4321.5\n"
                                             "dependant 0 first=Ann income=8765.25\n"));
        QVERIFY(original);
        const QByteArray bytes = ReturnBuilder::toBytes(*original);
        for (double marker : {4321.5, 8765.25}) {
            QByteArray mutant = bytes;
            const int at = int(mutant.indexOf(doubleBytes(marker)));
            QVERIFY(at > 0);
            QCOMPARE(int(mutant.lastIndexOf(doubleBytes(marker))), at);
            mutant.replace(at, 8, doubleBytes(value));
            int r = -100;
            Family back = read(mutant, r);
            QCOMPARE(r, result);
            CMessageHook::clearShown();
        }
    }

    void unopenableFileGives107()
    {
        int r = 0;
        Family back(CFamilyTaxData::serializeFromFile("/nonexistent/folder/x.r24", r));
        QVERIFY(!back);
        QCOMPARE(r, 107);
    }

    void failedSaveLeavesOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.r24");
        Family old = build("jurisdiction 14\nform 1 id=101\n");
        QCOMPARE(old->saveToFile(path), 0);
        const QByteArray before = fileBytes(path);

        Family changed = build(kCoupled);
        QString error;
        const QString missing = dir.filePath("missing/a.r24");
        QCOMPARE(changed->saveToFile(missing, &error), CFamilyTaxData::kResultSaveFailed);
        QVERIFY(error.contains(missing));
        QVERIFY(!QFileInfo::exists(dir.filePath("missing")));
        QCOMPARE(fileBytes(path), before);

#ifdef Q_OS_UNIX
        // A write that fails half-way (the file-size limit stands in for a
        // full disk) replaces nothing.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit small = saved;
        small.rlim_cur = 64;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        error.clear();
        const int r = changed->saveToFile(path, &error);
        setrlimit(RLIMIT_FSIZE, &saved);
        QCOMPARE(r, CFamilyTaxData::kResultSaveFailed);
        QVERIFY(error.contains(path));
        QCOMPARE(fileBytes(path), before);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.r24"});
#endif
    }

#ifdef Q_OS_UNIX
    void failedCommitLeavesOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.r24");
        Family old = build("jurisdiction 14\nform 1 id=101\n");
        QCOMPARE(old->saveToFile(path), 0);
        const QByteArray before = fileBytes(path);
        Family changed = build(kCoupled);
        QString error;
        g_renameFails = true;
        const int r = changed->saveToFile(path, &error);
        g_renameFails = false;
        QCOMPARE(r, CFamilyTaxData::kResultSaveFailed);
        QVERIFY2(error.startsWith(QStringLiteral("The return file %1 could not be saved: ").arg(path)),
                 qPrintable(error));
        QCOMPARE(fileBytes(path), before);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.r24"});
        // The same save goes through once the rename works again.
        QCOMPARE(changed->saveToFile(path, &error), 0);
        QVERIFY(fileBytes(path) != before);
    }
#endif

    void builderReportsTheLine()
    {
        QString error;
        Family f(ReturnBuilder::build("jurisdiction 14\nform 1\nfrobnicate 3\n", &error));
        QVERIFY(!f);
        QCOMPARE(error, QString("line 3: unknown statement frobnicate"));
        f.reset(ReturnBuilder::build("form 1\nset noSuchRole 5\n", &error));
        QVERIFY(!f);
        QCOMPARE(error, QString("line 2: type 1 has no role noSuchRole"));
        f.reset(ReturnBuilder::build("form 9999\n", &error));
        QVERIFY(!f);
        QCOMPARE(error, QString("line 1: no form of type 9999"));
    }

private:
    static bool CReturnFilePasswordIsHashed(const CString &stored) { return stored.startsWith("p2$"); }
};

QTEST_GUILESS_MAIN(TestReturnFile)
#include "tst_returnfile.moc"
