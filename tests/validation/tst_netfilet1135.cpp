// The T1135 statement's XML for returns built from text fixtures, compared
// byte for byte with the golden files of tests/data/netfile and read back as
// XML inside an element that declares its prefixes, as the envelope does.
#include <QtTest>
#include <memory>

#include "CFamilyTaxData.h"
#include "CT1135Statement.h"
#include "CraXmlNamespaces.h"
#include "IndividualTaxData.h"
#include "XmlUtil.h"
#include "support/FamilyHolder.h"
#include "support/ReturnBuilder.h"

namespace {
// Opened without the Text flag, so the CRLF line ends reach the comparison unchanged. A file that
// cannot be opened gives a placeholder text, which makes the comparison fail with the cause in
// view.
QByteArray readGolden(const QString &name)
{
    QFile f(qEnvironmentVariable("CORVELLA_TEST_DATA") + QStringLiteral("/netfile/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing golden file)");
}

// Lines that a row adds after this text still belong to form 101, as no other "form" line comes
// between. The names are missing here because each user sets its own.
const char *const kFiler = "form 101\n"
                           "set sin \"046 454 286\"\n"
                           "set address1 \"12 Elm Street\"\n"
                           "set address2 \"Unit 4\"\n"
                           "set city Ottawa\n"
                           "set province ON\n"
                           "set postalCode \"K1A 0B1\"\n";
} // namespace

class TestNetfileT1135 : public QObject
{
    Q_OBJECT
private slots:
    // Each row pairs a complete fixture with the golden file its statement must equal.
    void matchesGolden_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("golden");

        QTest::newRow("individual, Canadian dollars")
            << QString::fromLatin1(kFiler) + "set firstName Anne\nset lastName Roy\nset selfEmployed 0\n"
                                              "set certifierPhone 6135550101\nset certificationDate 2025-04-10\n"
            << "t1135_basic.xml";
        // Every value escaped once; an amended statement in US dollars with
        // a preparer.
        QTest::newRow("names with & and <")
            << QString::fromLatin1(kFiler)
                   + "set firstName \"Ann & <Bo>\"\nset lastName \"O'Neil > Jr\"\nset selfEmployed 1\n"
                     "set currency USD\nset amended 1\nset city \"Saint-Jean & Co <Q>\"\n"
                     "set preparerName \"Smith & Co\"\nset preparerAddress \"1 Main St\"\n"
                     "set preparerPostalCode \"M5V 2T6\"\nset preparerPhone 4165550199\n"
            << "t1135_escaped.xml";
    }

