#pragma once
// The "Windows" menu entry of one open return.
#include <QAction>
#include <QPointer>

class ReturnWindowBase;

class ActionShowReturn : public QAction
{
    Q_OBJECT
public:
    ActionShowReturn(ReturnWindowBase *window, const QString &text, QObject *parent);
    ~ActionShowReturn() override;

    ReturnWindowBase *returnWindow() const { return m_window; }

private:
    QPointer<ReturnWindowBase> m_window;
};
