// The CRA filing reply parsers over small reply fixtures (tests/data/filing/
// replies): accepted flag, result code, confirmation, codes, the message shown
// to the user and what each parser writes to the result file.
#include <QBuffer>
#include <QFile>
#include <QtTest>

#include "CraFilingReplies.h"
#include "SoapFilingResult.h"
#include "StructT1013SoapResult.h"
#include "XmlUtil.h"

namespace {
// CORVELLA_TEST_DATA must name the test data folder. A file that cannot be opened yields a text
// that is not XML, so a row expecting a parsed reply fails on its values.
std::string fixture(const QString &name)
{
    QFile f(qEnvironmentVariable("CORVELLA_TEST_DATA") + QStringLiteral("/filing/replies/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("(missing fixture)");
}
} // namespace

// The table test sends each fixture through one of the parsers and compares the return code, the
// fields of the result and the bytes written. The other tests cover what the table does not: the
// indicator and the 184 check of EFILE, and the T1013 and PAD parsers, which fill another result
// type.
class TestCraFilingReplies : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The rc column is what the parser returns, apart from the result code it stores. Zero means
    // the reply could be read, not that the filing was accepted: the rejections have rc 0 too. The
    // log column is the exact text written to the device; EFILE adds one line feed to the message,
    // NETFILE and T1135 add two.
    void replies_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("parser");
        QTest::addColumn<int>("rc");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("resultCode");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QString>("codes");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("log");

        // Only the first message text of the confirmation, then the link.
        const QString acceptedLink = "Accepted.<br/><a href='https://x.ca/a'>See</a><br/>";
        QTest::newRow("EFILE accepted with a link")
            << "efile_accepted_link.xml" << "efile" << 0 << true << "0" << "TN1" << "" << acceptedLink
            << acceptedLink + "\n";
        // The texts of a rejection go to the message alone, each closed by its own "<br/>"; the
        // codes stay empty.
        QTest::newRow("EFILE rejection, two texts")
            << "efile_rejection_two.xml" << "efile" << 0 << false << "5" << "" << ""
            << "First.<br/>Second.<br/>" << "First.<br/>Second.<br/>\n";
        // The messages are joined by "<br/>" with none after the last, unlike the rejection texts
        // above.
        const QString processing = "Problem.<br/><br/>Error code: (E77)<br/><br/>Error Message:<br/>M1<br/>M2";
        // The bare code E77 is kept in the codes, while the message carries it inside a sentence
        // for the user.
        QTest::newRow("EFILE processing error, one code, two messages")
            << "efile_processing.xml" << "efile" << 0 << false << "3" << "" << "E77" << processing
            << processing + "\n";
        // 184...: the rejection is passed over, only the processing error read.
        QTest::newRow("EFILE result 184 reads only the processing error")
            << "efile_184.xml" << "efile" << 0 << false << "1841" << "" << "184" << "<br/>Error code: (184)<br/>"
            << "<br/>Error code: (184)<br/>\n";
        // Without a fault text the parser supplies a fixed sentence, so neither the user nor the
        // file is left with nothing.
        QTest::newRow("EFILE fault without faultstring")
            << "efile_fault_nostring.xml" << "efile" << 190 << false << "-100" << "" << ""
            << "XML fault error, no details." << "XML fault error, no details.\n";
        // The reply was understood, so rc is 0 although nothing was accepted.
        QTest::newRow("EFILE system not operational")
            << "efile_eolresponse.xml" << "efile" << 0 << false << "77" << "" << ""
            << "132 means EFile system is not operational at this time."
            << "132 means EFile system is not operational at this time.\n";
        QTest::newRow("EFILE neither response nor fault")
            << "efile_none.xml" << "efile" << 111 << false << "-1" << "" << ""
            << "Efile error, no response, nor fault error" << "Efile error, no response, nor fault error\n";
        QTest::newRow("EFILE not well-formed, nothing logged")
            << "not_xml.xml" << "efile" << 113 << false << "-1" << "" << "response error" << "" << "";

        // Result code 2 and error code 1234 run together.
        QTest::newRow("NETFILE processing error")
            << "netfile_processing.xml" << "netfile" << 0 << false << "-100" << "" << "21234"
            << "<br/>Error code: (1234)<br/>" << "<br/>Error code: (1234)<br/>\n\n";
        // The result code stays at -100 in all NETFILE, T1135 and terms rows; for a caller, what
        // the service answered is in the codes, here "9".
        QTest::newRow("NETFILE without return response or fault")
            << "netfile_noresponse.xml" << "netfile" << 0 << false << "-100" << "" << "9"
            << "Error: no T1 return response and Fault" << "Error: no T1 return response and Fault\n\n";
        // The message is shown as HTML, so markup in a fault text has to be escaped before it is
        // stored.
        QTest::newRow("NETFILE fault text escaped")
            << "netfile_fault.xml" << "netfile" << 0 << false << "-100" << "" << "" << "Bad &lt;input&gt;"
            << "Bad &lt;input&gt;\n\n";
        // Elements are matched with their prefix, so the same names under another prefix count as
        // absent. The message equals that of the reply without a response, but the codes are empty
        // instead of "9".
        QTest::newRow("NETFILE other prefixes hold nothing")
            << "netfile_otherprefix.xml" << "netfile" << 0 << false << "-100" << "" << ""
            << "Error: no T1 return response and Fault" << "Error: no T1 return response and Fault\n\n";
        // Unlike the EFILE parser, this one also writes "response error" to the file, and it
        // returns 1 instead of 113.
        QTest::newRow("NETFILE not well-formed")
            << "not_xml.xml" << "netfile" << 1 << false << "-100" << "" << "response error" << ""
            << "response error\n\n";
        // The accepted text keeps U+2019; an "&" of the reply is escaped for the HTML view.
        QTest::newRow("T1135 accepted, CR LF text")
            << "t1135_accepted_quote.xml" << "t1135" << 0 << true << "-100" << "C-55" << "0"
            << QString::fromUtf8("It\xe2\x80\x99s received.\r\nA &amp; B\r\n")
            << QString::fromUtf8("It\xe2\x80\x99s received.\r\nA &amp; B\r\n\n\n");
        // U+2019 becomes "'" (escaped); the markup of the text and the quotes of
        // the link stay text; the hyperlink element adds an empty text and a
        // "<br/>" of its own to the message run.
        const QString markup = "It&#39;s &lt;b&gt;late&lt;/b&gt;<br/><br/>"
                               "<br/><a href='javascript:x(&#39;1&#39;)'>a&#39;b</a><br/>";
        QTest::newRow("T1135 rejection, escaped")
            << "t1135_rejection_markup.xml" << "t1135" << 0 << false << "-100" << "" << "2" << markup
            << markup + "\n\n";

        // The terms rows expect an empty log because their parser is given no device to write to.
        QTest::newRow("terms without a link")
            << "terms_nolink.xml" << "terms" << 0 << true << "-100" << "" << "" << "Agree.\r\n" << "";
        // The result type has no fields for a link, so its text is stored as the confirmation and
        // its address in the codes. The message gains a second CR LF.
        QTest::newRow("terms with a link")
            << "terms_link.xml" << "terms" << 0 << true << "-100" << "Terms" << "https://cra.example/t"
            << "Agree.\r\n\r\n" << "";
        // Missing terms and a reply that is not XML give the same outcome, so a caller cannot tell
        // them apart.
        QTest::newRow("terms missing")
            << "terms_missing.xml" << "terms" << -1 << false << "-100" << "" << "unknown response error" << "" << "";
        QTest::newRow("terms not well-formed")
            << "not_xml.xml" << "terms" << -1 << false << "-100" << "" << "unknown response error" << "" << "";
    }

