#pragma once
// First page of the new-return wizard: the taxpayer's basic facts.
#include "PpgWizardPage.h"

class DataNewReturnBasic;
class CT1ComboBox;
class QDateEdit;
class QLineEdit;

class NewReturnBasic_tab1 : public PpgWizardPage
{
    Q_OBJECT
public:
    NewReturnBasic_tab1(DataNewReturnBasic *data, QWidget *parent);

    void AssociateFormData() override;
    bool validatePage() override;
    int nextId() const override;

    // Page texts: 12 points, the heading bold.
    static void styleLabels(QWidget *page);

private:
    DataNewReturnBasic *m_pData;
};
