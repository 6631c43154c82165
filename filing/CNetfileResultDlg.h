#pragma once
// The dialog in which a T1 return is confirmed and sent to the CRA, by
// NETFILE or (mode 1) by EFILE as a tax professional. OK runs the submission
// (the terms exchange first for NETFILE), shows its outcome, writes the
// success log, sends the filing record (EFILE) and, after an accepted
// NETFILE, offers the CRA online-service page. The outcome is left in the
// result fields for the opener; nothing in the return is changed here.
//
// One submission at a time: an OK that arrives while one runs sends nothing
// and leaves the dialog open.
#include "CString.h"
#include "CraFilingClient.h"

#include <QDialog>
#include <QMutex>
#include <functional>

class CFamilyTaxData;
class QAbstractButton;
class Ui_CNetfileResultDlg;

class CNetfileResultDlg : public QDialog
{
    Q_OBJECT
public:
    enum { ModeEfile = 1, ModeNetfile = 2 };

    // Sends the filing record of form formType; its code is shown in the
    // EFILE result dialog.
    using RecordSender = std::function<int(int formType, bool accepted, const QString &confirmation,
                                           const QString &message)>;

    // mode: 1 EFILE, any other value NETFILE. xml is the return's XML, kept
    // by the opener; returnWindow is the parent.
    CNetfileResultDlg(int mode, CFamilyTaxData *family, int refile, CString &xml, QWidget *returnWindow);
    ~CNetfileResultDlg() override;

    void SetStringInfo(const CString &status, const CString &name);
    void setRecordSender(RecordSender sender) { m_recordSender = std::move(sender); }

    static bool allowTestId();

    void onSendInternetFile();
    void sendNetFile();
    void sendEFile(const CString &efilerNumber, const CString &unused);

    // The outcome, read by the opener after the dialog closed.
    bool isAccepted() const { return m_bAccepted; }
    // The confirmation number when accepted; otherwise a short failure text
    // (EFILE) or empty.
    CString resultText() const { return m_strResult; }
    // The CRA's HTML message of an accepted return.
    CString craMessage() const { return m_strCraMsg; }
    // True when the CRA answered the submission (accepted or refused); false
    // after Cancel, declined terms or a request that got no answer.
    bool isAnswered() const { return m_bAnswered; }

    // The failure text of a NETFILE request that got no answer.
    static QString netfileFailureText(int rc);

protected:
    void showEvent(QShowEvent *e) override;

private Q_SLOTS:
    void on_buttonBox_clicked(QAbstractButton *button);

private:
    bool isEfile() const { return m_iMode == ModeEfile; }
    int testCaseNumber() const;

    QWidget *m_pReturnWindow;
    QMutex m_mutex;
    int m_iMode;
    Ui_CNetfileResultDlg *ui;
    CFamilyTaxData *m_pDoc;
    int m_iRefile;
    CString &m_strXml;
    CString m_strName;
    CString m_strStatus;
    bool m_bAccepted = false;
    bool m_bAnswered = false;
    CString m_strResult;
    CString m_strCraMsg;
    CString m_strTestcase;
    CString m_strEmail;
    double m_dBalance = 0;
    CraFilingClient::Settings m_settings;
    RecordSender m_recordSender;
};
