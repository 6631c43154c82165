#include <QtTest>
#include <QTemporaryDir>
#include "TemplateUtil.h"

Q_DECLARE_METATYPE(FilingParamMap)

class TestTemplateUtil : public QObject
{
    Q_OBJECT
private slots:
    void fillsText_data()
    {
        QTest::addColumn<QString>("tmpl");
        QTest::addColumn<FilingParamMap>("params");
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("rc");
        QTest::addColumn<QString>("expected");

        const FilingParamMap base{{"sin", "046454286"}, {"givenname", "Anne"}, {"empty", ""}};

        QTest::newRow("present key") << "<a>$$(sin)</a>\r\n<b/>\r\n" << base << 0 << 0
                                     << "<a>046454286</a>\r\n<b/>\r\n";
        QTest::newRow("optional present") << "<x>\r\n<g>$$(givenname0)</g>\r\n</x>" << base << 0 << 0
                                          << "<x>\r\n<g>Anne</g>\r\n</x>";
        QTest::newRow("optional missing drops line")
            << "<x>\r\n<c>$$(accesscode0)</c>\r\n<s>$$(sin)</s>\r\n</x>\r\n" << base << 0 << 0
            << "<x>\r\n<s>046454286</s>\r\n</x>\r\n";
        QTest::newRow("optional missing on last line without line end")
            << "<x>\r\n<c>$$(accesscode0)</c>" << base << 0 << 0 << "<x>\r\n";
        QTest::newRow("optional missing drops whole line with other keys")
            << "<s>$$(sin)</s><c>$$(accesscode0)</c>\r\nend\r\n" << base << 0 << 0 << "end\r\n";
        QTest::newRow("optional empty keeps line") << "<e>$$(empty0)</e>\r\n" << base << 0 << 0
                                                   << "<e></e>\r\n";
        QTest::newRow("block markers kept by a blank")
            << "<b>$$(esigned_needed0)\r\n<i>$$(esigned0)</i>\r\n</b>$$(esigned_needed0)\r\n"
            << FilingParamMap{{"esigned_needed", " "}, {"esigned", "1"}} << 0 << 0
            << "<b> \r\n<i>1</i>\r\n</b> \r\n";
        QTest::newRow("block markers missing drop block")
            << "a\r\n<b>$$(esigned_needed0)\r\n<i>$$(esigned0)</i>\r\n</b>$$(esigned_needed0)\r\nz\r\n"
            << FilingParamMap{} << 0 << 0 << "a\r\nz\r\n";
        QTest::newRow("repeated key") << "$$(sin)-$$(sin)\r\n$$(sin)" << base << 0 << 0
                                      << "046454286-046454286\r\n046454286";
        QTest::newRow("value with placeholder not expanded")
            << "<v>$$(v)</v>\r\n" << FilingParamMap{{"v", "$$(sin)"}, {"sin", "1"}} << 64 << 0
            << "<v>$$(sin)</v>\r\n";
        QTest::newRow("missing non-optional key fails")
            << "<a>$$(sin)</a>\r\n<b>$$(nothere)</b>\r\n" << base << 0 << int(TEMPLATE_ERR_MISSING_KEY) << "";
        QTest::newRow("unclosed placeholder kept") << "cost $$(5\r\n" << base << 0 << 0 << "cost $$(5\r\n";
        QTest::newRow("lone LF and CR kept") << "a\nb\r\r\nc" << base << 0 << 0 << "a\nb\r\r\nc";
        QTest::newRow("values escaped by default")
            << "<n>$$(name)</n>\r\n" << FilingParamMap{{"name", "Smith & <Sons> \"'"}} << 0 << 0
            << "<n>Smith &amp; &lt;Sons&gt; &quot;&apos;</n>\r\n";
        QTest::newRow("flag 1 escapes too") << "<n>$$(name)</n>" << FilingParamMap{{"name", "A&B"}} << 1 << 0
                                            << "<n>A&amp;B</n>";
        QTest::newRow("flag 64 inserts XML as given")
            << "<t>$$(mailing_address_block0)</t>\r\n"
            << FilingParamMap{{"mailing_address_block", "<c>O&amp;B</c>"}} << 64 << 0
            << "<t><c>O&amp;B</c></t>\r\n";
        QTest::newRow("tag name from key") << "<$$(tagstage) xmlns=\"u\">\r\n"
                                           << FilingParamMap{{"tagstage", "StageNOA"}} << 0 << 0
                                           << "<StageNOA xmlns=\"u\">\r\n";
        QTest::newRow("non-ASCII value") << "<n>$$(n)</n>" << FilingParamMap{{"n", "Hélène Ōe"}} << 0 << 0
                                         << "<n>Hélène Ōe</n>";
    }

    void fillsText()
    {
        QFETCH(QString, tmpl);
        QFETCH(FilingParamMap, params);
        QFETCH(int, flags);
        QFETCH(int, rc);
        QFETCH(QString, expected);

        QString out = QStringLiteral("kept|");
        QCOMPARE(processTemplateText(tmpl, params, out, flags), rc);
        QCOMPARE(out, QStringLiteral("kept|") + expected);
    }

    void reportsMissingKeyName()
    {
        std::string missing;
        QString out;
        QCOMPARE(processTemplateText("$$(a0)\r\n$$(b)$$(c)", {}, out, 0, &missing), int(TEMPLATE_ERR_MISSING_KEY));
        QCOMPARE(missing, std::string("b"));
        QVERIFY(out.isEmpty());
    }

    // The file forms keep the template's bytes and line ends and write UTF-8;
    // a failure leaves the output as it was (append) or empty (in-string).
    void fillsFiles()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("part.xmt");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("\xEF\xBB\xBF<r>\r\n<n>$$(name)</n>\r\n<o>$$(opt0)</o>\r\n</r>");
        f.close();

        const FilingParamMap params{{"name", "Zoë"}};
        std::string s = "stale";
        QCOMPARE(processTemplatePartInString(path, params, s, 64), 0);
        QCOMPARE(s, std::string("<r>\r\n<n>Zo\xC3\xAB</n>\r\n</r>"));

        CString c("head\r\n");
        QCOMPARE(processTemplatePart(path, params, c, 1), 0);
        QCOMPARE(QString(c), QString::fromUtf8("head\r\n<r>\r\n<n>Zoë</n>\r\n</r>"));

        std::string appended = "x";
        QCOMPARE(processTemplatePart(path, params, appended), 0);
        QCOMPARE(appended, std::string("x<r>\r\n<n>Zo\xC3\xAB</n>\r\n</r>"));

        s = "stale";
        QCOMPARE(processTemplatePartInString(path, {}, s), int(TEMPLATE_ERR_MISSING_KEY));
        QVERIFY(s.empty());
        QCOMPARE(processTemplatePart(path, {}, c), int(TEMPLATE_ERR_MISSING_KEY));
        QCOMPARE(QString(c), QString::fromUtf8("head\r\n<r>\r\n<n>Zoë</n>\r\n</r>"));

        s = "stale";
        QCOMPARE(processTemplatePartInString(dir.filePath("none.xmt"), params, s), int(TEMPLATE_ERR_READ));
        QVERIFY(s.empty());
        QCOMPARE(processTemplatePart(":/no/such/resource.xmt", params, c), int(TEMPLATE_ERR_READ));
        QCOMPARE(QString(c), QString::fromUtf8("head\r\n<r>\r\n<n>Zoë</n>\r\n</r>"));
    }
};

QTEST_GUILESS_MAIN(TestTemplateUtil)
#include "tst_templateutil.moc"
