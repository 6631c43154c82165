/*
 * Puts together the free-format fields and the financial-data sections of one person's electronic
 * return. The field writer first runs the form visitor over the person's forms, then adds fields
 * derived from the T1, from which forms are present and from the codes found in the field map, so
 * the visitor has to come first. The section writers work on copies of the parameter block whose
 * output is a local buffer, and append the text only once something was written. The form counter
 * is the one value they copy back from those blocks.
 */
#include "CNetfileFreeFormat.h"
#include "CNetfileGenObj.h"
#include "CTaxData_T5013.h"
#include "FormTypes.h"
#include "IndividualTaxData.h"
#include "NetfileWriters.h"
#include "TaxDataItems.h"
#include "TaxData_Sch6.h"
#include "TaxData_T1163New.h"
#include "TaxData_T1New.h"
#include "TaxData_T2042New.h"
#include "TaxData_T2091.h"
#include "TaxData_T2121New.h"
#include "TaxData_T2125_New.h"
#include "TaxData_T776New.h"
#include "TaxData_T777New.h"
#include "TaxData_TL2_New.h"
#include <functional>

namespace {
// One of these codes in the map is enough to hold back 9915, even when total income is zero. The
// net codes of the activities are listed (12600, 13500) but not the gross ones (12599, 13499), so
// a gross code alone does not count as income.
const int kIncomeCodes[] = {10100, 10400, 11300, 11400, 11500, 11600, 11700, 11900, 12000, 12100, 12200, 12500,
                            12600, 12700, 12800, 12900, 13000, 13010, 13500, 13700, 13900, 14100, 14300, 14700};
const int kSinglePersonCodes[] = {30300, 52300, 52630, 52670, 53680, 55370, 55380,
                                  58120, 60900, 61580, 61880, 61970, 9918};
const int k57730Codes[] = {32600, 58640, 68020};
const int kSpouseCodes[] = {30400, 58160};

// The array length comes from the argument's type, so a code added to one of the lists above needs
// no count changed elsewhere.
template <size_t N>
bool anyInMap(const NetfileFieldMap &map, const int (&codes)[N])
{
    return CNetfileFreeFormat::CheckIfEntryInMap(map, codes, int(N));
}

// The bounds are open and lie just under a cent: 0.005 counts as zero, while 0.01 and -0.01 are
// amounts.
bool isZero(double v)
{
    return v < 0.009 && v > -0.009;
}

// True when some form of the person passes the test.
bool anyForm(const IndividualTaxData &person, const std::function<bool(const STRUCT_FORMDATA_ITEM_2004 &)> &test)
{
    // Empty items and items without a form are skipped here, so the tests passed in may use pForm
    // unchecked. The search stops at the first match.
    for (const STRUCT_FORMDATA_ITEM_2004 *it : person.forms())
        if (it && it->pForm && test(*it))
            return true;
    return false;
}

bool hasType(const IndividualTaxData &person, ENUMTYPE_FORM type)
{
    return anyForm(person, [type](const STRUCT_FORMDATA_ITEM_2004 &it) { return it.type == type; });
}

// A T5013 statement with at least one section that the query counts.
bool t5013Has(const IndividualTaxData &person, int (CTaxData_T5013::*query)() const)
{
    return anyForm(person, [query](const STRUCT_FORMDATA_ITEM_2004 &it) {
        // The cast runs before the type is compared and gives null for a form of another class, so
        // f has to be tested before the query is called on it.
        const auto *f = dynamic_cast<const CTaxData_T5013 *>(it.pForm);
        return it.type == FORM_T5013 && f && (f->*query)() > 0;
    });
}

// The callers use kind 0 for business and 1 for professional. A commission T2125 has its own form
// type and does not match here.
bool t2125OfKind(const IndividualTaxData &person, int kind)
{
    return anyForm(person, [kind](const STRUCT_FORMDATA_ITEM_2004 &it) {
        const auto *f = dynamic_cast<const TaxData_T2125_New *>(it.pForm);
        return it.type == FORM_T2125 && f && int(f->kind) == kind;
    });
}

void writeNumeric(int code, NetfileGenObjParamStru &param)
{
    NETFILE_NUMERIC_VALUE_Func(code, 1, param);
}

// One section: the opening tag, what write appends, the closing tag. write
// returns the number of fields it wrote; a statement that writes none gives
// no section (the count would otherwise announce an empty one). True when
// the section was written.
bool writeSection(NetfileGenObjParamStru &param, const std::function<int(NetfileGenObjParamStru &)> &write)
{
    CString body;
    // The copy shares the caller's pointers, such as the field map, but its output goes to the
    // local body. Other plain values that write changes in it are lost unless copied back.
    NetfileGenObjParamStru inner = param;
    inner.output = &body;
    const int fields = write(inner);
    // Copied back before the field count is tested, so the counter keeps its advance even when the
    // section is dropped.
    param.formCounter = inner.formCounter;
    if (fields <= 0)
        return false;
    // For another purpose no text is appended, yet the result is still true, so the section counts
    // are the same for every purpose.
    if (param.purpose == NETFILE_PURPOSE_XML && param.output) {
        *param.output += QLatin1String("<sfd:SelectedFinancialData>\r\n");
        *param.output += body;
        *param.output += QLatin1String("</sfd:SelectedFinancialData>\r\n");
    }
    return true;
}

// Both the type and the class must match. The type is what separates forms that share a class, as
// the two kinds of T2125 do.
template <class Form>
int writeSectionsOf(IndividualTaxData &person, ENUMTYPE_FORM type, unsigned char mode,
                    NetfileGenObjParamStru &param)
{
    int sections = 0;
    for (STRUCT_FORMDATA_ITEM_2004 *it : person.forms()) {
        if (!it || it->type != type)
            continue;
        auto *form = dynamic_cast<Form *>(it->pForm);
        if (!form)
            continue;
        if (writeSection(param, [form, mode](NetfileGenObjParamStru &p) { return form->WriteNetfileRecords(mode, p); }))
            ++sections;
    }
    return sections;
}
} // namespace

