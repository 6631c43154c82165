/*
 * Keeps return windows in a stacked widget whose index 0 is a plain start page, so windows begin
 * at index 1 and the number open is the widget count less one. presentAReturn adds a window and
 * shows it, and removeReturnWindow takes it out again. The limit of two is checked only in
 * canOpenMoreReturn, which callers ask before presenting.
 */
#include "TestReturnHost.h"
#include "CMessageHook.h"
#include "Form_Return.h"
#include <QFileInfo>
#include <QMenu>
#include <QStackedWidget>

TestReturnHost::TestReturnHost() : m_stack(new QStackedWidget(this)), m_commands(this)
{
    m_stack->addWidget(new QWidget(m_stack)); // the start page
    setCentralWidget(m_stack);
    resize(1200, 800);
}

TestReturnHost::~TestReturnHost()
{
    // The windows hold a pointer to this host, so they are deleted while its members still exist;
    // left to the base class, they would go after those members. removeWidget does not delete,
    // hence the explicit delete.
    while (m_stack->count() > 1) {
        QWidget *w = m_stack->widget(1);
        m_stack->removeWidget(w);
        delete w;
    }
}

void TestReturnHost::setupContextMenu(int kind, QMenu *menu)
{
    m_menuKinds << kind;
    menu->addAction(QStringLiteral("kind %1").arg(kind));
}

int TestReturnHost::openCount() const
{
    return m_stack->count() - 1;
}

bool TestReturnHost::canOpenMoreReturn()
{
    if (openCount() < 2)
        return true;
    CMessageHook::information(this, QStringLiteral("Corvella"), QStringLiteral("Two returns are open already."));
    return false;
}

Form_Return *TestReturnHost::presentAReturn(QFileInfo *file, CFamilyTaxData *family)
{
    auto *w = new Form_Return(file, family, this, m_stack, ++m_windowNumber, -1, 10);
    m_stack->addWidget(w);
    m_stack->setCurrentWidget(w);
    return w;
}

Form_Return *TestReturnHost::currentReturn()
{
    return qobject_cast<Form_Return *>(m_stack->currentWidget());
}

Form_Return *TestReturnHost::findReturnByPath(const QString &path)
{
    // canonicalFilePath resolves links and relative parts, so two spellings of one file match. It
    // is empty for a file that does not exist, and then nothing is found.
    const QString wanted = QFileInfo(path).canonicalFilePath();
    for (int i = 1; i < m_stack->count(); ++i) {
        auto *w = qobject_cast<Form_Return *>(m_stack->widget(i));
        if (!w || !w->hasFileToSave())
            continue;
        QString own;
        w->getFilepath(own);
        if (!wanted.isEmpty() && QFileInfo(own).canonicalFilePath() == wanted)
            return w;
    }
    return nullptr;
}

void TestReturnHost::bringToFront(Form_Return *window)
{
    m_stack->setCurrentWidget(window);
}

void TestReturnHost::removeReturnWindow(Form_Return *window)
{
    m_stack->removeWidget(window);
    // Deleted later, because the call may come from the window's own code.
    window->deleteLater();
    m_stack->setCurrentIndex(m_stack->count() > 1 ? 1 : 0);
}

void TestReturnHost::syncWndTitleAndStatus()
{
    Form_Return *w = currentReturn();
    setWindowTitle(w ? w->getTitle() : QStringLiteral("Corvella 2024"));
}
