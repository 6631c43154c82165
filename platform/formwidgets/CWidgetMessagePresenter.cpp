/*
 * Turns the presenter calls into Qt's static modal dialogs. Button values pass between the two
 * button enums by plain integer conversion, which the assertions below make sound. The two calls
 * that return text write their output argument only when the user confirms.
 */
#include "CWidgetMessagePresenter.h"
#include "CMessageHook.h"
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

// question() casts its buttons and its result without a lookup table, so the values must agree; a
// mismatch stops the build here.
static_assert(int(CMessageHook::NoButton) == int(QMessageBox::NoButton));
static_assert(int(CMessageHook::Ok) == int(QMessageBox::Ok));
static_assert(int(CMessageHook::Yes) == int(QMessageBox::Yes));
static_assert(int(CMessageHook::No) == int(QMessageBox::No));
static_assert(int(CMessageHook::Cancel) == int(QMessageBox::Cancel));

void CWidgetMessagePresenter::information(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox::information(parent, title, text);
}

int CWidgetMessagePresenter::question(QWidget *parent, const QString &title, const QString &text, int buttons,
                                      int defaultButton)
{
    return QMessageBox::question(parent, title, text, QMessageBox::StandardButtons(buttons),
                                 QMessageBox::StandardButton(defaultButton));
}

bool CWidgetMessagePresenter::inputText(QWidget *parent, const QString &title, const QString &label,
                                        QString &inout, bool password)
{
    bool ok = false;
    // A password prompt starts empty, so the value passed in is not put into the box; other
    // prompts start with it for editing.
    const QString s = QInputDialog::getText(parent, title, label, password ? QLineEdit::Password : QLineEdit::Normal,
                                            password ? QString() : inout, &ok);
    // Cancel leaves inout as the caller passed it. An empty text confirmed with OK still counts as
    // an answer.
    if (ok)
        inout = s;
    return ok;
}

bool CWidgetMessagePresenter::chooseFolder(QWidget *parent, const QString &title, const QString &start,
                                           QString &chosen)
{
    // An empty path is how Qt reports a cancelled chooser.
    const QString dir = QFileDialog::getExistingDirectory(parent, title, start, QFileDialog::ShowDirsOnly);
    if (dir.isEmpty())
        return false;
    chosen = dir;
    return true;
}