bool CNetfileFreeFormat::CheckIfEntryInMap(const NetfileFieldMap &map, const int *codes, int n)
{
    if (n <= 0 || map.empty() || !codes)
        return false;
    // Only the key matters; a code stored with a zero value matches too.
    for (int i = 0; i < n; ++i)
        if (map.count(codes[i]))
            return true;
    return false;
}

bool CNetfileFreeFormat::HaveRentalIncome(const IndividualTaxData &person)
{
    return hasType(person, FORM_T776) || t5013Has(person, &CTaxData_T5013::HaveRentalIncome);
}

bool CNetfileFreeFormat::HaveBusinessIncome(const IndividualTaxData &person)
{
    return t2125OfKind(person, 0) || t5013Has(person, &CTaxData_T5013::HaveBusinessIncome);
}

bool CNetfileFreeFormat::HaveProfessionalIncome(const IndividualTaxData &person)
{
    return t2125OfKind(person, 1) || t5013Has(person, &CTaxData_T5013::HaveProfessionalIncome);
}

bool CNetfileFreeFormat::HaveCommissionIncome(const IndividualTaxData &person)
{
    return hasType(person, FORM_T2125_COMMISSION) || t5013Has(person, &CTaxData_T5013::HaveCommissionIncome);
}

bool CNetfileFreeFormat::HaveFarmIncome(const IndividualTaxData &person)
{
    return hasType(person, FORM_T1163) || hasType(person, FORM_T2042) || hasType(person, FORM_T1273)
           || t5013Has(person, &CTaxData_T5013::HaveFarmIncome);
}

bool CNetfileFreeFormat::HaveFishIncome(const IndividualTaxData &person)
{
    return hasType(person, FORM_T2121) || t5013Has(person, &CTaxData_T5013::HaveFishIncome);
}

