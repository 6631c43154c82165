/*
 * Declares the presenter that overrides the message, question, text and folder calls with widget
 * dialogs; it adds no fields of its own.
 */
#pragma once
// The real boxes, prompts and folder chooser behind CMessageHook's
// interactive mode.
#include "CMessagePresenter.h"

class CWidgetMessagePresenter : public CMessagePresenter
{
public:
    void information(QWidget *parent, const QString &title, const QString &text) override;
    int question(QWidget *parent, const QString &title, const QString &text, int buttons,
                 int defaultButton) override;
    // inout is both the starting text and the result.
    bool inputText(QWidget *parent, const QString &title, const QString &label, QString &inout,
                   bool password) override;
    bool chooseFolder(QWidget *parent, const QString &title, const QString &start, QString &chosen) override;
};
