// The CRA filing envelopes: the payload cut out of the return's XML, the
// optional lines of the templates, every key value escaped, and the
// envelope read back as XML with the statement's namespace.
#include <QtTest>

#include "CraFilingEnvelopes.h"
#include "CraXmlNamespaces.h"
#include "XmlUtil.h"

namespace {
// The t1135 prefix is used here without being declared, so the declaration has to come from the
// envelope around it. The text holds no line breaks, so the tests can look for it in the request
// byte for byte.
const std::string kStatement = "<t1135:ForeignIncomeVerificationStatement><t1135:SoftwareID>097M</t1135:SoftwareID>"
                               "</t1135:ForeignIncomeVerificationStatement>";

// These keys are enough for a NETFILE request: cutPayload expects 0 with them alone, so the access
// code and the names may be absent. Each call returns a fresh map, and a test may add or erase
// keys without touching the others.
FilingParamMap netfileKeys()
{
    FilingParamMap m;
    m["sin"] = "046454286";
    m["bod"] = "1980-05-17";
    m["agreement"] = "1";
    m["firsttime"] = "N";
    m["origip"] = "0.0.0.0";
    return m;
}
} // namespace

// Each test hands keys and XML text to the static builders and looks at the returned code and
// text; no service is involved. QtTest pairs a slot with the slot of the same name ending in _data
// and runs it once for each row.
class TestCraFilingEnvelopes : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The payload column counts only where found is true; in the other rows it is left empty and
    // not compared.
    void cutPayload_data()
    {
        QTest::addColumn<bool>("isT1");
        QTest::addColumn<QString>("xml");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("payload");
        // The cut runs from the "<" of the start tag to the ">" of the end tag, so the CR LF after
        // the end tag goes as well as the declaration.
        QTest::newRow("declaration dropped")
            << false << "<?xml version=\"1.0\"?>\r\n" + QString::fromStdString(kStatement) + "\r\n" << true
            << QString::fromStdString(kStatement);
        // The start tag must be found without its closing ">", since attributes may stand before
        // it. They stay in the payload.
        QTest::newRow("start tag with attributes")
            << false << "<t1135:ForeignIncomeVerificationStatement a=\"1\">x</t1135:ForeignIncomeVerificationStatement>"
            << true << "<t1135:ForeignIncomeVerificationStatement a=\"1\">x</t1135:ForeignIncomeVerificationStatement>";
        QTest::newRow("two T1 returns: the first start to the first end")
            << true << "<a><t1:T1Return>1</t1:T1Return><t1:T1Return>2</t1:T1Return></a>" << true
            << "<t1:T1Return>1</t1:T1Return>";
        // Both tags are present, but the only end tag lies before the start tag. The end has to be
        // searched for after the start, or the length of the cut would be negative.
        QTest::newRow("end before start")
            << true << "</t1:T1Return><t1:T1Return>1" << false << "";
        QTest::newRow("no end") << false << "<t1135:ForeignIncomeVerificationStatement>" << false << "";
        // The flag alone decides which element is looked for; the XML is not searched for the
        // other kind.
        QTest::newRow("a T1 return is no T1135 statement") << false << "<t1:T1Return>1</t1:T1Return>" << false << "";
    }
    void cutPayload()
    {
        QFETCH(bool, isT1);
        QFETCH(QString, xml);
        QFETCH(bool, found);
        QFETCH(QString, payload);
        std::string cut;
        // The cut text is compared only after a hit, so its content after a miss is not laid down
        // here.
        QCOMPARE(CraFilingEnvelopes::cutPayload(isT1, xml.toStdString(), cut), found);
        if (found)
            QCOMPARE(QString::fromStdString(cut), payload);
        // The same XML goes through the whole builder, which has to turn a missing payload into
        // -1. The keys are complete, so the payload alone decides the outcome.
        FilingParamMap keys = netfileKeys();
        // The old text shows that a failed build empties the output. For the row with no end tag,
        // "old" must become empty and the code -1, so a caller cannot post a leftover request.
        std::string request = "old";
        QCOMPARE(CraFilingEnvelopes::GetNetfileRequest(isT1, keys, xml.toStdString(), request), found ? 0 : -1);
        QCOMPARE(request.empty(), !found);
    }

    // The T1135 statement in the NETFILE envelope, read back: the statement's
    // prefix is declared as the namespace the statement is written for, and
    // every value is escaped once.
    void netfileEnvelopeForT1135()
    {
        FilingParamMap keys = netfileKeys();
        // The three values hold the characters that matter in XML: angle brackets, an ampersand
        // and an apostrophe.
        keys["accesscode"] = "AB<12>";
        keys["givenname"] = "Ann & Bo";
        keys["familyname"] = "O'Neil";
        std::string request;
        // The XML brings its own declaration. It must not travel into the envelope, because a
        // declaration is only allowed at the very start of a document.
        QCOMPARE(CraFilingEnvelopes::GetNetfileRequest(false, keys, "<?xml version=\"1.0\"?>\r\n" + kStatement, request), 0);
        const QString text = QString::fromStdString(request);
        QVERIFY(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<soapenv:Envelope"));
        // The payload has no line break of its own at the end, so the end tag of the form follows
        // it directly.
        QVERIFY(text.contains("<t1rq:TaxReturnForm>\r\n" + QString::fromStdString(kStatement) + "</t1rq:TaxReturnForm>\r\n"));
        // One pass of escaping turns "AB<12>" into "AB&lt;12&gt;"; a second pass would give
        // "AB&amp;lt;12&amp;gt;" and fail here.
        QVERIFY(text.contains("<t1rq:NetfileAccessCode>AB&lt;12&gt;</t1rq:NetfileAccessCode>\r\n"));
        QVERIFY(text.contains("<comm:GivenName>Ann &amp; Bo</comm:GivenName>\r\n"));
        // No key is set for these two elements. Their lines must vanish completely, not stay
        // behind as empty elements.
        QVERIFY(!text.contains("t1rq:SecondName"));
        QVERIFY(!text.contains("comm:TestCaseIdentifier"));
        QVERIFY(text.endsWith("</t1rq:FileReturnRequest></soapenv:Body></soapenv:Envelope>"));
        QCOMPARE(text.count("<?xml"), 1);

        TiXmlDocument doc;
        QVERIFY(parseXmlText(doc, request));
        const TiXmlElement *req = doc.FirstChildElement()->FirstChildElement("soapenv:Body")
                                      ->FirstChildElement("t1rq:FileReturnRequest");
        QVERIFY(req);
        // TinyXML does not resolve namespaces, so a prefix declaration is read like an ordinary
        // attribute, under its full name.
        QCOMPARE(QString::fromUtf8(req->Attribute("xmlns:t1135")), QString::fromLatin1(CraXmlNamespaces::kT1135));
        QCOMPARE(QString::fromUtf8(req->Attribute("xmlns:ccms")), QString::fromLatin1(CraXmlNamespaces::kCcms));
        // Read back through the parser, the name is the plain one again, whichever escaped form of
        // the apostrophe the envelope used.
        QCOMPARE(QString(getElementSubEleStringText(req, "comm:FamilyName")), QStringLiteral("O'Neil"));
        // No key supplies the tax year, so 2024 comes from the code under test. When the year
        // changes there, it must change here too.
        QCOMPARE(QString(getElementSubEleStringText(req, "tp:TaxYear")), QStringLiteral("2024"));
        QCOMPARE(QString(getElementSubEleStringText(req, "comm:OriginatingIP")), QStringLiteral("0.0.0.0"));
    }

    // A missing key that is not optional builds nothing.
    void missingKeyBuildsNothing()
    {
        FilingParamMap keys = netfileKeys();
        keys.erase("sin");
        std::string request;
        // The statement itself is complete, so -1 can only come from the key that was erased.
        QCOMPARE(CraFilingEnvelopes::GetNetfileRequest(false, keys, kStatement, request), -1);
        QVERIFY(request.empty());
    }

    // The marker pairs keep their blocks only when asked for; the
    // representative line is always left out.
    void efileBlocks_data()
    {
        QTest::addColumn<bool>("esigned");
        QTest::newRow("no signature block") << false;
        QTest::newRow("signature block") << true;
    }
    void efileBlocks()
    {
        QFETCH(bool, esigned);
        FilingParamMap keys;
        // The values do not matter to this test, so every key gets "1"; what counts is that none
        // of them is missing.
        for (const char *k : {"efilerID", "efpasd", "dcn", "ENOAFlag", "precntctcode", "postcntctcode", "firsttime", "origip"})
            keys[k] = "1";
        if (esigned) {
            // The value is a single blank, and the text expected below has one blank between the
            // start tag and its CR LF.
            keys["esigned_needed"] = " ";
            keys["esigned"] = "Y";
            keys["esigndate"] = "2025-04-01";
            keys["esigntime"] = "101500";
        }
        std::string request;
        QCOMPARE(CraFilingEnvelopes::GetEfileRequest(true, keys, "<t1:T1Return>x</t1:T1Return>", request), 0);
        const QString text = QString::fromStdString(request);
        // Comparing with the flag checks both directions: the block is there when asked for and
        // absent otherwise.
        QCOMPARE(text.contains("<ef:T183ElectronicSignatureData> \r\n"), esigned);
        QCOMPARE(text.contains("<ef:T183ElectronicSignatureDate>2025-04-01</ef:T183ElectronicSignatureDate>\r\n"), esigned);
        QVERIFY(!text.contains("RC71"));
        QVERIFY(!text.contains("RepresentativeID"));
        TiXmlDocument doc;
        // Parsed in both rows, because a block removed only in part, such as a start tag without
        // its end tag, would leave XML that cannot be read.
        QVERIFY(parseXmlText(doc, request));
    }

    void termsRequest()
    {
        std::string plain, refile;
        QCOMPARE(CraFilingEnvelopes::GetTermsRequest(false, plain), 0);
        QCOMPARE(CraFilingEnvelopes::GetTermsRequest(true, refile), 0);
        // The "<t1rq:" belongs to the text looked for: the name of the refile element ends with
        // the name of the plain one, so the bare name would match both.
        QVERIFY(QString::fromStdString(plain).contains("<t1rq:TermsAndConditionsRequest/>\r\n"));
        QVERIFY(QString::fromStdString(refile).contains("<t1rq:RefileTermsAndConditionsRequest/>\r\n"));
        TiXmlDocument doc;
        QVERIFY(parseXmlText(doc, plain));
    }

    // T1013 and PAD: the payload follows the first part with no separator;
    // the password is escaped.
    void t1013AndPad()
    {
        FilingParamMap keys;
        // This key is spelled efilerid, while the EFILE request takes efilerID.
        keys["efilerid"] = "X1234";
        keys["password"] = "p&w";
        keys["taxyear"] = "2024";
        CString request;
        QCOMPARE(CraFilingEnvelopes::GetT1013OrT183PadRequest(true, keys, "<b/>", request), 0);
        QVERIFY(request.contains("<wsse:Password>p&amp;w</wsse:Password>"));
        QVERIFY(request.contains("<type>2024</type><file><b/></file></tris:Request>"));
        QVERIFY(request.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>"));
        TiXmlDocument doc;
        QVERIFY(parseXmlText(doc, request.toUtf8()));

        // The PAD request is built from the same map with these three keys added.
        keys["softwarecode"] = "097P";
        keys["revdate"] = "2025-03-27";
        keys["sin"] = "046454286";
        QCOMPARE(CraFilingEnvelopes::GetT1013OrT183PadRequest(false, keys, "<pad:X/>", request), 0);
        QVERIFY(request.contains("<padrq:TaxpayerSocialInsuranceNumber>046454286</padrq:TaxpayerSocialInsuranceNumber>\r\n<pad:X/></padrq:PadCreateRequest>"));
        QVERIFY(parseXmlText(doc, request.toUtf8()));
        keys.erase("sin");
        QVERIFY(CraFilingEnvelopes::GetT1013OrT183PadRequest(false, keys, "<pad:X/>", request) != 0);
        // Before this call the request held the finished PAD envelope, so being empty now shows
        // that the failure cleared it.
        QVERIFY(request.isEmpty());
    }
};

// No GUI is needed, so the test runs with a core application. The moc file is included because the
// Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestCraFilingEnvelopes)
#include "tst_crafilingenvelopes.moc"