    void replies()
    {
        QFETCH(QString, file);
        QFETCH(QString, parser);
        QFETCH(int, rc);
        QFETCH(bool, accepted);
        QFETCH(QString, resultCode);
        QFETCH(QString, confirmation);
        QFETCH(QString, codes);
        QFETCH(QString, message);
        QFETCH(QString, log);

        const std::string reply = fixture(file);
        // The buffer takes the place of the result file and has to be open for writing before a
        // parser gets it.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        int got = 0;
        // The result is created with the number of its kind: 1 for a T1 return, 101 for a T1135
        // and 0 for the terms. The same 1 or 101 is passed to the parser below and must agree with
        // it.
        SoapFilingResult r(parser == "efile" || parser == "netfile" ? 1 : parser == "t1135" ? 101 : 0);
        if (parser == "efile")
            got = CraFilingReplies::parseEOLSoapResponseResult(&buffer, reply, 1, &r);
        else if (parser == "netfile")
            got = CraFilingReplies::parseNetfileSoapResponseResult(&buffer, 1, reply, &r);
        else if (parser == "t1135")
            got = CraFilingReplies::parseNetfileSoapResponseResult(&buffer, 101, reply, &r);
        else
            got = CraFilingReplies::parseNetfileTermSoapResponseResult(reply, &r);
        // The return code is compared first, because a failed QCOMPARE leaves the test and a wrong
        // code explains wrong fields.
        QCOMPARE(got, rc);
        QCOMPARE(r.m_bAccepted, accepted);
        QCOMPARE(QString(r.m_strResultCode), resultCode);
        QCOMPARE(QString(r.m_strConfirmation), confirmation);
        QCOMPARE(QString(r.m_strCodes), codes);
        QCOMPARE(QString(r.m_strMessage), message);
        QCOMPARE(QString::fromUtf8(buffer.data()), log);
    }