    void matchesGolden()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, golden);

        QString error;
        Family f(ReturnBuilder::build(fixture, &error));
        QVERIFY2(f, qPrintable(error));
        CString xml;
        QCOMPARE(CT1135Statement::getT1135XMLContent(*f->getTaxpayer(), xml, "097"), 0);
        const QByteArray bytes = xml.toUtf8();
        // QCOMPARE leaves the slot on a mismatch, so the full text has to be printed before it;
        // noquote keeps the XML readable and easy to compare with the golden file.
        if (bytes != readGolden(golden))
            qWarning().noquote() << bytes;
        QCOMPARE(bytes, readGolden(golden));

        // The statement uses the prefixes t1135 and ccms without being a document of its own. The
        // wrapper declares both and becomes the root, so the statement is looked up as its child.
        const std::string doc = std::string("<w xmlns:t1135=\"") + CraXmlNamespaces::kT1135
            + "\" xmlns:ccms=\"" + CraXmlNamespaces::kCcms + "\">" + bytes.toStdString() + "</w>";
        TiXmlDocument parsed;
        QVERIFY(parseXmlText(parsed, doc));
        // The name is given with its prefix because TinyXML does not resolve namespaces. A null
        // result stops the slot at the next check, before st is used.
        const TiXmlElement *st = parsed.RootElement()->FirstChildElement("t1135:ForeignIncomeVerificationStatement");
        QVERIFY(st);
        // The code passed in was "097"; the M is added by the statement writer.
        QCOMPARE(QString(getElementSubEleStringText(st, "t1135:SoftwareID")), QStringLiteral("097M"));
    }

    void appendsToCallersText()
    {
        QString error;
        Family f(ReturnBuilder::build(QString::fromLatin1(kFiler) + "set firstName A\nset lastName B\n", &error));
        QVERIFY2(f, qPrintable(error));
        CString xml("<?xml version=\"1.0\"?>\r\n");
        QCOMPARE(CT1135Statement::getT1135XMLContent(*f->getTaxpayer(), xml, "097"), 0);
        // The caller's declaration must still come first, with the statement directly after it:
        // text that was replaced, or put in front, would fail here.
        QVERIFY(xml.startsWith(QStringLiteral("<?xml version=\"1.0\"?>\r\n<t1135:ForeignIncomeVerificationStatement>\r\n"
                                              "<t1135:SoftwareID>097M</t1135:SoftwareID>\r\n"
                                              "<t1135:SoftwareRevisionDate>2025-03-27</t1135:SoftwareRevisionDate>\r\n")));
        // Nothing may follow the statement's closing tag, not even a blank line.
        QVERIFY(xml.endsWith(QStringLiteral("</t1135:CertificationDetail>\r\n"
                                            "</t1135:ForeignIncomeVerificationStatement>\r\n")));
    }

    // No single T1135 (none, or two of them): -100 and the text untouched.
    void refusesWithoutOneT1135_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::newRow("no T1135") << QStringLiteral("form 1\n");
        // Two statements are refused like none at all; the first one is not picked silently.
        QTest::newRow("two T1135") << QStringLiteral("form 101\nform 101\n");
    }

    void refusesWithoutOneT1135()
    {
        QFETCH(QString, fixture);
        QString error;
        Family f(ReturnBuilder::build(fixture, &error));
        QVERIFY2(f, qPrintable(error));
        // A known text instead of an empty one shows both an unwanted append and an unwanted
        // clearing.
        CString xml("kept");
        QCOMPARE(CT1135Statement::getT1135XMLContent(*f->getTaxpayer(), xml, "097"), -100);
        QCOMPARE(QString(xml), QStringLiteral("kept"));
    }

    // A part whose template text is missing fails with the read code and
    // appends nothing.
    void missingTemplateFails()
    {
        // The templates are looked up in this map, so leaving it empty makes each of them missing.
        FilingParamMap params;
        CString xml("kept");
        QCOMPARE(CT1135Statement::getT1135XMLPart1(xml, params, "097"), int(TEMPLATE_ERR_READ));
        // Runs on the same string as the call before, so the one check of the text below covers
        // both parts.
        QCOMPARE(CT1135Statement::getT1135XMLPartEnd(xml, params), int(TEMPLATE_ERR_READ));
        QCOMPARE(QString(xml), QStringLiteral("kept"));
    }

    // The software code is a setting: it is escaped like every other value.
    void softwareCodeEscaped()
    {
        // The template is found under "t1135part1" and its $$(swcode) is replaced. " 0&9 " is
        // trimmed to "0&9", gets its M and is escaped to "0&amp;9M". Trimming has to come before
        // the M, or the trailing blank would end up inside the code.
        FilingParamMap params{{"t1135part1", "<s>$$(swcode)</s>\r\n"}};
        CString xml;
        QCOMPARE(CT1135Statement::getT1135XMLPart1(xml, params, " 0&9 "), 0);
        QCOMPARE(QString(xml), QStringLiteral("<s>0&amp;9M</s>\r\n"));
    }
};

// Runs the slots under a QCoreApplication, so no display is needed. The moc file is included after
// the class because a class with Q_OBJECT in a .cpp file needs its generated code in the same
// unit.
QTEST_GUILESS_MAIN(TestNetfileT1135)
#include "tst_netfilet1135.moc"
