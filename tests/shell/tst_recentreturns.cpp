#include <QMessageBox>
#include <QtTest>
#include <QClipboard>
#include <QDesktopServices>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include "CMessageHook.h"
#include "MainWindow.h"
#include "PreferenceDlg.h"
#include "ReturnFileEntriesModel.h"
#include "ReturnFileEntry.h"
#include "ReturnWindowBase.h"
#include "TabWndApp.h"
#include "ViewIntroduction.h"

namespace {
struct Fixture
{
    const char *name1;
    const char *name2;
    const char *file;
    const char *time;
};

// Inserted in this order (ids 1..4); listed newest first, equal times by id.
const Fixture kRows[] = {
    {"Ann Smith", "", "smith.r24", "2025-03-01 10:00:00"},
    {"Bob Jones", "Joanne Jones", "jones.r24", "2025-03-03 09:00:00"},
    {"Carl O'Brien", "", "obrien.r24", "2025-03-02 08:00:00"},
    {"Dana White", "", "white.r24", "2025-03-02 08:00:00"},
};
}

class TestRecentReturns : public QObject
{
    Q_OBJECT
public Q_SLOTS:
    void openedUrl(const QUrl &url) { m_urls << url; }

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    void init();
    void cleanup();
    void modelAnswersItsColumnsAndRows();
    void modelAnnouncesItsChanges();
    void loadNewestFirst();
    void filter_data();
    void filter();
    void startPageFilterAndClear();
    void removeReturn();
    void openFromThePage();
    void openRefusedWithTwoReturns();
    void pageButtonsReachTheWindow();
    void containingFolderActions();

private:
    TabWndApp *app() { return TabWndApp::getMainApp(); }
    ReturnFileEntriesModel &model() { return app()->getReturnEntriesModel(); }
    ViewIntroduction *page() { return MainWindow::getInstance()->startPage(); }
    QTableView *table() { return page()->findChild<QTableView *>(QStringLiteral("tableView")); }
    QString filePath(const char *file) const { return m_dir + QLatin1Char('/') + QLatin1String(file); }
    QStringList tableNames()
    {
        QStringList names;
        for (int r = 0; r < table()->model()->rowCount(); ++r)
            names << table()->model()->index(r, 0).data().toString();
        return names;
    }
    void selectTableRow(int row)
    {
        table()->setFocus();
        table()->selectRow(row);
    }
    int retfileRows(const QString &path)
    {
        QSqlQuery q(app()->getDB());
        q.prepare(QStringLiteral("select count(*) from tb_retfile where filepath=:p"));
        q.bindValue(QStringLiteral(":p"), path);
        return q.exec() && q.next() ? q.value(0).toInt() : -1;
    }

    QString m_dir;
    QList<QUrl> m_urls;
};

void TestRecentReturns::initTestCase()
{
    CMessageHook::setMode(CMessageHook::Scripted);
    QCOMPARE(app()->initApp(), 0);
    // The latest-version query of each show goes to a closed local port.
    TabWndApp::getMainApp()->getConfig().CorvellaWebServer = "127.0.0.1:1";
    QApplication::setQuitOnLastWindowClosed(false);
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openedUrl");
    m_dir = QDir::homePath() + QStringLiteral("/Documents/returns");
    QVERIFY(QDir().mkpath(m_dir));
}

void TestRecentReturns::init()
{
    QSqlQuery q(app()->getDB());
    QVERIFY(q.exec(QStringLiteral("delete from tb_retfile")));
    for (const Fixture &f : kRows) {
        QFile file(filePath(f.file));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("return");
        file.close();
        const int id = app()->getDBManager().insertReturnFileItem(f.name1, f.name2, filePath(f.file).toUtf8().constData());
        QVERIFY(id > 0);
        q.prepare(QStringLiteral("update tb_retfile set open_time=:t where id=:id"));
        q.bindValue(QStringLiteral(":t"), QString::fromLatin1(f.time));
        q.bindValue(QStringLiteral(":id"), id);
        QVERIFY(q.exec());
    }
    CMessageHook::clearShown();
    CMessageHook::clearScript();
    m_urls.clear();
    MainWindow::getInstance()->show();
    MainWindow::getInstance()->actionShowWelcome();
    page()->findChild<QLineEdit *>(QStringLiteral("edtFilter"))->clear();
    app()->loadReturnEntriesIntoModel(QString());
}

