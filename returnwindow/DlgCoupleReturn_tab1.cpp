#include "DlgCoupleReturn_tab1.h"
#include "CMessageHook.h"
#include "CT1AppConfig.h"
#include "TabWndApp.h"
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

DlgCoupleReturn_tab1::DlgCoupleReturn_tab1(TabWndApp *app, QWidget *parent)
    : PpgWizardPage(nullptr, nullptr, parent), m_pApp(app)
{
    QFont f = font();
    f.setPointSize(12);
    setFont(f);
    auto *grid = new QGridLayout(this);
    auto *heading = new QLabel(tr("Please choose two single return file for coupling"), this);
    heading->setObjectName(QStringLiteral("label"));
    grid->addWidget(heading, 0, 0, 1, 3);
    auto row = [&](int r, const char *labelName, const QString &text, const char *editName, const char *btnName) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QLatin1String(labelName));
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(editName));
        auto *b = new QPushButton(tr("Browse"), this);
        b->setObjectName(QLatin1String(btnName));
        grid->addWidget(l, r, 0);
        grid->addWidget(e, r, 1);
        grid->addWidget(b, r, 2);
        return e;
    };
    m_edit1 = row(1, "label1", tr("First return file:"), "fld_Filename1", "btnBtn1");
    m_edit2 = row(2, "label2", tr("Second return file:"), "fld_Filename2", "btnBtn2");
    grid->setRowStretch(3, 1);
    QMetaObject::connectSlotsByName(this);
}

bool DlgCoupleReturn_tab1::validatePage()
{
    m_strFile1 = m_edit1->text();
    m_strFile2 = m_edit2->text();
    const QFileInfo a(m_strFile1), b(m_strFile2);
    if (a.isFile() && a.exists() && b.isFile() && b.exists())
        return true;
    CMessageHook::information(this, QStringLiteral("Corvella"),
                              QStringLiteral("Please make sure both return files exist in the given file path"));
    return false;
}

bool DlgCoupleReturn_tab1::chooseFile(QString &out)
{
    QString start;
    if (m_pApp) {
        start = m_pApp->getConfig().RetPath;
        if (!QString(m_pApp->LastOpenPath).isEmpty())
            start = m_pApp->LastOpenPath;
    }
    const QString title = tr("Open Return File");
    const QString filter = QStringLiteral("*.r24 Return files (*.r24);;All files (*.*)");
    QString chosen = start;
    const bool ok = CMessageHook::customInput(title, filter, chosen, [&](QString &path) {
        path = QFileDialog::getOpenFileName(this, title, start, filter);
        return !path.isEmpty();
    });
    if (!ok || chosen.isEmpty())
        return false;
    out = chosen;
    return true;
}

void DlgCoupleReturn_tab1::on_btnBtn1_clicked()
{
    QString path;
    if (chooseFile(path))
        m_edit1->setText(path);
}

void DlgCoupleReturn_tab1::on_btnBtn2_clicked()
{
    QString path;
    if (chooseFile(path))
        m_edit2->setText(path);
}
