// The return window as a user meets it, driven through the real main window
// offscreen: opening a typical coupled return file through the Open command's
// path until the window shows and its first page has painted, and an edit of
// an amount on the T1 followed by the recalculation and the refresh of what
// is shown.
//
//   QT_QPA_PLATFORM=offscreen taskset -c 0 build-rel/bin/bench_openreturn
#include "BaseTaxPage.h"
#include "CMessageHook.h"
#include "CT1AppConfig.h"
#include "Form_Return.h"
#include "MainWindow.h"
#include "MainWindowReturnHost.h"
#include "ScrollTaxForm.h"
#include "TabWndApp.h"
#include "support/ReturnBuilder.h"
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <memory>

namespace {

// A coupled return with its usual forms and a dozen slips.
const char *const kTypicalReturn = R"(jurisdiction 14
form 1 id=101
set firstName "Marie"
set lastName "Roy"
set maritalStatus 1
form 6 id=102
form 150 id=103 shared=201
form 167 id=104
form 125 id=105
set ownerName "Marie Roy"
form 12 id=106
slip 1 id=110
set employerName "Acme"
set box14 52000
set box16 3000
set box18 900
set box22 9000
slip 1 id=111
set employerName "Bolt"
set box14 8000
set box22 1200
slip 8 id=112 shared=212
set payerName "Bank"
set box11 800
slip 8 id=113
set payerName "Trust"
set box11 150
slip 2 id=114
set payerName "Pension Plan"
set box16 4000
slip 9 id=115
slip 24 id=116
set amtB 2500
person spouse
jurisdiction 14
form 1 id=200
set firstName "Luc"
set lastName "Roy"
set maritalStatus 1
form 150 id=201 shared=103
form 167 id=202
slip 1 id=210
set employerName "Cargo"
set box14 61000
set box16 3400
set box22 11000
slip 1 id=211
set box14 4000
slip 8 id=212 shared=112
set payerName "Bank"
set box11 800
slip 2 id=213
set box16 1200
)";

struct Fixture
{
    QTemporaryDir dir;
    QString path;
    QObject *painted = nullptr;
    bool sawPaint = false;
};
Fixture *g_fixture = nullptr;

MainWindow *window()
{
    return MainWindow::getInstance();
}

Form_Return *shownReturn()
{
    return qobject_cast<Form_Return *>(window()->currentReturnWindow());
}

BaseTaxPage *shownPage(Form_Return *w)
{
    auto *scroll = w ? qobject_cast<ScrollTaxForm *>(w->tabWidget()->currentWidget()) : nullptr;
    return scroll ? qobject_cast<BaseTaxPage *>(scroll->getCtntWgt()) : nullptr;
}

// Notes a paint of the shown page or of anything on it.
class PaintWatch : public QObject
{
public:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && g_fixture->painted && o->isWidgetType()) {
            auto *target = static_cast<QWidget *>(g_fixture->painted);
            auto *w = static_cast<QWidget *>(o);
            if (w == target || target->isAncestorOf(w))
                g_fixture->sawPaint = true;
        }
        return false;
    }
};

// Runs the event loop until the shown page has painted; false when it never does.
bool waitForPaint(QWidget *page)
{
    g_fixture->painted = page;
    g_fixture->sawPaint = false;
    QElapsedTimer t;
    t.start();
    while (!g_fixture->sawPaint && t.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    g_fixture->painted = nullptr;
    return g_fixture->sawPaint;
}

void closeReturn()
{
    window()->actionCloseReturn();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void BM_OpenReturn(benchmark::State &state)
{
    for (auto _ : state) {
        window()->openReturnFile(g_fixture->path);
        Form_Return *w = shownReturn();
        if (!w || !waitForPaint(shownPage(w))) {
            state.SkipWithError("the return window did not show its first page");
            break;
        }
        state.PauseTiming();
        closeReturn();
        state.ResumeTiming();
    }
}

// An amount typed into the T1's "Tax paid by instalments" and left with
// Return: stored, recalculated, the tree, page and status refreshed and the
// page painted again.
void BM_EditAmount(benchmark::State &state)
{
    window()->openReturnFile(g_fixture->path);
    Form_Return *w = shownReturn();
    BaseTaxPage *page = shownPage(w);
    auto *edit = page ? qobject_cast<QLineEdit *>(page->editorFor(QStringLiteral("instalmentsPaid"))) : nullptr;
    if (!edit) {
        state.SkipWithError("no T1 amount editor");
        return;
    }
    auto *scroll = qobject_cast<ScrollTaxForm *>(w->tabWidget()->currentWidget());
    scroll->ensureWidgetVisible(edit);
    edit->setFocus();
    waitForPaint(page);
    int i = 0;
    for (auto _ : state) {
        edit->selectAll();
        QTest::keyClicks(edit, (++i % 2) ? QStringLiteral("1250") : QStringLiteral("2500"));
        QTest::keyClick(edit, Qt::Key_Return);
        if (!waitForPaint(page)) {
            state.SkipWithError("the page was not painted again");
            break;
        }
    }
    // The edits are not kept: the next run starts from the same file.
    CMessageHook::pushAnswer(QMessageBox::No);
    closeReturn();
}

BENCHMARK(BM_OpenReturn)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_EditAmount)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings, the database and logs of the run stay in a folder of its own.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());

    TabWndApp *app = TabWndApp::initMainApp(argc, argv);
    // No dialog blocks; a question takes its default unless an answer is queued.
    CMessageHook::setMode(CMessageHook::Scripted);
    if (app->initApp() != 0) {
        std::fprintf(stderr, "the application did not start\n");
        return 1;
    }
    app->getConfig().CorvellaWebServer = "127.0.0.1:1";
    app->getConfig().SaveBackup = 0;
    QApplication::setQuitOnLastWindowClosed(false);
    MainWindowReturnHost::install(window());
    app->setMainWidget(window());
    window()->resize(1440, 900);
    window()->show();
    if (!QTest::qWaitForWindowExposed(window()))
        return 1;

    auto fixture = std::make_unique<Fixture>();
    g_fixture = fixture.get();
    fixture->path = fixture->dir.filePath(QStringLiteral("roy.r24"));
    QString error;
    if (ReturnBuilder::writeFile(QString::fromLatin1(kTypicalReturn), fixture->path, &error) != 0) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    PaintWatch watch;
    app->installEventFilter(&watch);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    app->removeEventFilter(&watch);
    g_fixture = nullptr;
    delete MainWindow::existingInstance();
    delete app;
    return 0;
}