void CNetfileFreeFormat::WriteNetfileFreeFormatData(IndividualTaxData &person, unsigned char mode,
                                                    NetfileGenObjParamStru &param)
{
    // The visitor hands param.mode to each form, so it must be set before the forms are
    // enumerated.
    param.mode = mode;
    CNetfileGenObj visitor;
    person.EnumTaxForms(&visitor, &param);

    // The fields shared between jurisdictions belong to residents of a
    // province or territory; every return of this edition is a non-resident
    // one (jurisdiction above 13), so there are none to write.

    auto *t1 = dynamic_cast<TaxData_T1New *>(person.getT1());
    // Without a T1 the forms' own fields are already written, but none of the derived ones follow.
    if (!t1)
        return;
    t1->freeFormatStatus = -1;
    static const NetfileFieldMap kNoFields;
    // A block without a map is read as an empty one. This is a reference, not a copy, so entries
    // added to the block's map further on are seen by the later tests.
    const NetfileFieldMap &map = param.fieldMap ? *param.fieldMap : kNoFields;

    // Gross and net income of each kind of activity the person has, gross
    // first; a zero figure is sent as 1.
    struct Pair
    {
        bool (*has)(const IndividualTaxData &);
        int grossCode, netCode;
        CFloatField TaxData_T1New::*gross;
        CFloatField TaxData_T1New::*net;
    };
    const Pair pairs[] = {
        {&HaveRentalIncome, 12599, 12600, &TaxData_T1New::grossRental, &TaxData_T1New::netRental},
        {&HaveBusinessIncome, 13499, 13500, &TaxData_T1New::grossBusiness, &TaxData_T1New::netBusiness},
        {&HaveFishIncome, 14299, 14300, &TaxData_T1New::grossFishing, &TaxData_T1New::netFishing},
        {&HaveFarmIncome, 14099, 14100, &TaxData_T1New::grossFarming, &TaxData_T1New::netFarming},
        {&HaveCommissionIncome, 13899, 13900, &TaxData_T1New::grossCommission, &TaxData_T1New::netCommission},
        {&HaveProfessionalIncome, 13699, 13700, &TaxData_T1New::grossProfessional,
         &TaxData_T1New::netProfessional},
    };
    for (const Pair &p : pairs) {
        // The statements only decide whether the pair is sent; the figures come from the T1. With
        // a T776, a gross of 12000 and a net of 0, 12599 carries 12000 and 12600 carries 1.
        if (!p.has(person))
            continue;
        NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(p.grossCode, t1->*p.gross, param);
        NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(p.netCode, t1->*p.net, param);
    }

    // No income at all.
    if (isZero(t1->totalIncome.value()) && !anyInMap(map, kIncomeCodes))
        writeNumeric(9915, param);

    // Remembers that 55220 went out, so that the Schedule 6 test further down does not send it a
    // second time.
    bool wrote55220 = false;
    if (t1->HasSpouse()) {
        if (anyInMap(map, kSpouseCodes))
            writeNumeric(55290, param);
    } else {
        if (t1->HasSelfEmploymentIncome() || anyInMap(map, kSinglePersonCodes)) {
            writeNumeric(55220, param);
            wrote55220 = true;
        }
        // Independent of the test above: a person without a spouse can get both 55220 and 57730.
        if (anyInMap(map, k57730Codes))
            writeNumeric(57730, param);
    }

    if (!isZero(t1->taxableCapitalGains.value()) && !map.count(12700))
        NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(12700, t1->taxableCapitalGains, param);

    const auto *sch6 = dynamic_cast<const TaxData_Sch6 *>(person.GetFormData(FORM_SCH6, false));
    // A second way to 55220, which a person with a spouse can also reach, since that branch leaves
    // wrote55220 false.
    if (sch6 && !wrote55220 && sch6->isFirstPartInNetfile() && t1->GetMaritalStatus() == 2
        && int(sch6->indicator1) == 0)
        writeNumeric(55220, param);

    if (hasType(person, FORM_T778)) {
        const double f5530 = person.CalculateF5530ForT778();
        // Negative results and those under 0.009 are not sent.
        if (f5530 >= 0.009)
            NETFILE_DOLLAR_VALUE_Func(55300, f5530, param);
    }

    if (!hasType(person, FORM_T5004))
        NETFILE_DOLLAR_VALUE_Func(67650, t1->supporting67650.value(), param);

    // With a T936 in the return, none of the T1's three supporting figures is sent from here.
    if (!hasType(person, FORM_T936)) {
        NETFILE_DOLLAR_VALUE_Func(68080, t1->supporting68080.value(), param);
        NETFILE_DOLLAR_VALUE_Func(68100, t1->supporting68100.value(), param);
        NETFILE_DOLLAR_VALUE_Func(68110, t1->supporting68110.value(), param);
    }

    // A farming loss is sent as a positive whole-dollar figure.
    if (HaveFarmIncome(person) && int(t1->indicator54950) != 0 && t1->amount54950.value() < 0)
        NETFILE_DOLLAR_VALUE_Func(54950, double((long long)(-t1->amount54950.value())), param);

    if (param.isEfile()) {
        // RC71 outranks the T1's indicator: with both the value is 3, with the indicator alone 2,
        // otherwise 1.
        int v = 1;
        if (hasType(person, FORM_RC71))
            v = 3;
        else if (int(t1->field49000Indicator) == 1)
            v = 2;
        NETFILE_NUMERIC_VALUE_Func(49000, v, param);
    }
}

