#include "CMessageHook.h"
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMutex>
#include <QQueue>

namespace {
struct HookState
{
    QMutex lock;
    CMessageHook::Mode mode = CMessageHook::Interactive;
    QQueue<int> answers;
    QQueue<QPair<QString, bool>> inputs;
    QList<CMessageHook::Shown> shown;
};
HookState &state()
{
    static HookState s;
    return s;
}
}

void CMessageHook::setMode(Mode m)
{
    QMutexLocker l(&state().lock);
    state().mode = m;
}

CMessageHook::Mode CMessageHook::mode()
{
    QMutexLocker l(&state().lock);
    return state().mode;
}

int CMessageHook::takeAnswer(int defaultAnswer)
{
    QMutexLocker l(&state().lock);
    if (state().mode == Scripted && !state().answers.isEmpty())
        return state().answers.dequeue();
    return defaultAnswer;
}

int CMessageHook::record(Kind kind, const QString &title, const QString &text, int answer)
{
    QMutexLocker l(&state().lock);
    if (state().mode != Interactive)
        state().shown.append(Shown{kind, title, text, answer});
    if (state().mode == Batch)
        qInfo().noquote() << "message:" << title << "-" << text;
    return answer;
}

void CMessageHook::information(QWidget *parent, const QString &title, const QString &text)
{
    if (mode() == Interactive) {
        QMessageBox::information(parent, title, text);
        return;
    }
    record(Information, title, text, takeAnswer(QMessageBox::Ok));
}

bool CMessageHook::question(QWidget *parent, const QString &title, const QString &text,
                            QMessageBox::StandardButton defaultButton)
{
    const int b = questionButtons(parent, title, text, QMessageBox::Yes | QMessageBox::No, defaultButton);
    return b == QMessageBox::Yes || b == QMessageBox::Ok;
}

QMessageBox::StandardButton CMessageHook::questionButtons(QWidget *parent, const QString &title,
                                                          const QString &text,
                                                          QMessageBox::StandardButtons buttons,
                                                          QMessageBox::StandardButton defaultButton)
{
    if (mode() == Interactive)
        return QMessageBox::question(parent, title, text, buttons, defaultButton);
    return QMessageBox::StandardButton(record(Question, title, text, takeAnswer(defaultButton)));
}

bool CMessageHook::inputText(QWidget *parent, const QString &title, const QString &label, QString &inout,
                             bool password)
{
    if (mode() == Interactive) {
        bool ok = false;
        const QString s = QInputDialog::getText(parent, title, label,
                                                password ? QLineEdit::Password : QLineEdit::Normal,
                                                password ? QString() : inout, &ok);
        if (ok)
            inout = s;
        return ok;
    }
    return scriptedInput(title, label, inout);
}

bool CMessageHook::scriptedInput(const QString &title, const QString &text, QString &inout)
{
    QString typed;
    bool accepted = false;
    {
        QMutexLocker l(&state().lock);
        if (state().mode == Scripted && !state().inputs.isEmpty()) {
            const auto in = state().inputs.dequeue();
            typed = in.first;
            accepted = in.second;
        }
    }
    record(Input, title, text, accepted ? 1 : 0);
    if (accepted)
        inout = typed;
    return accepted;
}

bool CMessageHook::chooseFolder(QWidget *parent, const QString &title, const QString &start, QString &chosen)
{
    if (mode() == Interactive) {
        const QString dir = QFileDialog::getExistingDirectory(parent, title, start, QFileDialog::ShowDirsOnly);
        if (dir.isEmpty())
            return false;
        chosen = dir;
        return true;
    }
    QString text;
    bool accepted = false;
    {
        QMutexLocker l(&state().lock);
        if (state().mode == Scripted && !state().inputs.isEmpty()) {
            const auto in = state().inputs.dequeue();
            text = in.first;
            accepted = in.second && !in.first.isEmpty();
        }
    }
    record(Input, title, start, accepted ? 1 : 0);
    if (accepted)
        chosen = text;
    return accepted;
}

void CMessageHook::pushAnswer(int button)
{
    QMutexLocker l(&state().lock);
    state().answers.enqueue(button);
}

void CMessageHook::pushInput(const QString &text, bool accepted)
{
    QMutexLocker l(&state().lock);
    state().inputs.enqueue(qMakePair(text, accepted));
}

void CMessageHook::clearScript()
{
    QMutexLocker l(&state().lock);
    state().answers.clear();
    state().inputs.clear();
}

QList<CMessageHook::Shown> CMessageHook::shown()
{
    QMutexLocker l(&state().lock);
    return state().shown;
}

QString CMessageHook::lastText()
{
    QMutexLocker l(&state().lock);
    return state().shown.isEmpty() ? QString() : state().shown.last().text;
}

void CMessageHook::clearShown()
{
    QMutexLocker l(&state().lock);
    state().shown.clear();
}
