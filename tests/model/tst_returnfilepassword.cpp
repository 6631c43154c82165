// The slow form of the return-file password and the mode of a saved return.
#include <QtTest>
#include <QTemporaryDir>
#include <memory>
#include <sys/stat.h>
#include "CFamilyTaxData.h"
#include "CReturnFilePassword.h"
#include "support/ReturnBuilder.h"

class TestReturnFilePassword : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void newHashIsSlowAndSalted();
    void storedForms_data();
    void storedForms();
    void savedReturnIsOwnerOnly();
};

void TestReturnFilePassword::newHashIsSlowAndSalted()
{
    const CString a = CReturnFilePassword::hash("Secret Word");
    const CString b = CReturnFilePassword::hash("Secret Word");
    const QStringList parts = a.split(QLatin1Char('$'));
    QCOMPARE(parts.size(), 4);
    QCOMPARE(parts[0], QString("p2"));
    // a key-derivation count, not one digest: at least 100,000 rounds
    QVERIFY(parts[1].toInt() >= 100000);
    QCOMPARE(QByteArray::fromBase64(parts[2].toLatin1()).size(), 16); // salt
    QCOMPARE(QByteArray::fromBase64(parts[3].toLatin1()).size(), 32); // derived key
    QVERIFY(a != b); // a new salt each time
    QVERIFY(CReturnFilePassword::isCurrentForm(a));
    QVERIFY(CReturnFilePassword::matches(a, "secret WORD"));
    QVERIFY(!CReturnFilePassword::matches(a, "Secret Wor"));
}

void TestReturnFilePassword::storedForms_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("matches");
    QTest::addColumn<bool>("current");
    // PBKDF2-HMAC-SHA256("secret word", salt "0123456789abcdef", 1000 rounds,
    // 32 bytes), worked out by a separate tool (Python hashlib.pbkdf2_hmac)
    const QString p2 = "p2$1000$MDEyMzQ1Njc4OWFiY2RlZg==$4+ofC1i39yUuZ75chlcc2HxaAaP/GhjsPw4+3LxRPEw=";
    QTest::newRow("slow form, other case") << p2 << "Secret Word" << true << true;
    QTest::newRow("slow form, wrong") << p2 << "Secret Wor" << false << true;
    QTest::newRow("slow form, other count") << QString(p2).replace("$1000$", "$1001$") << "Secret Word" << false << true;
    // SHA-256("0123456789abcdef" + "plain"), by the same tool
    const QString h1 = "h1$MDEyMzQ1Njc4OWFiY2RlZg==$rn0+sGFSnDE0SemGshbohKUNF+FP+hB7l+chChwt39A=";
    QTest::newRow("salted SHA-256") << h1 << "PLAIN" << true << false;
    QTest::newRow("salted SHA-256, wrong") << h1 << "plan" << false << false;
    QTest::newRow("plain slot") << "Plain" << "pLAIN" << true << false;
    QTest::newRow("empty slot") << "" << "" << false << false;
    QTest::newRow("no count") << "p2$$MDEy$4+of" << "secret word" << false << true;
    QTest::newRow("count zero") << "p2$0$MDEy$4+of" << "secret word" << false << true;
    QTest::newRow("count beyond any made") << "p2$99999999$MDEy$4+of" << "secret word" << false << true;
    QTest::newRow("bad Base64") << "p2$1000$!!$4+of" << "secret word" << false << true;
    QTest::newRow("a part missing") << "p2$1000$MDEyMzQ1Njc4OWFiY2RlZg==" << "secret word" << false << true;
}

void TestReturnFilePassword::storedForms()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(bool, matches);
    QFETCH(bool, current);
    QCOMPARE(CReturnFilePassword::matches(stored, typed), matches);
    QCOMPARE(CReturnFilePassword::isCurrentForm(stored), current);
}

void TestReturnFilePassword::savedReturnIsOwnerOnly()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("mode.r24");
    std::unique_ptr<CFamilyTaxData> family(ReturnBuilder::build("jurisdiction 14\nform 1\n"));
    QVERIFY(family);
    auto mode = [&path] {
        struct stat st{};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
    };
    const mode_t oldMask = umask(0);
    const int first = family->saveToFile(path);
    const int firstMode = mode();
    // saved again over a file that all could read
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                    | QFileDevice::ReadOther);
    const int second = family->saveToFile(path);
    umask(oldMask);
    QCOMPARE(first, 0);
    QCOMPARE(firstMode, 0600);
    QCOMPARE(second, 0);
    QCOMPARE(mode(), 0600);
}

QTEST_GUILESS_MAIN(TestReturnFilePassword)
#include "tst_returnfilepassword.moc"
