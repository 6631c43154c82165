#include "ReturnValidationCommand.h"

#include <QListWidget>
#include <QScrollArea>
#include <QTabWidget>

#include "CDialogPrefilingPrompter.h"
#include "CFamilyTaxData.h"
#include "CMessageHook.h"
#include "CValidateRecords.h"
#include "DlgValidationMsgs.h"
#include "FamilyValidator.h"
#include "TabWndApp.h"

namespace {
// What the findings dialog shows, as the message hook records it: each tab's
// title, then its lines.
QString dialogText(DlgValidationMsgs &dlg)
{
    QString out;
    auto *tabs = dlg.findChild<QTabWidget *>(QStringLiteral("tabPeople"));
    for (int t = 0; tabs && t < tabs->count(); ++t) {
        out += QStringLiteral("[tab] ") + tabs->tabText(t) + QLatin1Char('\n');
        auto *scroll = qobject_cast<QScrollArea *>(tabs->widget(t));
        auto *list = scroll ? qobject_cast<QListWidget *>(scroll->widget()) : nullptr;
        for (int i = 0; list && i < list->count(); ++i)
            out += list->item(i)->text() + QLatin1Char('\n');
    }
    return out;
}
} // namespace

QString ReturnValidationCommand::askToViewText()
{
    return QStringLiteral("This return contains validation errors. Do you want to view the validation errors?");
}

QString ReturnValidationCommand::passedText()
{
    return QStringLiteral("This tax return passes validation check, there are no errors found.\n\nDo you want to view the warning message?");
}

int ReturnValidationCommand::run(CFamilyTaxData &family, QWidget *dialogParent, unsigned char purpose,
                                 bool offerWarnings, bool askFirst)
{
    FamilyValidator validator(family);
    CValidateRecords first, second;
    CString name1, name2;
    const bool coupled = family.IsCoupledReturn();
    int total = 0;
    if (!coupled) {
        total = validator.ValidateTaxReturn(purpose, first.list(), name1, false, false);
    } else {
        const bool spouseShown = family.getCurIndv() == -1;
        total = validator.ValidateTaxReturn(purpose, first.list(), name1, spouseShown, true);
        total += validator.ValidateTaxReturn(purpose, second.list(), name2, !spouseShown, false);
    }

    QWidget *mainWidget = TabWndApp::getMainWidget();
    if (total > 0) {
        if (!askFirst || TabWndApp::gAppQuestion(askToViewText(), mainWidget)) {
            DlgValidationMsgs dlg(dialogParent);
            dlg.loadValErrors(name1, first.list(), coupled, name2, second.list());
            dlg.resize(750, 650);
            CMessageHook::custom(dlg.windowTitle(), dialogText(dlg), 1, [&dlg] { return dlg.exec(); });
        }
    } else if (offerWarnings && TabWndApp::gAppQuestion(passedText(), mainWidget)) {
        int refile = 0;
        family.getFedAmountClaimed(2, refile);
        CDialogPrefilingPrompter prompter(mainWidget);
        validator.AnyMsgBeforeNetfile(prompter, 2, refile != 0);
    }
    return total;
}
