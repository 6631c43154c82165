#pragma once
// The return window's T1135 online filing: the certification switch, the
// form's own validation, the statement built from the return, the filing
// dialog and, after it, the pages refreshed from the return; and the filing
// record a filing sends to the document service.
#include "CString.h"
#include "TaxEnums.h"

class Form_Return;
class QString;

class ReturnT1135Command
{
public:
    // 0 the filing dialog was shown; 110 the switch is off; 111 no T1135 or
    // no statement; 118 the T1135 has validation findings (shown).
    static int run(Form_Return &window);
    // The number of findings of the form (form 101 only, else 0); shows them.
    static int validateTaxForm(Form_Return &window, unsigned char purpose, ENUMTYPE_FORM type, bool announcePass,
                               bool askFirst);
    // 0 sent or not wanted, -1 no account, -100 request failed, -99 reply too long.
    static int sendFilingRecord(Form_Return &window, int formType, bool accepted, const QString &confirmation,
                                const QString &message);

    static QString preCertifiedLink();
    static QString noT1135Text();
    static QString noAccountText();
};
