#pragma once
// The boxes the pre-filing confirmations show. The walk itself knows no
// widgets; the return window hands it a prompter that shows the warning
// boxes and message dialogs of the base library and the question box.
#include <QSize>
#include <QString>

class CPrefilingPrompter
{
public:
    // A message dialog: up to four lines (index 0 is line 1); a line with a
    // target is a link showing its text, a line marked link shows its text as
    // a link to itself. size: empty to keep the dialog's own size.
    struct Dialog
    {
        struct Line
        {
            QString text;
            bool link = false;
            QString target;
        };
        QString title;
        Line lines[4];
        QSize size;
    };

    virtual ~CPrefilingPrompter();
    // A warning box under title; true to go on.
    virtual bool warning(const QString &title, const QString &text) = 0;
    // A message dialog; true when accepted (go on).
    virtual bool messageDialog(const Dialog &dialog) = 0;
    // A Yes/No question with No as the default; true for Yes.
    virtual bool question(const QString &title, const QString &text) = 0;
};
