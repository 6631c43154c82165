#include "CMessageHook.h"
#include "CMessagePresenter.h"
#include <QDebug>
#include <QMutex>
#include <QQueue>

namespace {
struct HookState
{
    QMutex lock;
    CMessageHook::Mode mode = CMessageHook::Interactive;
    CMessagePresenter *presenter = nullptr;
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

void CMessageHook::setPresenter(CMessagePresenter *presenter)
{
    QMutexLocker l(&state().lock);
    state().presenter = presenter;
}

CMessagePresenter *CMessageHook::presenter()
{
    QMutexLocker l(&state().lock);
    return state().presenter;
}

bool CMessageHook::interactive()
{
    QMutexLocker l(&state().lock);
    return state().mode == Interactive && state().presenter;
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
    if (interactive()) {
        presenter()->information(parent, title, text);
        return;
    }
    record(Information, title, text, takeAnswer(Ok));
}

bool CMessageHook::question(QWidget *parent, const QString &title, const QString &text, int defaultButton)
{
    const int b = questionButtons(parent, title, text, Yes | No, defaultButton);
    return b == Yes || b == Ok;
}

int CMessageHook::questionButtons(QWidget *parent, const QString &title, const QString &text, int buttons,
                                  int defaultButton)
{
    if (interactive())
        return presenter()->question(parent, title, text, buttons, defaultButton);
    return record(Question, title, text, takeAnswer(defaultButton));
}

bool CMessageHook::inputText(QWidget *parent, const QString &title, const QString &label, QString &inout,
                             bool password)
{
    if (interactive())
        return presenter()->inputText(parent, title, label, inout, password);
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
    if (interactive())
        return presenter()->chooseFolder(parent, title, start, chosen);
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
