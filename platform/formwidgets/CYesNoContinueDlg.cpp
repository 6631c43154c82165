/*
 * Builds a warning dialog with four label lines and Yes and No buttons, and runs it through
 * CMessageHook::custom. The setters fill a label and, beside it, a plain copy in m_recorded, from
 * which messageText() makes the text handed to the hook. Lines must therefore be set before
 * exec(). The static warnYesNoMsg asks the hook first and builds a dialog only inside the
 * callback.
 */
#include "CYesNoContinueDlg.h"
#include "CMessageHook.h"
#include <QMessageBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {
// Both parts are escaped, so a target such as a?x=1&y=2 or a text containing < cannot break the
// markup.
QString linkHtml(const QString &text, const QString &target)
{
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(target.toHtmlEscaped(), text.toHtmlEscaped());
}
}

CYesNoContinueDlg::CYesNoContinueDlg(const QString &title, QWidget *parent)
    : BaseDialog(title.isEmpty() ? defaultTitle() : title, parent)
{
    setObjectName(QStringLiteral("CYesNoContinueDlg"));
    auto *outer = new QVBoxLayout(this);
    auto *body = new QHBoxLayout;
    auto *icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(40, 40));
    icon->setAlignment(Qt::AlignTop);
    body->addWidget(icon);
    auto *text = new QVBoxLayout;
    // Line n lives at index n - 1 and its label is named lblMsgn. The labels start hidden, so
    // unset lines show nothing.
    for (int i = 0; i < 4; ++i) {
        m_lines[i] = new QLabel(this);
        m_lines[i]->setObjectName(QStringLiteral("lblMsg%1").arg(i + 1));
        m_lines[i]->setWordWrap(true);
        m_lines[i]->setTextFormat(Qt::PlainText);
        m_lines[i]->setOpenExternalLinks(true);
        m_lines[i]->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse);
        m_lines[i]->setVisible(false);
        text->addWidget(m_lines[i]);
    }
    text->addStretch(1);
    body->addLayout(text, 1);
    outer->addLayout(body, 1);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No, this);
    m_buttons->button(QDialogButtonBox::Yes)->setDefault(true);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    outer->addWidget(m_buttons);
    setMinimumWidth(420);
    afterCreateUI();
}

void CYesNoContinueDlg::setMsg(int line, const QString &text, bool link)
{
    // A line outside 1 to 4 is ignored, which keeps the array index within 0 to 3.
    if (line < 1 || line > 4)
        return;
    QLabel *l = m_lines[line - 1];
    if (link) {
        l->setTextFormat(Qt::RichText);
        l->setText(linkHtml(text, text));
    } else {
        // An earlier call may have made this line a link, so the format is set back; otherwise the
        // text could be read as markup.
        l->setTextFormat(Qt::PlainText);
        l->setText(text);
    }
    l->setVisible(!text.isEmpty());
    // The unescaped text is kept, so the hook gets plain words and not the HTML of a link.
    m_recorded[line - 1] = text;
}

void CYesNoContinueDlg::setLinkMsg(int line, const QString &linkText, const QString &target)
{
    if (line < 1 || line > 4)
        return;
    QLabel *l = m_lines[line - 1];
    l->setTextFormat(Qt::RichText);
    l->setText(linkHtml(linkText.isEmpty() ? target : linkText, target));
    l->setVisible(true);
    // Text "Help" with target "T" is recorded as "Help T"; an empty text, or one equal to the
    // target, is recorded as "T" alone.
    m_recorded[line - 1] = linkText.isEmpty() || linkText == target ? target : linkText + QLatin1Char(' ') + target;
}

QString CYesNoContinueDlg::lineText(int line) const
{
    return line >= 1 && line <= 4 ? m_recorded[line - 1] : QString();
}

QString CYesNoContinueDlg::messageText() const
{
    QStringList parts;
    for (const QString &s : m_recorded)
        if (!s.isEmpty())
            parts << s;
    return parts.join(QLatin1Char('\n'));
}

int CYesNoContinueDlg::exec()
{
    // The lambda names QDialog::exec explicitly, since a plain exec() would come back to this
    // override and recurse.
    const int r = CMessageHook::custom(windowTitle(), messageText(), QDialog::Accepted, [this] { return QDialog::exec(); });
    // The hook may answer without running the dialog, so the result is set here to keep result()
    // equal to the returned value.
    setResult(r);
    return r;
}

bool CYesNoContinueDlg::warnYesNoMsg(QWidget *parent, const QString &title, const QString &text)
{
    const QString t = title.isEmpty() ? defaultTitle() : title;
    // Answers here are QMessageBox values, unlike those of the member exec(), which are 1 and 0.
    const int answer = CMessageHook::custom(t, text, QMessageBox::Yes, [&] {
        CYesNoContinueDlg dlg(t, parent);
        dlg.setMsg(1, text);
        // Calls the base exec directly because this question is already inside the hook;
        // dlg.exec() would enter it a second time.
        return dlg.QDialog::exec() == QDialog::Accepted ? QMessageBox::Yes : QMessageBox::No;
    });
    return answer == QMessageBox::Yes;
}

bool CYesNoContinueDlg::warnYesNoMsg(QWidget *parent, const QString &text)
{
    return warnYesNoMsg(parent, defaultTitle(), text);
}
