/*
 * Lays out one line edit between message labels and runs the dialog through
 * CMessageHook::customInput, which receives the title, the joined messages and a callback that
 * shows the real dialog. Messages, mode and starting text are set first, then exec() is called. An
 * accepted text is copied to m_text, and getText() reads that copy, not the edit box.
 */
#include "dlgGeneralInput.h"
#include "CMessageHook.h"
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

dlgGeneralInput::dlgGeneralInput(const QString &title, QWidget *parent) : BaseDialog(title, parent)
{
    setObjectName(QStringLiteral("dlgGeneralInput"));
    auto *lay = new QVBoxLayout(this);
    for (int i = 0; i < 4; ++i) {
        m_lines[i] = new QLabel(this);
        m_lines[i]->setObjectName(QStringLiteral("lblMsg%1").arg(i));
        m_lines[i]->setWordWrap(true);
        m_lines[i]->setTextFormat(Qt::PlainText);
        // Stays hidden until setMsg() gives it a text, so unused lines take no room in the layout.
        m_lines[i]->setVisible(false);
    }
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("edtInput"));
    lay->addWidget(m_lines[0]);
    lay->addWidget(m_lines[1]);
    lay->addWidget(m_edit);
    lay->addWidget(m_lines[2]);
    lay->addWidget(m_lines[3]);
    lay->addStretch(1);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    lay->addWidget(buttons);
    setMinimumWidth(420);
    afterCreateUI();
}

void dlgGeneralInput::setMsg(int index, const QString &text)
{
    if (index < 0 || index > 3)
        return;
    m_msgs[index] = text;
    m_lines[index]->setText(text);
    m_lines[index]->setVisible(!text.isEmpty());
}

void dlgGeneralInput::setPasswordMode(bool on)
{
    m_edit->setEchoMode(on ? QLineEdit::Password : QLineEdit::Normal);
    if (on)
        m_edit->clear();
}

bool dlgGeneralInput::isPasswordMode() const
{
    return m_edit->echoMode() == QLineEdit::Password;
}

void dlgGeneralInput::setText(const QString &text)
{
    if (!isPasswordMode())
        m_edit->setText(text);
}

QString dlgGeneralInput::messageText() const
{
    QStringList parts;
    for (const QString &s : m_msgs)
        if (!s.isEmpty())
            parts << s;
    return parts.join(QLatin1Char('\n'));
}

int dlgGeneralInput::exec()
{
    QString text = isPasswordMode() ? QString() : m_edit->text();
    const bool ok = CMessageHook::customInput(windowTitle(), messageText(), text, [this](QString &out) {
        m_edit->setFocus();
        // The base class is named because a plain exec() would call this override again and
        // recurse without end.
        if (QDialog::exec() != QDialog::Accepted)
            return false;
        out = m_edit->text();
        return true;
    });
    // The box is emptied after either outcome; after an accepted run the password remains in
    // m_text.
    if (isPasswordMode())
        m_edit->clear();
    if (!ok) {
        m_text.clear();
        // The result is set by hand because the hook can answer without QDialog::exec() having
        // run.
        setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    m_text = text;
    setResult(QDialog::Accepted);
    return QDialog::Accepted;
}
