/*
 * Reads one person's notice from XML and stores it in the database, with an HTML file when a T1
 * notice is present and a short message otherwise. parseXMLData must run first, since
 * saveToSqliteDB depends on the m_hasT1Notice and m_summary it sets. The save masks the account
 * number in the document, finds or creates the taxpayer's id, has the document converted over
 * HTTPS where needed and writes the row. The conversion host is shared by all objects and guarded
 * by a mutex.
 */
#include "NOATaxDataOnePerson.h"
#include "DateUtil.h"
#include "QWebClient.h"
#include "TddStorage.h"
#include <QCoreApplication>
#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QMutex>
#include <QSaveFile>
#include <QTextStream>
#include <QThread>
#include <exception>

namespace {
QMutex s_hostMutex;
QString s_conversionHost = QStringLiteral("noa.corvella.ca");

// The busy cursor is a GUI object: from a worker thread it is set and
// restored on the GUI thread.
void onGuiThread(void (*fn)())
{
    // Without a GUI application there is no cursor to change, so nothing is done. From a worker
    // thread the call is queued and not waited for; setBusy and restoreCursor still run in the
    // order they were posted.
    QCoreApplication *app = QCoreApplication::instance();
    if (!qobject_cast<QGuiApplication *>(app))
        return;
    if (QThread::currentThread() == app->thread())
        fn();
    else
        QMetaObject::invokeMethod(app, fn, Qt::QueuedConnection);
}
void setBusy() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
void restoreCursor() { QGuiApplication::restoreOverrideCursor(); }
} // namespace

NOATaxDataOnePerson::NOATaxDataOnePerson(const CString &resourceFolder, const CString &noaFolder, int taxYear)
    : m_noaFolder(noaFolder), m_resourceFolder(resourceFolder), m_taxYear(taxYear)
{
}

NOATaxDataOnePerson::~NOATaxDataOnePerson() = default;

void NOATaxDataOnePerson::setConversionHost(const QString &host)
{
    QMutexLocker lock(&s_hostMutex);
    s_conversionHost = host;
}

QString NOATaxDataOnePerson::conversionHost()
{
    QMutexLocker lock(&s_hostMutex);
    return s_conversionHost;
}

int NOATaxDataOnePerson::parseXMLData(const TiXmlElement *item)
{
    const TiXmlElement *id = getFirstChildElement(item, "IndividualTaxpayerIdentifier");
    if (!id)
        return -1;
    m_identifier = getElementStringText(id).toStdString();
    for (const TiXmlElement *e = getFirstChildElement(item, "AssessmentSummaryText"); e;
         e = e->NextSiblingElement()) {
        // The language is compared without case, so "EN" matches but "en-CA" does not; if several
        // match, the last one wins.
        const char *lang = e->Attribute("xml:lang");
        if (lang && QString::fromUtf8(lang).compare(QLatin1String("en"), Qt::CaseInsensitive) == 0)
            m_summary = getElementStringText(e).toStdString();
    }
    m_hasT1Notice = getFirstChildElement(item, "T1Notice") != nullptr;
    return 0;
}

CString NOATaxDataOnePerson::maskedSIN(const std::string &sin)
{
    const QString s = QString::fromStdString(sin);
    // For 123456789 this gives xxxxx6789; five characters or fewer leave just xxxxx.
    return QStringLiteral("xxxxx") + s.mid(5);
}

CString NOATaxDataOnePerson::summaryMessage(const CString &sin, const std::string &summary)
{
    if (summary.empty())
        return QStringLiteral("For tax payer (S.I.N. %1), no message presents.").arg(sin);
    // Both values go into one arg call, so a %1 inside the summary text is not replaced.
    return QStringLiteral("For tax payer (S.I.N. %1), %2.").arg(sin, QString::fromStdString(summary));
}

CString NOATaxDataOnePerson::htmlFilePath(const std::string &sin, int uid) const
{
    // The uid keeps names apart when two S.I.N.s have the same masked form; a later notice for the
    // same taxpayer reuses the name.
    return QStringLiteral("%1/noa2024_%2_%3.html").arg(m_noaFolder, maskedSIN(sin)).arg(uid);
}

int NOATaxDataOnePerson::saveToSqliteDB(QSqlDatabase *db, QFile *log, const std::string &sin, std::string &document)
{
    try {
        const CString time = getXMLDateTimeString(false);
        const CString masked = maskedSIN(sin);
        const std::string tag = "MaskedAccountNumber";
        const size_t first = document.find(tag, 1);
        if (first != std::string::npos) {
            const size_t second = document.find(tag, first + 1);
            // The number runs from just past the first tag to six characters before the second
            // name, the length of a closing tag's start with a prefix such as ns1:. With the names
            // at 5 and 34, from is 5 + 19 + 1 = 25 and the end is 28, so three characters are
            // replaced.
            const size_t from = first + tag.size() + 1;
            // Sizes are unsigned: testing second >= 6 first keeps the subtraction from wrapping
            // round.
            if (second != std::string::npos && second >= 6 && second - 6 >= from)
                document.replace(from, second - 6 - from, masked.toLatin1().toStdString());
        }
        CString name;
        int uid = locateIDForSIN(db, sin.c_str(), name);
        if (uid == 0)
            uid = saveSINReturnID(db, sin.c_str());
        if (uid == 0) {
            // never a row under an unknown taxpayer
            tddLog(log, "failed to save into db\n");
            return 0;
        }
        const QByteArray t = time.toUtf8();
        int r = 0;
        if (m_hasT1Notice) {
            const CString path = htmlFilePath(sin, uid);
            const int x = toHtmlFileXslt2(path, time, document);
            // The row is written with the path whether or not the conversion worked; x goes only
            // to the log.
            r = updateNOADataForSIN(db, uid, t.constData(), document.c_str(), path.toUtf8().constData(), m_taxYear);
            tddLog(log, "xslt=%d save into db=%d\n", x, r);
        } else {
            const CString message = summaryMessage(masked, m_summary);
            r = updateNOADataForSIN(db, uid, t.constData(), document.c_str(), message.toUtf8().constData(),
                                    m_taxYear);
            tddLog(log, "save into db=%d\n", r);
        }
        return r;
    } catch (const std::exception &) {
        tddLog(log, "failed to save into db\n");
        return -1;
    }
}

int NOATaxDataOnePerson::toHtmlFileXslt2(const CString &htmlPath, const CString &time, const std::string &document)
{
    onGuiThread(setBusy);
    QWebClient client(QStringLiteral("https://") + conversionHost() + QStringLiteral("/expnoaserv/ExpNOAServ"),
                      true);
    client.addQueryItem(QStringLiteral("noaxml"), QString::fromStdString(document));
    client.addQueryItem(QStringLiteral("testtime"), time);
    client.addQueryItem(QStringLiteral("taxyear"), QStringLiteral("2024"));
    client.addQueryItem(QStringLiteral("xsltType"), QStringLiteral("t1noa_2023"));
    QString reply;
    // Becomes 0 only after a successful commit; a failed post, open or commit leaves 1.
    int result = 1;
    if (client.post(reply)) {
        // a failed conversion never empties the file of an earlier notice
        QSaveFile out(htmlPath);
        if (out.open(QIODevice::WriteOnly | QIODevice::Text)) {
            QTextStream s(&out);
            s << reply;
            // QTextStream buffers its text, so what is not flushed here would be missing from the
            // committed file.
            s.flush();
            if (out.commit())
                result = 0;
        }
    }
    onGuiThread(restoreCursor);
    return result;
}