    void efileCvIndicator()
    {
        SoapFilingResult r(1);
        // A null device is allowed and means that nothing is written.
        QCOMPARE(CraFilingReplies::parseEOLSoapResponseResult(nullptr, fixture("efile_accepted_link.xml"), 1, &r), 0);
        QCOMPARE(QString(r.m_strCvIndicator), QStringLiteral("Y"));
        QVERIFY(!r.isError184());
        // The code is set by hand to show that a longer code starting with 184 counts as well, not
        // only 184 itself.
        r.m_strResultCode = "18407";
        QVERIFY(r.isError184());
    }

    // Two batch-level codes and one form-level code: three codes, each
    // followed by one blank in the response text.
    void t1013Codes()
    {
        TiXmlDocument doc;
        QVERIFY(parseXmlText(doc, fixture("t1013_codes.xml")));
        StructT1013SoapResult r;
        // This parser takes a parsed element instead of text. The element belongs to the document,
        // which must outlive the call.
        QCOMPARE(CraFilingReplies::parseT1013SoapResponseResult(nullptr, nullptr, doc.FirstChildElement(), &r), 0);
        // The number of forms comes from the reply and is not the number of codes: two forms,
        // three codes.
        QCOMPARE(r.m_iReceivedFormsCount, 2);
        QCOMPARE(QString(r.m_strConfirmationNumber), QStringLiteral("K9"));
        QCOMPARE(QString(r.m_strResponse), QStringLiteral("response codes: 100 101 200 "));
        // The list keeps the order of the response text, batch codes before the form code.
        QCOMPARE(QStringList(r.m_codeList.begin(), r.m_codeList.end()),
                 QStringList({"100", "101", "200"}));
    }

    // A confirmation and a rejection: the confirmation number stays, the
    // codes and messages are the rejection's.
    void padConfirmationAndRejection()
    {
        TiXmlDocument doc;
        QVERIFY(parseXmlText(doc, fixture("pad_confirm_reject.xml")));
        StructT1013SoapResult r;
        QCOMPARE(CraFilingReplies::parseT183PADSoapResponseResult(nullptr, nullptr, doc.FirstChildElement(), &r), 0);
        QCOMPARE(QString(r.m_strConfirmationNumber), QStringLiteral("P-1"));
        QCOMPARE(QStringList(r.m_codeList.begin(), r.m_codeList.end()), QStringList({"E1", "E2"}));
        // Each message ends with a line feed, the last one too, where the T1013 parser lists its
        // codes separated by blanks.
        QCOMPARE(QString(r.m_strResponse), QStringLiteral("bad one\nbad two\n"));
    }
};

QTEST_GUILESS_MAIN(TestCraFilingReplies)
#include "tst_crafilingreplies.moc"
