#pragma once
// Shown after a PDF was written: a link that opens the file, a hint, and the
// receiver's e-mail address. Accepting it (only with a valid address) asks
// the caller to send the file through the document service: E-Delivery in
// every mode but 0, which requests an E-Signature.
#include <QDialog>
#include <QString>

class Ui_DlgQuillonAfterPrint;

class DlgQuillonAfterPrint : public QDialog
{
    Q_OBJECT

public:
    // mode: 0 e-signature request, any other value e-delivery. link:
    // "file:///" and the PDF path; email: the proposed receiver.
    DlgQuillonAfterPrint(int mode, const QString &link, const QString &email, QWidget *parent = nullptr);
    ~DlgQuillonAfterPrint() override;

    // The receiver as edited; read it after the dialog was accepted.
    QString receiverEmail() const { return m_strEmail; }

public Q_SLOTS:
    // Closes as accepted only with a non-empty address that the e-mail check
    // takes; otherwise warns and stays open.
    void accept() override;

private:
    QString m_strEmail;
    Ui_DlgQuillonAfterPrint *ui;
    int m_iMode;
};
