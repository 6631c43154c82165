/*
 * Hooks field binding into the wizard's flow: a PpgWizardPage gets its widgets bound before
 * QWizard initialises it, while other pages go straight through.
 */
#include "WizardBase.h"
#include "PpgWizardPage.h"

WizardBase::WizardBase(QWidget *parent, const QString &title) : QWizard(parent), m_title(title)
{
    setWindowTitle(title);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

void WizardBase::initUI(int width, int height)
{
    setWindowTitle(m_title);
    resize(width, height);
}

void WizardBase::initializePage(int id)
{
    if (auto *p = qobject_cast<PpgWizardPage *>(page(id)))
        p->ensureAssociated();
    QWizard::initializePage(id);
}
