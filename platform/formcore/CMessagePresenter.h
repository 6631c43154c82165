#pragma once
// Shows the boxes and prompts of CMessageHook's interactive mode. The widget
// library installs one when it is loaded; the form objects and the batch mode
// never need one.
class QString;
class QWidget;

class CMessagePresenter
{
public:
    virtual ~CMessagePresenter();

    virtual void information(QWidget *parent, const QString &title, const QString &text) = 0;
    // buttons and the result: CMessageHook::Button values.
    virtual int question(QWidget *parent, const QString &title, const QString &text, int buttons,
                         int defaultButton) = 0;
    // False when cancelled; inout is changed only when accepted.
    virtual bool inputText(QWidget *parent, const QString &title, const QString &label, QString &inout,
                           bool password) = 0;
    virtual bool chooseFolder(QWidget *parent, const QString &title, const QString &start, QString &chosen) = 0;
};
