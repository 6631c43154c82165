// The pre-filing confirmations as the return window shows them (warning
// boxes, message dialogs and the emigrant question through the message hook):
// their order, the walk ended at each prompt, and the prompts that depend on
// a single entry.
#include <QtTest>
#include <QApplication>
#include <QMessageBox>
#include <memory>

#include "CDialogPrefilingPrompter.h"
#include "CFamilyTaxData.h"
#include "CMessageHook.h"
#include "FamilyValidator.h"
#include "support/FamilyHolder.h"
#include "support/ReturnFixtures.h"

namespace {
enum PromptKind { Warning, Dialog, Question };
struct Prompt
{
    PromptKind kind;
    const char *start; // how the recorded text begins
};

// The prompts of walk.txt in their order.
const Prompt kWalk[] = {
    {Warning, "This single return file has shared tax slips"},
    {Dialog, "Please confirm tax residency of the tax payer."},
    {Question, "Does the tax payer's tax situation require"},
    {Dialog, "According to the answer to question 4"},
    {Dialog, "NetFile Access Code\nYour unique Access code"},
    {Dialog, "Corvella Warning Message\nYou answered 'Yes'"},
    {Dialog, "Corvella Warning Message\nBy providing your email address"},
    {Warning, "Please make sure to select the correct Residency Type"},
    {Warning, "Please confirm that you did not receive the old age security"},
    {Warning, "If you or your spouse receive an RC210 slip"},
    {Warning, "If the taxpayer opened first FHSA in 2024"},
    {Warning, "Please remove form CPT20 if you don't elect"},
    {Warning, "Please confirm that medical expense is claimed for box 85"},
};
constexpr int kWalkCount = int(sizeof kWalk / sizeof kWalk[0]);

int goOn(PromptKind k) { return k == Warning ? QMessageBox::Yes : k == Dialog ? 1 : QMessageBox::No; }
int refuse(PromptKind k) { return k == Warning ? QMessageBox::No : k == Dialog ? 0 : QMessageBox::Yes; }

int walk(CFamilyTaxData &family)
{
    CDialogPrefilingPrompter prompter(nullptr);
    return FamilyValidator(family).AnyMsgBeforeNetfile(prompter, 2, false);
}

QStringList shownTexts()
{
    QStringList out;
    for (const CMessageHook::Shown &s : CMessageHook::shown())
        out << s.text;
    return out;
}
} // namespace

class TestPrefiling : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void promptsInOrder();
    void walkEndsAtEachRefusal_data();
    void walkEndsAtEachRefusal();
    void singleEntries_data();
    void singleEntries();
    void t1159OnlyReturnGetsNoT1Prompts();
};

void TestPrefiling::init()
{
    CMessageHook::setMode(CMessageHook::Scripted);
    CMessageHook::clearScript();
    CMessageHook::clearShown();
}

void TestPrefiling::promptsInOrder()
{
    Family f = buildFamily(ReturnFixtures::validationFixture(QStringLiteral("walk.txt")));
    QVERIFY(f);
    for (const Prompt &p : kWalk)
        CMessageHook::pushAnswer(goOn(p.kind));
    QCOMPARE(walk(*f), 1);
    const QList<CMessageHook::Shown> shown = CMessageHook::shown();
    QCOMPARE(shown.size(), kWalkCount);
    for (int i = 0; i < kWalkCount; ++i) {
        QVERIFY2(shown[i].text.startsWith(QString::fromUtf8(kWalk[i].start)), qPrintable(shown[i].text));
        const QString title = kWalk[i].kind == Question ? QStringLiteral("Emigrant Return Note")
                                                        : QStringLiteral("Corvella Warning Message");
        QCOMPARE(shown[i].title, title);
        QCOMPARE(shown[i].kind == CMessageHook::Question, kWalk[i].kind == Question);
    }
    // The e-mail notice's fourth line is a link to the sign-in services page.
    QVERIFY(shown[6].text.endsWith(QStringLiteral("CRA sign-in services https://www.canada.ca/en/revenue-agency/services/e-services/cra-login-services.html")));
}

void TestPrefiling::walkEndsAtEachRefusal_data()
{
    QTest::addColumn<int>("position");
    for (int i = 0; i < kWalkCount; ++i)
        QTest::addRow("%d", i) << i;
}

void TestPrefiling::walkEndsAtEachRefusal()
{
    QFETCH(int, position);
    Family f = buildFamily(ReturnFixtures::validationFixture(QStringLiteral("walk.txt")));
    QVERIFY(f);
    for (int i = 0; i < position; ++i)
        CMessageHook::pushAnswer(goOn(kWalk[i].kind));
    CMessageHook::pushAnswer(refuse(kWalk[position].kind));
    QCOMPARE(walk(*f), 0);
    QCOMPARE(CMessageHook::shown().size(), position + 1);
}

void TestPrefiling::singleEntries_data()
{
    QTest::addColumn<QString>("extra");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<bool>("shown");
    const QString code = QStringLiteral("NetFile Access Code");
    const QString mail = QStringLiteral("By providing your email address");
    QTest::newRow("access code entered") << QStringLiteral("set netfileAccessCode AB12CD34") << code << false;
    QTest::newRow("access code of blanks") << QStringLiteral("set netfileAccessCode \"   \"") << code << true;
    QTest::newRow("e-mail of one character") << QStringLiteral("set email x") << mail << false;
    QTest::newRow("e-mail of two characters") << QStringLiteral("set email xy") << mail << true;
    // Age at the end of 2024: born 1953-06-01 is 71, 1952-06-01 is 72.
    QTest::newRow("FHSA at 71") << QStringLiteral("set dateOfBirth 1953-06-01") << QStringLiteral("If the taxpayer opened first FHSA") << true;
    QTest::newRow("FHSA at 72") << QStringLiteral("set dateOfBirth 1952-06-01") << QStringLiteral("If the taxpayer opened first FHSA") << false;
}

void TestPrefiling::singleEntries()
{
    QFETCH(QString, extra);
    QFETCH(QString, prompt);
    QFETCH(bool, shown);
    // clean.txt ends with its T4 slip; the entry goes on the T1, ahead of it.
    QString text = ReturnFixtures::validationFixture(QStringLiteral("clean.txt"));
    text.replace(QStringLiteral("slip 1\n"), extra + QStringLiteral("\nslip 1\n"));
    Family f = buildFamily(text);
    QVERIFY(f);
    QCOMPARE(walk(*f), 1);
    bool found = false;
    for (const QString &t : shownTexts())
        found = found || t.contains(prompt);
    QCOMPARE(found, shown);
}

void TestPrefiling::t1159OnlyReturnGetsNoT1Prompts()
{
    Family f = buildFamily(ReturnFixtures::validationFixture(QStringLiteral("t1159.txt")));
    QVERIFY(f);
    QCOMPARE(walk(*f), 1);
    const QStringList texts = shownTexts();
    QCOMPARE(texts.size(), 1);
    QVERIFY(texts[0].startsWith(QStringLiteral("Please confirm tax residency")));
}

QTEST_MAIN(TestPrefiling)
#include "tst_prefiling.moc"
