#pragma once
// The print options. The choices stay in the static members after the dialog
// closes, for the print command to read.
#include <QDialog>

class Ui_DlgPrintOption_Info;

class DlgPrintOption_Info : public QDialog
{
    Q_OBJECT

public:
    // allowCondensed: the condensed barcode print may be chosen (test mode).
    // The client-letter choice starts from the setting PrntClientLetter.
    explicit DlgPrintOption_Info(bool allowCondensed, QWidget *parent = nullptr);
    ~DlgPrintOption_Info() override;

    bool validatePage() { return true; }

    // The flags handed to the print engine for the stored choices: client
    // letter 36, invoice 8, full S.I.N. 16.
    static int printFlags();

    static int m_iPrintOption;       // 0 client copy, 1 condensed barcode print
    static int m_iPrintCurForm;      // non-zero: only the item selected in the tree
    static int m_iPrintClientLetter; // 1: add the client letter
    static int m_iPrintFullSIN;      // non-zero: the S.I.N. in full
    static int m_iPrintReceipt;      // non-zero: add the invoice

private Q_SLOTS:
    void on_btnPrint_clicked();
    void on_btnCancel_clicked();

private:
    bool m_bAllowCondensed;
    Ui_DlgPrintOption_Info *ui;
};