int CNetfileFreeFormat::writeSfdExceptT2091(IndividualTaxData &person, unsigned char mode,
                                            NetfileGenObjParamStru &param)
{
    // The sections go to a buffer first, so that the count in front of them
    // is the number actually written.
    CString sections;
    // One copy serves all the calls below, so the form counter runs on from one kind of statement
    // to the next.
    NetfileGenObjParamStru p = param;
    p.output = &sections;
    int n = 0;
    // The order of these calls is the order of the sections in the output.
    n += writeSectionsOf<TaxData_T2125_New>(person, FORM_T2125_COMMISSION, mode, p);
    n += writeSectionsOf<TaxData_T2125_New>(person, FORM_T2125, mode, p);
    n += writeSectionsOf<TaxData_T776New>(person, FORM_T776, mode, p);
    n += writeSectionsOf<TaxData_T2121New>(person, FORM_T2121, mode, p);
    n += writeSectionsOf<TaxData_T2042New>(person, FORM_T2042, mode, p);
    n += writeSectionsOf<TaxData_T1163New>(person, FORM_T1163, mode, p);
    n += writeSectionsOf<TaxData_T777New>(person, FORM_T777, mode, p);
    n += writeSectionsOf<TaxData_TL2_New>(person, FORM_TL2, mode, p);
    // Handed back before the early return, so the counter is kept even when there is no section.
    param.formCounter = p.formCounter;
    if (n <= 0)
        return 0;
    // The count is padded to at least two digits: 3 sections give 03, 12 give 12. For another
    // purpose nothing is appended, but n is still returned.
    if (param.purpose == NETFILE_PURPOSE_XML && param.output) {
        *param.output += QStringLiteral("<t1:SelectedFinancialDataRecordCount>%1</t1:SelectedFinancialDataRecordCount>\r\n")
                             .arg(n, 2, 10, QLatin1Char('0'));
        *param.output += sections;
    }
    return n;
}

int CNetfileFreeFormat::writeSfdT2091(IndividualTaxData &person, unsigned char mode, NetfileGenObjParamStru &param)
{
    int n = 0;
    for (STRUCT_FORMDATA_ITEM_2004 *it : person.forms()) {
        if (!it || (it->type != FORM_T2091 && it->type != FORM_T2091_2))
            continue;
        auto *form = dynamic_cast<TaxData_T2091 *>(it->pForm);
        // No count precedes these sections, so each goes straight to the caller's output as soon
        // as it is complete.
        if (form && writeSection(param, [form, mode](NetfileGenObjParamStru &q) { return form->WriteNetfileRecords(mode, q); }))
            ++n;
    }
    return n;
}
