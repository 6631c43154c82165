#pragma once
// The preferences dialog: default folders, the tax preparer's identity and
// EFILE account, the default assessment contacts, the print and backup
// choices, and the document service account. "Apply Changes" stores every
// field into the settings record and saves the settings table; when that
// save fails the dialog says why and stays open.
#include <QDialog>
#include <string>
#include <vector>

namespace Ui {
class PreferenceDlg;
}
class CT1AppConfig;
class QLineEdit;

class PreferenceDlg : public QDialog
{
    Q_OBJECT
public:
    explicit PreferenceDlg(QWidget *parent = nullptr);
    ~PreferenceDlg() override;

private Q_SLOTS:
    void on_btnBrowseRetFilesFolder_clicked();
    void on_btnBrowsePdfFilesFolder_clicked();
    void on_btnApply_clicked();
    void on_btnCancel_clicked();

private:
    void loadFields();
    // Before saving: when a password was typed but the key file is damaged
    // (or missing while stored passwords await it), asks before a new key
    // replaces it; says which stored passwords stay unread. False: save nothing.
    bool settleSecretKey(const CT1AppConfig &c);
    void browseInto(QLineEdit *edit);
    CT1AppConfig *config() const;

    Ui::PreferenceDlg *ui;
};

// Splits text at every occurrence of delimiter, left to right; empty pieces
// are kept. An empty delimiter gives an empty list.
std::vector<std::string> explode(const std::string &delimiter, const std::string &text);