void TestRecentReturns::cleanup()
{
    for (ReturnWindowBase *w : MainWindow::getInstance()->returnWindows())
        MainWindow::getInstance()->removeReturnWindow(w);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestRecentReturns::modelAnswersItsColumnsAndRows()
{
    ReturnFileEntriesModel m;
    m.append(new ReturnFileEntry(7, QStringLiteral("Ann Smith"), QStringLiteral("2025-03-01 10:00:00"),
                                 QStringLiteral("/r/smith.r24")));
    QCOMPARE(m.rowCount(), 1);
    QCOMPARE(m.columnCount(), 3);
    QCOMPARE(m.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Tax Payer's Name"));
    QCOMPARE(m.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Last Open Time"));
    QCOMPARE(m.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Return File Path"));
    QVERIFY(!m.headerData(3, Qt::Horizontal).isValid());
    QVERIFY(!m.headerData(0, Qt::Vertical).isValid());
    QVERIFY(!m.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());

    QCOMPARE(m.index(0, 0).data().toString(), QStringLiteral("Ann Smith"));
    QCOMPARE(m.index(0, 1).data(Qt::EditRole).toString(), QStringLiteral("2025-03-01 10:00:00"));
    QCOMPARE(m.index(0, 2).data().toString(), QStringLiteral("/r/smith.r24"));
    QVERIFY(!m.index(0, 0).data(Qt::ToolTipRole).isValid());
    QVERIFY(!m.index(1, 0).data().isValid());
    QVERIFY(!m.index(0, 3).data().isValid());

    QCOMPARE(m.getElementData(0)->getId(), 7);
    QVERIFY(!m.getElementData(1));
    QVERIFY(!m.getElementData(-1));
    QCOMPARE(m.getFilePath(0), QStringLiteral("/r/smith.r24"));
    QCOMPARE(m.getFilePath(m.index(0, 1)), QStringLiteral("/r/smith.r24"));
    QVERIFY(m.getFilePath(1).isEmpty());
    QVERIFY(m.getFilePath(QModelIndex()).isEmpty());
    QVERIFY(!m.remove(QModelIndex()));
    QVERIFY(!m.remove(model().index(0, 0))); // another model's index
    QCOMPARE(m.count(), 1);
}

void TestRecentReturns::modelAnnouncesItsChanges()
{
    ReturnFileEntriesModel m;
    QSignalSpy inserted(&m, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&m, &QAbstractItemModel::rowsRemoved);
    m.clear();
    QCOMPARE(removed.count(), 0);
    for (int i = 0; i < 3; ++i)
        m.append(new ReturnFileEntry(i, QString::number(i), QString(), QStringLiteral("/p%1").arg(i)));
    QCOMPARE(inserted.count(), 3);
    QCOMPARE(inserted.last().at(1).toInt(), 2);
    QVERIFY(m.remove(m.index(1, 0)));
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.last().at(1).toInt(), 1);
    QCOMPARE(m.getFilePath(1), QStringLiteral("/p2"));
    m.clear();
    QCOMPARE(removed.count(), 2);
    QCOMPARE(removed.last().at(1).toInt(), 0);
    QCOMPARE(removed.last().at(2).toInt(), 1);
    QCOMPARE(m.count(), 0);
}

void TestRecentReturns::loadNewestFirst()
{
    ReturnFileEntriesModel *m = app()->loadReturnEntriesIntoModel(QString());
    QCOMPARE(m, &model());
    QCOMPARE(m->count(), 4);
    const QStringList expected = {"Bob Jones & Joanne Jones", "Carl O'Brien", "Dana White", "Ann Smith"};
    for (int r = 0; r < 4; ++r)
        QCOMPARE(m->getElementData(r)->getName(), expected[r]);
    QCOMPARE(m->getElementData(0)->getTime(), QStringLiteral("2025-03-03 09:00:00"));
    QCOMPARE(m->getFilePath(0), filePath("jones.r24"));
    // reloading replaces the rows, it does not add to them
    app()->loadReturnEntriesIntoModel(QString());
    QCOMPARE(m->count(), 4);
}

void TestRecentReturns::filter_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("names");
    const QStringList all = {"Bob Jones & Joanne Jones", "Carl O'Brien", "Dana White", "Ann Smith"};
    QTest::newRow("none") << QString() << all;
    QTest::newRow("ann in name1 or name2") << "ann" << QStringList{"Bob Jones & Joanne Jones", "Ann Smith"};
    QTest::newRow("case ignored") << "ANN" << QStringList{"Bob Jones & Joanne Jones", "Ann Smith"};
    QTest::newRow("quote as text") << "o'brien" << QStringList{"Carl O'Brien"};
    QTest::newRow("no match") << "zzz" << QStringList();
    QTest::newRow("wildcard keeps its meaning") << "%" << all;
    QTest::newRow("injection attempt is text") << "' or 1=1 --" << QStringList();
}

void TestRecentReturns::filter()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, names);
    ReturnFileEntriesModel *m = app()->loadReturnEntriesIntoModel(filter);
    QStringList got;
    for (int r = 0; r < m->count(); ++r)
        got << m->getElementData(r)->getName();
    QCOMPARE(got, names);
}

