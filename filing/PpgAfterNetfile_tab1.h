#pragma once
// The CRA online-service page shown after an accepted NETFILE: a row for My
// Account when an e-mail address was given, one for direct deposit when the
// return gives a refund and one for paying when it does not. Nothing is bound.
#include "PpgWizardPage.h"

class QLabel;
class Ui_PpgAfterNetfile_tab1;

class PpgAfterNetfile_tab1 : public PpgWizardPage
{
    Q_OBJECT
public:
    // balance: negative is a refund.
    PpgAfterNetfile_tab1(bool hasEmail, double balance, QWidget *parent = nullptr);
    ~PpgAfterNetfile_tab1() override;

    // Shows the rows that apply and makes their links.
    void AssociateFormData() override;
    bool validatePage() override;

    // The four CRA pages the rows link to.
    static QString myAccountUrl();
    static QString directDepositUrl();
    static QString payNowUrl();
    static QString paymentArrangementUrl();

private:
    void makeLink(QLabel *label, const QString &url, const QString &text);

    bool m_bHasEmail;
    double m_dBalance;
    Ui_PpgAfterNetfile_tab1 *ui;
};
