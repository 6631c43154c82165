#pragma once
// Takes the e-mail address and a short message that go with a return file
// sent to support; the main window reads both after the dialog was
// accepted. The dialog stays open until the address is a valid one.
#include <QDialog>
#include <QString>

namespace Ui {
class DlgSendFileForHelp;
}

class DlgSendFileForHelp : public QDialog
{
    Q_OBJECT
public:
    explicit DlgSendFileForHelp(QWidget *parent);
    ~DlgSendFileForHelp() override;

    // The upload page on the maker's web host.
    static constexpr const char *kUploadPath = "/php/fileupload2.php";

    // Whether the whole text is an e-mail address: name, "@", domain with a
    // dot and a top-level part of two to four letters; case is ignored.
    static bool isValidEmail(const QString &text);

    QString email() const { return m_strEmail; }
    QString message() const { return m_strMsg; }

    void accept() override;

private:
    QString m_strEmail;
    QString m_strMsg;
    Ui::DlgSendFileForHelp *ui;
};