void TestRecentReturns::startPageFilterAndClear()
{
    QVERIFY(QTest::qWaitForWindowExposed(MainWindow::getInstance()));
    QCOMPARE(tableNames(), (QStringList{"Bob Jones & Joanne Jones", "Carl O'Brien", "Dana White", "Ann Smith"}));
    QCOMPARE(table()->columnWidth(0), 508);
    QCOMPARE(table()->columnWidth(1), 168);
    QCOMPARE(table()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Tax Payer's Name"));

    auto *edit = page()->findChild<QLineEdit *>(QStringLiteral("edtFilter"));
    QTest::keyClicks(edit, QStringLiteral("zz"));
    QVERIFY(tableNames().isEmpty());
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("jon"));
    QCOMPARE(tableNames(), QStringList{"Bob Jones & Joanne Jones"});
    QTest::mouseClick(page()->findChild<QPushButton *>(QStringLiteral("resetFilterButton")), Qt::LeftButton);
    QVERIFY(edit->text().isEmpty());
    QCOMPARE(tableNames().size(), 4);

    // every show reloads: a row saved meanwhile appears when the page comes back
    app()->saveReturnEntry(CString("Fay Green"), CString(), CString(filePath("green.r24")));
    MainWindow::getInstance()->actionShowWelcome();
    page()->hide();
    page()->show();
    QVERIFY(tableNames().contains(QStringLiteral("Fay Green")));
}

void TestRecentReturns::removeReturn()
{
    QVERIFY(QTest::qWaitForWindowExposed(MainWindow::getInstance()));
    auto *del = page()->findChild<QPushButton *>(QStringLiteral("delButton"));

    table()->clearSelection();
    QTest::mouseClick(del, Qt::LeftButton);
    QCOMPARE(CMessageHook::shown().size(), 1);
    QCOMPARE(CMessageHook::shown().last().title, QStringLiteral("Remove Return"));
    QCOMPARE(CMessageHook::lastText(), QStringLiteral("Please choose a return file entry first."));

    selectTableRow(3); // Ann Smith
    QCOMPARE(page()->selectedRow(), 3);
    CMessageHook::pushAnswer(QMessageBox::Cancel);
    QTest::mouseClick(del, Qt::LeftButton);
    QCOMPARE(CMessageHook::shown().last().kind, CMessageHook::Question);
    QCOMPARE(CMessageHook::lastText(),
             QStringLiteral("Please confirm to remove this return file? This change is unrecoverable."));
    QCOMPARE(tableNames().size(), 4);
    QVERIFY(QFile::exists(filePath("smith.r24")));
    QCOMPARE(retfileRows(filePath("smith.r24")), 1);

    selectTableRow(3);
    CMessageHook::pushAnswer(QMessageBox::Ok);
    QTest::mouseClick(del, Qt::LeftButton);
    QCOMPARE(tableNames(), (QStringList{"Bob Jones & Joanne Jones", "Carl O'Brien", "Dana White"}));
    QVERIFY(!QFile::exists(filePath("smith.r24")));
    QCOMPARE(retfileRows(filePath("smith.r24")), 0);
    QCOMPARE(retfileRows(filePath("white.r24")), 1);

    // a file already gone still loses its rows
    QVERIFY(QFile::remove(filePath("white.r24")));
    selectTableRow(2);
    CMessageHook::pushAnswer(QMessageBox::Ok);
    QTest::mouseClick(del, Qt::LeftButton);
    QCOMPARE(retfileRows(filePath("white.r24")), 0);
    QCOMPARE(tableNames().size(), 2);
}

