#pragma once
// Every message box, question and input prompt of the system goes through here.
// Interactive mode shows real dialogs; scripted mode (tests) answers from a
// queue and records what was shown; batch mode answers every question with its
// default and never blocks.
#include <QMessageBox>
#include <QString>
#include <QList>

class QWidget;

class CMessageHook
{
public:
    enum Mode { Interactive, Scripted, Batch };
    enum Kind { Information, Question, Input, Custom };

    struct Shown
    {
        Kind kind;
        QString title;
        QString text;
        int answer; // the button pressed (QMessageBox::StandardButton), or 1/0 for input
    };

    static void setMode(Mode m);
    static Mode mode();

    static void information(QWidget *parent, const QString &title, const QString &text);
    // True for Yes or Ok.
    static bool question(QWidget *parent, const QString &title, const QString &text,
                         QMessageBox::StandardButton defaultButton = QMessageBox::Yes);
    static QMessageBox::StandardButton questionButtons(QWidget *parent, const QString &title, const QString &text,
                                                       QMessageBox::StandardButtons buttons,
                                                       QMessageBox::StandardButton defaultButton);
    // Asks for one text; false when cancelled. password: echo as dots.
    static bool inputText(QWidget *parent, const QString &title, const QString &label, QString &inout,
                          bool password = false);

    // The platform's folder chooser (folders only), starting at start; false
    // when cancelled. Scripted mode takes the next pushed input as the folder.
    static bool chooseFolder(QWidget *parent, const QString &title, const QString &start, QString &chosen);

    // For dialogs of their own (warnings with a link, yes/no/continue): in
    // interactive mode run() is called and its result returned; otherwise the
    // next scripted answer, or defaultAnswer, is taken and recorded.
    template <typename Run>
    static int custom(const QString &title, const QString &text, int defaultAnswer, Run run)
    {
        if (mode() == Interactive)
            return record(Custom, title, text, run());
        return record(Custom, title, text, takeAnswer(defaultAnswer));
    }

    // For input dialogs of their own (a prompt with a password echo, several
    // message lines): in interactive mode run(inout) is called and its result
    // returned; otherwise the next scripted input is taken exactly as
    // inputText takes it (none queued: cancelled). The typed text is never
    // recorded.
    template <typename Run>
    static bool customInput(const QString &title, const QString &text, QString &inout, Run run)
    {
        if (mode() == Interactive) {
            const bool ok = run(inout);
            record(Input, title, text, ok ? 1 : 0);
            return ok;
        }
        return scriptedInput(title, text, inout);
    }

    // Scripted mode: answers are taken in order; with none queued the default is used.
    static void pushAnswer(int button);
    static void pushInput(const QString &text, bool accepted = true);
    static void clearScript();
    static QList<Shown> shown();
    static QString lastText();
    static void clearShown();

private:
    static int takeAnswer(int defaultAnswer);
    static int record(Kind kind, const QString &title, const QString &text, int answer);
    static bool scriptedInput(const QString &title, const QString &text, QString &inout);
};
