#pragma once
// The first page of the auto-fill wizard: the stored download's HTML report.
#include "CString.h"
#include "PpgWizardPage.h"

namespace Ui {
class AFR_Data;
}

class AFR_Data : public PpgWizardPage
{
    Q_OBJECT
public:
    // The report is kept by reference for the page's life.
    AFR_Data(const CString &report, QWidget *parent);
    ~AFR_Data() override;

    void AssociateFormData() override {}
    bool validatePage() override { return true; }

private:
    const CString &m_report;
    Ui::AFR_Data *ui;
};
