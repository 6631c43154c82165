#include "DlgMsgWithLink.h"
#include "CMessageHook.h"
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

DlgMsgWithLink::DlgMsgWithLink(const QString &title, const QString &line1, const QString &line2,
                               const QString &link, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(title);
    auto *layout = new QVBoxLayout(this);
    auto *first = new QLabel(line1, this);
    first->setWordWrap(true);
    layout->addWidget(first);
    if (!line2.isEmpty()) {
        auto *second = new QLabel(line2, this);
        second->setWordWrap(true);
        layout->addWidget(second);
    }
    if (!link.isEmpty()) {
        auto *url = new QLabel(QStringLiteral("<a href=\"%1\">%2</a>").arg(link.toHtmlEscaped(), link.toHtmlEscaped()), this);
        url->setTextFormat(Qt::RichText);
        url->setOpenExternalLinks(true);
        layout->addWidget(url);
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}

int DlgMsgWithLink::showMessage(QWidget *parent, const QString &title, const QString &line1, const QString &line2,
                                const QString &link)
{
    QStringList lines{line1};
    if (!line2.isEmpty())
        lines << line2;
    if (!link.isEmpty())
        lines << link;
    return CMessageHook::custom(title, lines.join(QLatin1Char('\n')), QDialog::Accepted, [&] {
        DlgMsgWithLink dlg(title, line1, line2, link, parent);
        return dlg.exec();
    });
}
