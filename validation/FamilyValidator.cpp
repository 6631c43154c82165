/*
 * Picks the person or couple a check concerns and passes the work to IndividualValidator or
 * CPrefilingWarnings. It keeps nothing but a reference to the family, so that must outlive it.
 */
#include "FamilyValidator.h"

#include "CFamilyTaxData.h"
#include "CPrefilingWarnings.h"
#include "IndividualTaxData.h"
#include "IndividualValidator.h"

int FamilyValidator::ValidateTaxReturn(unsigned char purpose, ValidateRecordList &records, CString &name, bool spouse, bool)
{
    IndividualTaxData *person = spouse ? m_f.getSpouse() : m_f.getTaxpayer();
    if (!person || (spouse && !m_f.IsCoupledReturn()))
        return 0;
    CString full;
    // When no name is found the caller's text stays as it was.
    if (person->getFedStringClaimed(17, full))
        name = full;
    IndividualValidator(*person).Validate(purpose, records);
    // Counts the whole list, including records that were in it before the call.
    return int(records.size());
}

int FamilyValidator::ValidateT1135(unsigned char purpose, ValidateRecordList &records)
{
    IndividualTaxData *cur = m_f.getCurIndvTaxData();
    return cur ? IndividualValidator(*cur).ValidateT1135(purpose, records) : 0;
}

int FamilyValidator::ValidateWithCoupled(unsigned char purpose, std::list<CString> &messages, bool spouse)
{
    if (!m_f.IsCoupledReturn())
        return 0;
    // The flag swaps the two roles. Some checks are one-sided, so covering both people takes one
    // call for each value.
    IndividualTaxData *me = spouse ? m_f.getSpouse() : m_f.getTaxpayer();
    IndividualTaxData *partner = spouse ? m_f.getTaxpayer() : m_f.getSpouse();
    if (!me || !partner)
        return 0;
    return IndividualValidator(*me).ValidateWithCoupled(purpose, messages, *partner);
}

int FamilyValidator::AnyMsgBeforeNetfile(CPrefilingPrompter &prompter, unsigned char purpose, bool flag)
{
    return CPrefilingWarnings(prompter).AnyMsgBeforeNetfile(m_f, purpose, flag);
}
