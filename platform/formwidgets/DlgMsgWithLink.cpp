/*
 * Builds a message dialog with two plain lines, a link and an OK button, and runs it through
 * CMessageHook::custom. Each setter stores its text and shows its label only when there is
 * something to show. messageText() joins the stored texts for the hook, so the setters must be
 * called before exec(). showMessage does these steps in order on a local dialog.
 */
#include "DlgMsgWithLink.h"
#include "CMessageHook.h"
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

DlgMsgWithLink::DlgMsgWithLink(const QString &title, QWidget *parent) : BaseDialog(title, parent)
{
    setObjectName(QStringLiteral("DlgMsgWithLink"));
    auto *lay = new QVBoxLayout(this);
    // Each label starts hidden and plain; its setter makes it visible.
    auto makeLabel = [this, lay](const char *name) {
        auto *l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setWordWrap(true);
        l->setTextFormat(Qt::PlainText);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        l->setVisible(false);
        lay->addWidget(l);
        return l;
    };
    m_lbl1 = makeLabel("lblMsg1");
    m_lbl2 = makeLabel("lblMsg2");
    m_lblLink = makeLabel("lblLink");
    // Only this label takes markup, as the other two show their text literally.
    m_lblLink->setTextFormat(Qt::RichText);
    m_lblLink->setOpenExternalLinks(true);
    m_lblLink->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    lay->addStretch(1);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    lay->addWidget(buttons);
    setMinimumWidth(460);
    afterCreateUI();
}

void DlgMsgWithLink::setMsg1(const QString &text)
{
    m_msg1 = text;
    m_lbl1->setText(text);
    m_lbl1->setVisible(!text.isEmpty());
}

void DlgMsgWithLink::setMsg2(const QString &text)
{
    m_msg2 = text;
    m_lbl2->setText(text);
    m_lbl2->setVisible(!text.isEmpty());
}

void DlgMsgWithLink::setLink(const QString &url, const QString &text)
{
    m_url = url;
    const QString shown = text.isEmpty() ? url : text;
    // The address and the shown text are escaped separately, since one sits in an attribute and
    // the other in the body of the tag.
    m_lblLink->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(url.toHtmlEscaped(), shown.toHtmlEscaped()));
    // Visibility follows the address: a text without an address shows no link.
    m_lblLink->setVisible(!url.isEmpty());
}

void DlgMsgWithLink::fitToText()
{
    // The wrapped lines decide the height at the dialog's width; a caller's
    // larger size is kept.
    const QSize before = size();
    adjustSize();
    const int w = std::max(before.width(), width());
    // adjustSize limits a window to two thirds of the screen, so the layout's own height at the
    // final width is counted too. A dialog set to 500 by 300 whose text needs only 460 by 220
    // stays 500 by 300.
    const int h = std::max({before.height(), height(), layout()->heightForWidth(w)});
    resize(w, h);
}

QString DlgMsgWithLink::messageText() const
{
    QStringList parts;
    // The address is recorded, not the text shown for it.
    for (const QString &s : {m_msg1, m_msg2, m_url})
        if (!s.isEmpty())
            parts << s;
    return parts.join(QLatin1Char('\n'));
}

int DlgMsgWithLink::exec()
{
    // The sizing runs inside the callback, so it happens only when the dialog is really run.
    const int r = CMessageHook::custom(windowTitle(), messageText(), QDialog::Accepted, [this] {
        fitToText();
        return QDialog::exec();
    });
    // Keeps result() in step with the answer when the hook gives one without running the dialog.
    setResult(r);
    return r;
}

int DlgMsgWithLink::showMessage(QWidget *parent, const QString &title, const QString &line1, const QString &line2,
                                const QString &link)
{
    DlgMsgWithLink dlg(title, parent);
    dlg.setMsg1(line1);
    dlg.setMsg2(line2);
    dlg.setLink(link);
    return dlg.exec();
}
