#include "CDialogPrefilingPrompter.h"

#include <QMessageBox>
#include "CMessageHook.h"
#include "CYesNoContinueDlg.h"

bool CDialogPrefilingPrompter::warning(const QString &title, const QString &text)
{
    return CYesNoContinueDlg::warnYesNoMsg(m_parent, title, text);
}

bool CDialogPrefilingPrompter::messageDialog(const Dialog &d)
{
    CYesNoContinueDlg dlg(d.title, m_parent);
    for (int i = 0; i < 4; ++i) {
        const Dialog::Line &l = d.lines[i];
        if (l.text.isEmpty())
            continue;
        if (!l.target.isEmpty())
            dlg.setLinkMsg(i + 1, l.text, l.target);
        else
            dlg.setMsg(i + 1, l.text, l.link);
    }
    if (d.size.isValid())
        dlg.resize(d.size);
    return dlg.exec() == 1;
}

bool CDialogPrefilingPrompter::question(const QString &title, const QString &text)
{
    return CMessageHook::question(m_parent, title, text, QMessageBox::No);
}
