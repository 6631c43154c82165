// Renders the main window with its start page over two recent returns. With
// CORVELLA_SCREENSHOT_DIR set (tools/screenshots.sh) the picture is saved
// there as mainwindow.png.
#include <QtTest>
#include <QSqlQuery>
#include <QHeaderView>
#include <QTableView>
#include "CMessageHook.h"
#include "MainWindow.h"
#include "TabWndApp.h"
#include "ViewIntroduction.h"

class TestMainWindowShot : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void startPageWithTwoReturns();
};

void TestMainWindowShot::initTestCase()
{
    CMessageHook::setMode(CMessageHook::Scripted);
    QCOMPARE(TabWndApp::getMainApp()->initApp(), 0);
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestMainWindowShot::startPageWithTwoReturns()
{
    TabWndApp *app = TabWndApp::getMainApp();
    const struct
    {
        const char *name1, *name2, *path, *time;
    } rows[] = {
        {"Ann Smith", "", "/home/preparer/Documents/corvella_special/2024/data/Smith_Ann.r24", "2025-03-18 14:22:05"},
        {"Bob Jones", "Joanne Jones", "/home/preparer/Documents/corvella_special/2024/data/Jones_Bob.r24",
         "2025-03-20 09:41:37"},
    };
    QSqlQuery q(app->getDB());
    for (const auto &r : rows) {
        const int id = app->getDBManager().insertReturnFileItem(r.name1, r.name2, r.path);
        QVERIFY(id > 0);
        q.prepare(QStringLiteral("update tb_retfile set open_time=:t where id=:id"));
        q.bindValue(QStringLiteral(":t"), QString::fromLatin1(r.time));
        q.bindValue(QStringLiteral(":id"), id);
        QVERIFY(q.exec());
    }

    MainWindow *w = MainWindow::getInstance();
    app->setMainWidget(w);
    w->setMinimumSize(768, 480);
    w->setGeometry(QRect(20, 60, 1270, 673));
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    auto *table = w->startPage()->findChild<QTableView *>(QStringLiteral("tableView"));
    QTRY_COMPARE(table->model()->rowCount(), 2);
    QCOMPARE(table->model()->index(0, 0).data().toString(), QStringLiteral("Bob Jones & Joanne Jones"));
    QTest::qWait(200);

    const QImage shot = w->grab().toImage();
    QCOMPARE(shot.size() / shot.devicePixelRatio(), w->size());
    // the cyan header row of the table is drawn
    const QPoint header = table->horizontalHeader()->mapTo(w, QPoint(20, table->horizontalHeader()->height() / 2));
    const QColor c = shot.pixelColor(header * shot.devicePixelRatio());
    QVERIFY2(c.green() > 200 && c.blue() > 200 && c.red() < 80, qPrintable(c.name()));

    const QByteArray dir = qgetenv("CORVELLA_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        const QString file = QString::fromLocal8Bit(dir) + QStringLiteral("/mainwindow.png");
        QVERIFY2(shot.save(file), qPrintable(file));
    }
}

int main(int argc, char **argv)
{
    TabWndApp *app = TabWndApp::initMainApp(argc, argv);
    int r = 0;
    {
        TestMainWindowShot t;
        r = QTest::qExec(&t, argc, argv);
    }
    delete MainWindow::existingInstance();
    delete app;
    return r;
}
#include "tst_mainwindowshot.moc"
