#pragma once
// The front of a form filed online with the CRA: whose statement is filed,
// and, on its submit button, the submission itself (the terms, the request,
// the filing record, the status in the return, the success log and the
// result dialog). Cancel is the default button and sends nothing.
#include "CString.h"
#include "CraFilingClient.h"
#include "TaxEnums.h"
#include "TemplateUtil.h"
#include <QDialog>
#include <functional>

class CFamilyTaxData;
class Ui_CFormFilingDlg;

class CFormFilingDlg : public QDialog
{
    Q_OBJECT
public:
    // The filing record to the document service (form type, accepted, the
    // confirmation number, the message); its result is not used here.
    using RecordSender = std::function<int(int, bool, const QString &, const QString &)>;

    // The form types filed through fileT1013orT185: the pre-authorised-debit
    // agreement (its labels, routing, keys, filing record and the status in
    // the return all hang on the return's PAD form) and the E-Auth T1013.
    static constexpr int kFormPad = 181;
    static constexpr int kFormEAuth = 117;

    // returnWindow: the window that opened the dialog, also its parent.
    CFormFilingDlg(const CString &efilerNumber, const CString &efilerPassword, ENUMTYPE_FORM type,
                   CString &statement, CFamilyTaxData *family, QWidget *returnWindow);
    ~CFormFilingDlg() override;

    void SetStringInfo(const CString &name, const CString &sin);
    void SetLabel3(const CString &text);

    void setRecordSender(RecordSender sender) { m_recordSender = std::move(sender); }
    // The settings of the CRA client; the application's by default.
    void setClientSettings(const CraFilingClient::Settings &settings) { m_settings = settings; }

    // 0 when the CRA answered (accepted or not); the terms step's code when
    // the terms were declined or could not be fetched; the request's code
    // otherwise.
    int fileT1135(FilingParamMap &params);
    // The E-Auth (T1013) or the pre-authorised-debit submission: the request,
    // and with a CRA answer the filing record, the status in the return, the
    // success log when accepted and the result; returns 0 in every case.
    int fileT1013orT185(FilingParamMap &params);

    bool accepted() const { return m_bAccepted; }
    const CString &shortName() const { return m_strShortName; }

    static QString overviewAccepted(const QString &form, const QString &time);
    static QString overviewRefused(const QString &name, const QString &codes, const QString &time);
    // The T1013 and PAD texts: the refusal overview, the success details and
    // the message of a request that got no answer.
    static QString overviewRefusedForm(const QString &form, const QString &response, const QString &codes);
    static QString detailsAccepted(const QString &overview, const QString &confirmation, const QString &codes);
    static QString requestFailedText(const QString &form, int rc);
    // The maker's page on the CRA's E-Auth error codes.
    static QString eauthErrorLink();

public Q_SLOTS:
    void accept() override;

private:
    QWidget *m_pReturnWindow;
    CString m_strShortName;
    ENUMTYPE_FORM m_formType;
    CString m_strEfilerNumber;
    CString m_strEfilerPassword;
    CFamilyTaxData *m_pDoc;
    bool m_bAccepted = false;
    CString m_strSIN;
    CString m_strName;
    CString &m_strStatement;
    Ui_CFormFilingDlg *ui;
    RecordSender m_recordSender;
    CraFilingClient::Settings m_settings;
};