void TestRecentReturns::openFromThePage()
{
    QVERIFY(QTest::qWaitForWindowExposed(MainWindow::getInstance()));
    const QString opened = QStringLiteral("\"Open Return\" is not available yet.");
    auto *open = page()->findChild<QPushButton *>(QStringLiteral("openButton"));

    table()->clearSelection();
    QTest::mouseClick(open, Qt::LeftButton);
    QVERIFY(CMessageHook::shown().isEmpty());

    selectTableRow(1);
    QTest::mouseClick(open, Qt::LeftButton);
    QCOMPARE(CMessageHook::lastText(), opened);

    CMessageHook::clearShown();
    selectTableRow(0);
    QTest::keyClick(table(), Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(CMessageHook::shown().isEmpty());
    QTest::keyClick(table(), Qt::Key_Return);
    QCOMPARE(CMessageHook::lastText(), opened);

    CMessageHook::clearShown();
    const QRect cell = table()->visualRect(table()->model()->index(2, 0));
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::mouseDClick(table()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QCOMPARE(CMessageHook::shown().size(), 1);
    QCOMPARE(CMessageHook::lastText(), opened);
}

void TestRecentReturns::openRefusedWithTwoReturns()
{
    QVERIFY(QTest::qWaitForWindowExposed(MainWindow::getInstance()));
    MainWindow *w = MainWindow::getInstance();
    QVERIFY(w->addReturnWindow(new ReturnWindowBase) > 0);
    QVERIFY(w->addReturnWindow(new ReturnWindowBase) > 0);
    w->actionShowWelcome();
    CMessageHook::clearShown();
    const QRect cell = table()->visualRect(table()->model()->index(0, 0));
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::mouseDClick(table()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QCOMPARE(CMessageHook::shown().size(), 1);
    QCOMPARE(CMessageHook::lastText(), QStringLiteral("Maximum number of returns are opened already. Please click "
                                                      "'Close' button on top to close a return first!"));
    QCOMPARE(w->openReturnCount(), 2);
}

void TestRecentReturns::pageButtonsReachTheWindow()
{
    QVERIFY(QTest::qWaitForWindowExposed(MainWindow::getInstance()));
    QTest::mouseClick(page()->findChild<QPushButton *>(QStringLiteral("newButton")), Qt::LeftButton);
    QCOMPARE(CMessageHook::lastText(), QStringLiteral("\"New Return\" is not available yet."));
    QTest::mouseClick(page()->findChild<QPushButton *>(QStringLiteral("importButton")), Qt::LeftButton);
    QCOMPARE(CMessageHook::lastText(), QStringLiteral("\"Import Prior Year's Return\" is not available yet."));

    QString shownDialog;
    QTimer::singleShot(0, this, [&] {
        if (auto *dlg = qobject_cast<PreferenceDlg *>(QApplication::activeModalWidget())) {
            shownDialog = dlg->windowTitle();
            dlg->reject();
        }
    });
    QTest::mouseClick(page()->findChild<QPushButton *>(QStringLiteral("prefButton")), Qt::LeftButton);
    QCOMPARE(shownDialog, QStringLiteral("Preference"));
    QVERIFY(!page()->findChild<QPushButton *>(QStringLiteral("newButton"))->icon().isNull());
    QVERIFY(!page()->findChild<QPushButton *>(QStringLiteral("prefButton"))->icon().isNull());
}

void TestRecentReturns::containingFolderActions()
{
    QVERIFY(QTest::qWaitForWindowExposed(MainWindow::getInstance()));
    QClipboard *clip = QGuiApplication::clipboard();
    clip->setText(QStringLiteral("before"));
    table()->clearSelection();
    QVERIFY(QMetaObject::invokeMethod(page(), "gotoSelectedFolder"));
    QVERIFY(QMetaObject::invokeMethod(page(), "copySelectedFolder"));
    QVERIFY(m_urls.isEmpty());
    QCOMPARE(clip->text(), QStringLiteral("before"));

    selectTableRow(0);
    QVERIFY(QMetaObject::invokeMethod(page(), "copySelectedFolder"));
    QCOMPARE(clip->text(), m_dir);
    QVERIFY(QMetaObject::invokeMethod(page(), "gotoSelectedFolder"));
    QCOMPARE(m_urls, QList<QUrl>{QUrl::fromLocalFile(m_dir)});
    QCOMPARE(page()->contextMenuPolicy(), Qt::CustomContextMenu);
}

int main(int argc, char **argv)
{
    TabWndApp *app = TabWndApp::initMainApp(argc, argv);
    int r = 0;
    {
        TestRecentReturns t;
        r = QTest::qExec(&t, argc, argv);
    }
    delete MainWindow::existingInstance();
    delete app;
    return r;
}
#include "tst_recentreturns.moc"
