#pragma once
// The return window's use of the document service: the account check and
// log-in with their messages, the e-delivery of a printed PDF, the signature
// status of the T183 or RC71, the client-letter template and the print of
// one form for e-delivery. Every request runs on the GUI thread under the
// busy cursor; every outcome is shown to the user.
#include "CString.h"
#include "TaxEnums.h"
#include <QString>

class CSqliteDBManager;
class Form_Return;
class QWidget;

class ReturnQuillonCommand
{
public:
    // True when the account's e-mail and password are set; otherwise asks
    // the user (parent) to enter them in the preferences.
    static bool ready(QWidget *parent);
    // 0 and the token; 112 without an account, 99 when the log-in fails
    // (then the user is told to check the account).
    static int login(QString &token);
    // Asks, then sends the PDF for e-delivery to receiverEmail.
    static void submitDocDelivery(Form_Return &window, ENUMTYPE_FORM type, const QString &receiverEmail,
                                  const CString &sin, const CString &firstName, const CString &pdfPath);
    // Shows the status of the form's e-signature request (96 the T183, 53
    // the RC71); a completed T183 with a readable signed time keeps it.
    static void getFormTime(Form_Return &window, ENUMTYPE_FORM type);
    // The customised client-letter template into the engine's folders; the
    // deployed version is recorded in the settings and, when db is given, in
    // its settings table. 100 deployed, 0 nothing to deploy, 106, 111 or the
    // log-in's code.
    static int fetchCustomizedClientLetter(const QString &pdfFolder, const QString &xmlFolder,
                                           CSqliteDBManager *db);
    // Prints the one form of that type of the current person for e-delivery.
    static void submitForm(Form_Return &window, ENUMTYPE_FORM type);
};
