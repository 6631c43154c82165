#pragma once
// Every message box, question and input prompt of the system goes through here.
// Interactive mode shows real dialogs; scripted mode (tests) answers from a
// queue and records what was shown; batch mode answers every question with its
// default and never blocks. Showing a real dialog is left to the presenter
// the widget library installs when it is loaded; a process without widgets
// (the batch mode) has none and answers every box with its default.
#include <QString>
#include <QList>

class CMessagePresenter;
class QWidget;

class CMessageHook
{
public:
    enum Mode { Interactive, Scripted, Batch };
    enum Kind { Information, Question, Input, Custom };
    // Buttons of a question, the values of QMessageBox::StandardButton, so a
    // widget's buttons and these mix freely.
    enum Button : int {
        NoButton = 0x00000000,
        Ok = 0x00000400,
        Yes = 0x00004000,
        No = 0x00010000,
        Cancel = 0x00400000
    };

    struct Shown
    {
        Kind kind;
        QString title;
        QString text;
        int answer; // the button pressed (a Button value), or 1/0 for input
    };

    static void setMode(Mode m);
    static Mode mode();

    // The dialogs of interactive mode; nullptr (none installed) answers like
    // batch mode without the standard-error line.
    static void setPresenter(CMessagePresenter *presenter);
    static CMessagePresenter *presenter();

    static void information(QWidget *parent, const QString &title, const QString &text);
    // True for Yes or Ok.
    static bool question(QWidget *parent, const QString &title, const QString &text, int defaultButton = Yes);
    // buttons: an or of Button values; returns the one pressed.
    static int questionButtons(QWidget *parent, const QString &title, const QString &text, int buttons,
                               int defaultButton);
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
        if (interactive())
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
        if (interactive()) {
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
    // Interactive mode with a presenter installed: real dialogs are shown.
    static bool interactive();
    static int takeAnswer(int defaultAnswer);
    static int record(Kind kind, const QString &title, const QString &text, int answer);
    static bool scriptedInput(const QString &title, const QString &text, QString &inout);
};
