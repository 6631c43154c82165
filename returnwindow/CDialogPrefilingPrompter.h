#pragma once
// Shows the pre-filing confirmations over the main window: warning boxes and
// message dialogs of the base library, and the Yes/No question box, all
// through the message hook.
#include "CPrefilingPrompter.h"

class QWidget;

class CDialogPrefilingPrompter : public CPrefilingPrompter
{
public:
    explicit CDialogPrefilingPrompter(QWidget *parent) : m_parent(parent) {}
    bool warning(const QString &title, const QString &text) override;
    bool messageDialog(const Dialog &dialog) override;
    bool question(const QString &title, const QString &text) override;

private:
    QWidget *m_parent;
};
