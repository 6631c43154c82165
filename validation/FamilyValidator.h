#pragma once
// Validation of a family return: the person asked for (the taxpayer, or the
// spouse of a coupled return) with the name the findings are shown under,
// the T1135 of the person shown, the cross-spouse checks and the pre-filing
// confirmations.
#include <list>
#include "CString.h"
#include "STRUCT_FORM_VALIDATE_INFO.h"

class CFamilyTaxData;
class CPrefilingPrompter;

class FamilyValidator
{
public:
    explicit FamilyValidator(CFamilyTaxData &family) : m_f(family) {}

    // The number of records in the list after the person's records were
    // appended; 0, with list and name untouched, when the spouse is asked for
    // and the return is not coupled. The last flag is not read.
    int ValidateTaxReturn(unsigned char purpose, ValidateRecordList &records, CString &name, bool spouse, bool current);
    int ValidateT1135(unsigned char purpose, ValidateRecordList &records);
    // 0 when the return is not coupled, else the number of messages.
    int ValidateWithCoupled(unsigned char purpose, std::list<CString> &messages, bool spouse);
    int AnyMsgBeforeNetfile(CPrefilingPrompter &prompter, unsigned char purpose, bool flag);

private:
    CFamilyTaxData &m_f;
};
