#include <QtTest>
#include "XmlUtil.h"
#include "MyTiXmlHandle.h"
#include "HtmlUtil.h"

namespace {
// A reply in the shape of a CRA filing answer: prefixed names, a run of
// messages, an attribute, UTF-8 text.
const char *kReply =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
    "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\">"
    "<soapenv:Body>"
    "<ns2:GetTDDNetfileResponse xmlns:ns2=\"urn:x\">"
    "<ReturnCode> 20 </ReturnCode><Ready>true</Ready><Late>N</Late><Odd>maybe</Odd>"
    "<Slips remark=\"T4 &amp; T5\"/>"
    "<t1rsp:Confirmation xmlns:t1rsp=\"urn:y\"><t1rsp:ConfirmationCode>AB12</t1rsp:ConfirmationCode>"
    "<Msg>Reçu</Msg><Msg>two</Msg><Other>three</Other></t1rsp:Confirmation>"
    "</ns2:GetTDDNetfileResponse>"
    "</soapenv:Body></soapenv:Envelope>";
}

class TestXmlUtil : public QObject
{
    Q_OBJECT
private slots:
    void escapes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("plain") << "Smith" << "Smith";
        QTest::newRow("five") << "a&b<c>d\"e'f" << "a&amp;b&lt;c&gt;d&quot;e&apos;f";
        QTest::newRow("entity text escaped again") << "&amp;" << "&amp;amp;";
        QTest::newRow("controls dropped") << QString::fromUtf8("a\x01\x1f" "b\tc\r\nd") << "ab\tc\r\nd";
        QTest::newRow("non-ASCII kept") << "Élise 😀" << "Élise 😀";
        QTest::newRow("lone surrogate dropped") << QString(QChar(0xD800)) + "x" << "x";
    }

    void escapes()
    {
        QFETCH(QString, text);
        QFETCH(QString, escaped);
        QCOMPARE(QString(convertToXMLString(text)), escaped);
        if (QByteArray(QTest::currentDataTag()) != "lone surrogate dropped") // UTF-8 cannot carry one
            QCOMPARE(QString::fromStdString(convertToXMLString(text.toStdString())), escaped);
    }

    void writers()
    {
        QCOMPARE(QString(writeXMLString("comm:City", "Trois-Rivières & <Cap>")),
                 QString("<comm:City>Trois-Rivières &amp; &lt;Cap&gt;</comm:City>"));
        QCOMPARE(QString(writeXMLString("a", "")), QString("<a></a>"));
        // The limit cuts the text, not the entities made from it.
        QCOMPARE(QString(writeXMLString("a", "AB&CD", 3)), QString("<a>AB&amp;</a>"));
        QCOMPARE(QString(writeXMLString("a", "ABCDE", 0)), QString("<a>ABCDE</a>"));
        QCOMPARE(QString(writeXMLString("a", QString::fromUtf8("x😀y"), 2)), QString("<a>x</a>"));

        CString block;
        writeXMLOpenTagString(block, "tp:TaxpayerMailingAddress");
        writeXMLString(block, "comm:AddressStreetText", "1 O'Neil St", 60);
        writeXMLCloseTagString(block, "tp:TaxpayerMailingAddress");
        QCOMPARE(QString(block), QString("<tp:TaxpayerMailingAddress><comm:AddressStreetText>1 O&apos;Neil St"
                                         "</comm:AddressStreetText></tp:TaxpayerMailingAddress>"));
        TiXmlDocument doc;
        QVERIFY(parseXmlText(doc, block.toUtf8()));
        QCOMPARE(MyTiXmlHandle(doc).FirstChildElement().FirstChildElement("comm:AddressStreetText").Text(),
                 CString("1 O'Neil St"));
    }

    void readsReply()
    {
        TiXmlDocument doc;
        QVERIFY(parseXmlText(doc, std::string(kReply)));
        const MyTiXmlHandle body = MyTiXmlHandle(doc.RootElement()).FirstChildElement("soapenv:Body");

        // Names match literally; the two-argument lookup takes the prefix and any digits.
        QVERIFY(body.FirstChildElement("GetTDDNetfileResponse").isNull());
        QVERIFY(body.FirstChildElement("GetTDDNetfileResponse", "n").isNull());
        QVERIFY(body.FirstChildElement("TDDNetfileResponse", "ns").isNull());
        const MyTiXmlHandle resp = body.FirstChildElement("GetTDDNetfileResponse", "ns");
        QVERIFY(!resp.isNull());
        QCOMPARE(resp.Name(), CString("ns2:GetTDDNetfileResponse"));
        QVERIFY(elementNameMatchesPrefixed("ns:Reply", "Reply", "ns"));
        QVERIFY(!elementNameMatchesPrefixed("nsx:Reply", "Reply", "ns"));

        TiXmlElement *r = resp.ToElement();
        QCOMPARE(getElementSubEleStringText(r, "ReturnCode"), CString(" 20 "));
        QCOMPARE(getElementSubEleStringAsInt(r, "ReturnCode"), 20);
        QCOMPARE(getElementSubEleStringAsInt(r, "Ready", -1), -1);
        QCOMPARE(getElementSubEleStringAsInt(r, "Missing", 7), 7);
        QCOMPARE(getElementSubEleStringAsBool(r, "Ready"), true);
        QCOMPARE(getElementSubEleStringAsBool(r, "Late", true), false);
        QCOMPARE(getElementSubEleStringAsBool(r, "Odd", true), true);
        QCOMPARE(getElementSubEleStringAsBool(r, "Missing"), false);
        QCOMPARE(getElementSubEleStringAttribute(r, "Slips", "remark"), CString("T4 & T5"));
        QCOMPARE(getElementSubEleStringAttribute(r, "Slips", "none"), CString());
        QCOMPARE(getElementSubEleStringAttribute(r, "NoChild", "remark"), CString());
        QCOMPARE(getElementSubEleStringText(r, "Slips"), CString());

        const MyTiXmlHandle conf = resp.FirstChildElement("t1rsp:Confirmation");
        QCOMPARE(conf.FirstChildElement("t1rsp:ConfirmationCode").Text(), CString("AB12"));
        QVERIFY(conf.FirstChildElement("ConfirmationCode").Text().isEmpty());

        // A run: the first Msg and each following sibling of any name.
        QStringList run;
        for (MyTiXmlHandle m = conf.FirstChildElement("Msg"); m; m = m.NextSiblingElement())
            run << m.Text();
        QCOMPARE(run, QStringList({QString::fromUtf8("Reçu"), "two", "three"}));
        QCOMPARE(conf.ChildElement("Msg", 1).Text(), CString("two"));
        QVERIFY(conf.ChildElement("Msg", 2).isNull());

        // Every step past a missing node stays null and empty.
        const MyTiXmlHandle lost = body.FirstChildElement("Nope").FirstChildElement("Deeper").NextSiblingElement();
        QVERIFY(lost.isNull());
        QVERIFY(lost.ToElement() == nullptr);
        QVERIFY(lost.Text().isEmpty());
        QVERIFY(lost.Attribute("x").isEmpty());
        QVERIFY(getElementSubEleStringText(nullptr, "x").isEmpty());
        QVERIFY(getFirstChildElement(nullptr, "x", "ns") == nullptr);
    }

    void rejectsMalformed()
    {
        TiXmlDocument doc;
        QVERIFY(!parseXmlText(doc, std::string("<a><b></a>")));
        QVERIFY(!parseXmlText(doc, QByteArray("not xml")));
    }

    void htmlLines_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("suppress");
        QTest::addColumn<QString>("line");
        QTest::newRow("written") << " Acme " << "" << "Employer: Acme<br>\n";
        QTest::newRow("empty") << "  " << "" << "";
        QTest::newRow("suppressed") << "0" << "0" << "";
        QTest::newRow("suppressed ignoring case") << "none" << "NONE" << "";
        QTest::newRow("suppress text differs") << "0.00" << "0.0" << "Employer: 0.00<br>\n";
        QTest::newRow("escaped") << "<b>A & B</b>" << "" << "Employer: &lt;b&gt;A &amp; B&lt;/b&gt;<br>\n";
    }

    void htmlLines()
    {
        QFETCH(QString, value);
        QFETCH(QString, suppress);
        QFETCH(QString, line);
        CString out("x");
        QCOMPARE(toHtmlOneLineItem(out, value, "Employer", suppress), line.isEmpty() ? 0 : 1);
        QCOMPARE(QString(out), "x" + line);
    }

    void htmlTable()
    {
        CString out;
        toHtmlTableStart(out);
        toHtmlOneTableRow(out, "1,234.50", "Total <Income>", "");
        toHtmlTableEnd(out);
        toHtmlNewLine(out);
        QVERIFY(out.startsWith("<table"));
        QVERIFY(out.contains("<td align='right'>1,234.50</td><td>Total &lt;Income&gt;</td><td></td>"));
        QVERIFY(out.endsWith("</table>\n<br>\n"));
    }
};

QTEST_GUILESS_MAIN(TestXmlUtil)
#include "tst_xmlutil.moc"
