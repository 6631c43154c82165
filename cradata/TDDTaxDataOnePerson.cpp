/*
 * Turns one person's downloaded XML item into records, writes those records as an HTML report and
 * stores item and report together. parseXMLText builds the document and hands its root to
 * parseXMLData, which requires the identifier and then runs the summary, client, carry-over and
 * slip parsers on the blocks that are present. toHtml works from the parsed members and not from
 * the XML, so parsing has to come before toHtml or saveToSqliteDB. Telephone numbers for set-off
 * codes come from a table shared between objects and loaded on first use.
 */
#include "TDDTaxDataOnePerson.h"
#include "CsvUtil.h"
#include "DateUtil.h"
#include "FileUtil.h"
#include "HtmlUtil.h"
#include "TaxSlipMBRentalAssistSlip.h"
#include "TaxSlipPRPP.h"
#include "TaxSlipRC210.h"
#include "TaxSlipRC62.h"
#include "TaxSlipRRSPReceipt.h"
#include "TaxSlipT1204.h"
#include "TaxSlipT2202.h"
#include "TaxSlipT3.h"
#include "TaxSlipT4.h"
#include "TaxSlipT4A.h"
#include "TaxSlipT4AOAS.h"
#include "TaxSlipT4AP.h"
#include "TaxSlipT4E.h"
#include "TaxSlipT4FHSA.h"
#include "TaxSlipT4RIF.h"
#include "TaxSlipT4RSP.h"
#include "TaxSlipT5.h"
#include "TaxSlipT5007.h"
#include "TaxSlipT5008.h"
#include "TaxSlipT5013.h"
#include "TddStorage.h"
#include <mutex>

// The ":/" prefix makes this a Qt resource path, so the table is built into the program and not
// looked up on disk.
CString TDDTaxDataOnePerson::m_strSetOffCodeFilePath = QStringLiteral(":/tdd/tdd/cde-elements-22b.csv");
// Set-off program code to telephone number. It is filled inside the call_once of
// ensureSetOffCodeMap and only searched after that, which is why GetPhoneForSetOffCode takes no
// lock.
std::map<std::string, CString> TDDTaxDataOnePerson::m_SetOffCodeMap;
// Set after the load attempt whether or not it found rows. If it is already true at the first
// lookup, the map is used as it stands.
bool TDDTaxDataOnePerson::m_bLoadSetOffCodeMap = false;

namespace {
// Callers may pass the null that child gives for an absent block, such as a missing
// "HomeBuyerPlan"; it goes on unchecked to getElementSubEleStringText.
std::string sub(const TiXmlElement *parent, const char *name)
{
    return getElementSubEleStringText(parent, name).toStdString();
}

std::string attr(const TiXmlElement *e, const char *name)
{
    // A missing element and a missing attribute both end as an empty string. The null test matters
    // because a std::string must not be built from a null pointer.
    const char *a = e ? e->Attribute(name) : nullptr;
    return a ? std::string(a) : std::string();
}

std::string ownText(const TiXmlElement *e)
{
    // GetText gives null for an element with no text of its own, so an empty element reads as an
    // empty string.
    const char *t = e ? e->GetText() : nullptr;
    return t ? std::string(t) : std::string();
}

const TiXmlElement *child(const TiXmlElement *parent, const char *name)
{
    // Null in gives null out, so lookups can be nested, as in child(child(a, "X"), "Y"), with one
    // test at the end or none at all.
    return parent ? parent->FirstChildElement(name) : nullptr;
}

// The first child named name; each following sibling, whatever its name,
// continues the run.
const TiXmlElement *runFrom(const TiXmlElement *parent, const char *name)
{
    return child(parent, name);
}

// The first child, whatever its name.
const TiXmlElement *childrenOf(const TiXmlElement *parent)
{
    return parent ? parent->FirstChildElement() : nullptr;
}

// A new slip record for a slip element's name without its namespace prefix,
// compared ignoring case; null for a name of no known kind.
TaxSlip *createSlipForElement(const char *elementName)
{
    // A null name becomes empty text, which matches no entry of the table and so gives null.
    QString local = QString::fromUtf8(elementName ? elementName : "");
    const int colon = int(local.indexOf(QLatin1Char(':')));
    if (colon >= 0)
        local = local.mid(colon + 1);
    // Pairs an element name with a function that makes the matching record. The lambdas capture
    // nothing, which is what lets them convert to plain function pointers.
    struct Kind
    {
        const char *element;
        TaxSlip *(*make)();
    };
    // A slip kind needs an entry here to be read at all; parseXMLDataForSlips skips elements
    // without one. Whole names are compared, so "T4ASlip" cannot be taken for "T4Slip" and the
    // order of entries does not matter. For example "ns:t4slip" loses "ns:" and then matches
    // "T4Slip".
    static const Kind kinds[] = {
        {"T4Slip", [] () -> TaxSlip * { return new TaxSlipT4; }},
        {"T4ASlip", [] () -> TaxSlip * { return new TaxSlipT4A; }},
        {"T4APSlip", [] () -> TaxSlip * { return new TaxSlipT4AP; }},
        {"T4RSPSlip", [] () -> TaxSlip * { return new TaxSlipT4RSP; }},
        {"T4ESlip", [] () -> TaxSlip * { return new TaxSlipT4E; }},
        {"T4AOASSlip", [] () -> TaxSlip * { return new TaxSlipT4AOAS; }},
        {"T4RIFSlip", [] () -> TaxSlip * { return new TaxSlipT4RIF; }},
        {"T5Slip", [] () -> TaxSlip * { return new TaxSlipT5; }},
        {"T3Slip", [] () -> TaxSlip * { return new TaxSlipT3; }},
        {"T5007Slip", [] () -> TaxSlip * { return new TaxSlipT5007; }},
        {"T5013Slip", [] () -> TaxSlip * { return new TaxSlipT5013; }},
        {"RC62Slip", [] () -> TaxSlip * { return new TaxSlipRC62; }},
        {"RC210Slip", [] () -> TaxSlip * { return new TaxSlipRC210; }},
        {"T5008Slip", [] () -> TaxSlip * { return new TaxSlipT5008; }},
        {"RRSPContributionReceiptSlip", [] () -> TaxSlip * { return new TaxSlipRRSPReceipt; }},
        {"ManitobaRentAssistSlip", [] () -> TaxSlip * { return new TaxSlipMBRentalAssistSlip; }},
        {"PRPPSlip", [] () -> TaxSlip * { return new TaxSlipPRPP; }},
        {"T1204Slip", [] () -> TaxSlip * { return new TaxSlipT1204; }},
        {"T2202Slip", [] () -> TaxSlip * { return new TaxSlipT2202; }},
        {"T4FHSASlip", [] () -> TaxSlip * { return new TaxSlipT4FHSA; }},
    };
    for (const Kind &k : kinds)
        if (local.compare(QLatin1String(k.element), Qt::CaseInsensitive) == 0)
            return k.make();
    return nullptr;
}

// For values written straight into the report's markup. The std::string is taken as UTF-8 on the
// way to QString.
CString esc(const std::string &s)
{
    return convertToHtmlString(QString::fromStdString(s));
}

void line(CString &out, const std::string &value, const char *label, const char *suppress = "")
{
    // The suppress text is only handed on, for instance "0.0" for the instalment amount;
    // toHtmlOneLineItem decides what becomes of the line.
    toHtmlOneLineItem(out, QString::fromStdString(value), QString::fromUtf8(label), QString::fromUtf8(suppress));
}

// One "Total records: N - title" section of the carry-over report, written only
// when count > 0: a line break, the heading, open, then for each record the
// lines row writes and a line break, then close.
template <class Record, class Row>
void recordsSection(CString &out, int count, Record *const *records, const char *title, const char *open,
                    const char *close, Row row)
{
    if (count <= 0)
        return;
    toHtmlNewLine(out);
    // The count is filled in before the title is appended, so a percent sign in a title could not
    // be mistaken for a place marker.
    out += QStringLiteral("<h4>Total records: %1 - ").arg(count) + QLatin1String(title) + QLatin1String("</h4>\n");
    out += QLatin1String(open);
    for (int i = 0; i < count; ++i) {
        // Records are dereferenced without a null test. This relies on parseCarryOver filling the
        // slots from 0 upward without gaps and raising the count once per record.
        row(*records[i]);
        toHtmlNewLine(out);
    }
    out += QLatin1String(close);
}
} // namespace

TDDTaxDataOnePerson::TDDTaxDataOnePerson(int taxYear) : m_taxYear(taxYear) {}

TDDTaxDataOnePerson::~TDDTaxDataOnePerson()
{
    // Slips are owned here and only the first m_slipCount slots hold any. The carry-over records
    // are left to the destructor of StructCarryOver.
    for (int i = 0; i < m_slipCount; ++i)
        delete m_slips[i];
}

int TDDTaxDataOnePerson::parseXMLData(const TiXmlElement *item)
{
    // The identifier is looked for before anything is stored, so a return of -1 leaves the object
    // as it was. Only the element's presence is tested, not its text.
    const TiXmlElement *id = child(item, "IndividualTaxpayerIdentifier");
    if (!id)
        return -1;
    m_identifier = ownText(id);
    // The remaining blocks are optional. An absent one leaves its members unchanged and is not an
    // error.
    if (const TiXmlElement *summary = child(item, "Summary"))
        parseSummary(summary);
    if (const TiXmlElement *client = child(item, "Client"))
        parseClient(client);
    if (const TiXmlElement *carryOver = child(item, "CarryOver"))
        parseCarryOver(carryOver);
    if (const TiXmlElement *slips = child(item, "Slips"))
        parseXMLDataForSlips(slips);
    return 0;
}

void TDDTaxDataOnePerson::parseSummary(const TiXmlElement *s)
{
    _SummaryStruct &m = m_summary;
    m.disabilityCode = sub(child(s, "DisabilityEligibilities"), "DisabilityAmountEligibilityCode");
    m.postalCode = sub(s, "PostalCodeOnFile");
    m.instalment = sub(s, "InstalmentAmount");
    m.trainingCreditLimit = sub(s, "CanadaTrainingCreditLimitAmount");
    m.eiElection = sub(s, "EmploymentInsuranceElectionForSelfEmploymentIndicator");

    // The count starts again at 0, so a second parse replaces the list and does not extend it.
    m.unfiledYearCount = 0;
    // The limit is tested before each store, so years beyond kMaxUnfiledYears are dropped and the
    // array is never overrun.
    for (const TiXmlElement *e = runFrom(child(s, "UnfiledReturn"), "TaxYear");
         e && m.unfiledYearCount < _SummaryStruct::kMaxUnfiledYears; e = e->NextSiblingElement())
        m.unfiledYears[m.unfiledYearCount++] = ownText(e);

    m.rrspHistoryCount = 0;
    for (const TiXmlElement *e = runFrom(child(s, "RRSPContributionHistory"), "RRSPContribution");
         e && m.rrspHistoryCount < _SummaryStruct::kMaxRRSPHistory; e = e->NextSiblingElement()) {
        // The slot is claimed first and then filled through the reference. Every field is
        // assigned, so nothing from an earlier parse stays behind in a reused slot.
        StructRRSPHistory &h = m.rrspHistory[m.rrspHistoryCount++];
        h.taxYear = sub(e, "TaxYear");
        h.undeductedContributions = sub(e, "UndeductedContributionsAmount");
        h.currentYearContributions = sub(e, "CurrentYearContributionsAmount");
        h.totalAvailableContributions = sub(e, "TotalAvailableContributionsAmount");
        h.repaymentToHBPorLLP = sub(e, "RepaymentToHBPorLLPAmount");
        h.contributionsDeducted = sub(e, "ContributionsDeductedAmount");
        h.totalUnclaimedContributions = sub(e, "TotalUnclaimedRRSPContributionsAmount");
    }

    // Set back to 0 so that the flag speaks for this download. toHtml goes by the flag and not by
    // the amounts, so texts left from an earlier parse are not shown when the block is absent.
    m.fhsa.present = 0;
    if (const TiXmlElement *f = child(s, "FHSAPlan")) {
        m.fhsa.present = 1;
        m.fhsa.variableBPriorYear = sub(f, "FHSAVariableBAmountPriorYearAmount");
        m.fhsa.transfersFromRRSPPriorYear = sub(f, "FHSATotalTransfersFromRRSPPriorYearAmount");
        m.fhsa.designatedTransfersToRRSPOrRRIFPriorYear = sub(f, "FHSATotalDesignatedTransfersToRRSPOrRRIFPriorYearAmount");
        m.fhsa.annualLimitPriorYear = sub(f, "FHSAAnnualLimitPriorYearAmount");
        m.fhsa.deductionPriorYear = sub(f, "FHSADeductionPriorYearAmount");
        m.fhsa.unusedContributions = sub(f, "FHSAUnusedContributionsAmount");
        m.fhsa.carryforward = sub(f, "FHSACarryforwardAmount");
    }

    m.uncashedCheque = getElementSubEleStringAsBool(s, "UncashedChequeIndicator");
    m.gstHstReturnOutstanding = getElementSubEleStringAsBool(s, "GSTHSTReturnIndicator");
    m.manageOnlineMail = getElementSubEleStringAsBool(s, "ManageOnlineMailIndicator");
    m.returnedMail = getElementSubEleStringAsBool(s, "ReturnedMailIndicator");
    m.foreignPropertyDeclared = getElementSubEleStringAsBool(s, "ForeignPropertyDeclaredIndicator");
    // Kept as text, unlike the indicators above, because the report prints the value itself.
    m.electronicCorrespondence = sub(s, "ElectronicCorrespondenceIndicator");

    // May be null when the person has no such plan. The reads below then go through with a null
    // parent, and the repayment loop does not start.
    const TiXmlElement *hbp = child(s, "HomeBuyerPlan");
    m.hbpRepayableBalance = sub(hbp, "HomeBuyerPlanRepayableBalanceAmount");
    m.hbpRequiredRepaymentRemaining = sub(hbp, "HomeBuyerPlanRequiredRepaymentRemainingAmount");
    m.hbpRepaymentToDate = sub(hbp, "HomeBuyerPlanRepaymentToDateAmount");
    m.hbpUpdateDate = sub(hbp, "updateDate");
    m.hbpRequiredRepaymentCount = 0;
    // The outer "HomeBuyerPlanRequiredRepaymentAmount" is a container, not an amount. Each entry
    // inside has its year as an attribute and its amount as text: year="2024" with text 500 gives
    // taxYear "2024" and amount "500".
    for (const TiXmlElement *e = runFrom(child(hbp, "HomeBuyerPlanRequiredRepaymentAmount"), "RequiredRepayment");
         e && m.hbpRequiredRepaymentCount < _SummaryStruct::kMaxRequiredRepayments; e = e->NextSiblingElement()) {
        StructYearAmount &r = m.hbpRequiredRepayments[m.hbpRequiredRepaymentCount++];
        r.taxYear = attr(e, "year");
        r.amount = ownText(e);
    }

    // Read in the same way as the Home Buyers' block above, into its own fields and with the same
    // limit on repayments.
    const TiXmlElement *llp = child(s, "LifeLongLearningPlan");
    m.llpRepayableBalance = sub(llp, "LifeLongLearningPlanRepayableBalanceAmount");
    m.llpRequiredRepaymentRemaining = sub(llp, "LifeLongLearningPlanRequiredRepaymentRemainingAmount");
    m.llpRepaymentToDate = sub(llp, "LifeLongLearningPlanRepaymentToDateAmount");
    m.llpUpdateDate = sub(llp, "updateDate");
    m.llpRequiredRepaymentCount = 0;
    for (const TiXmlElement *e = runFrom(child(llp, "LifeLongLearningPlanRequiredRepaymentAmount"), "RequiredRepayment");
         e && m.llpRequiredRepaymentCount < _SummaryStruct::kMaxRequiredRepayments; e = e->NextSiblingElement()) {
        StructYearAmount &r = m.llpRequiredRepayments[m.llpRequiredRepaymentCount++];
        r.taxYear = attr(e, "year");
        r.amount = ownText(e);
    }

    if (const TiXmlElement *rrsp = child(s, "RegisteredRetirementSavingsPlan")) {
        // The date is read as an attribute of this block, while the two plans above have it read
        // as a child element.
        m.rrspUpdateDate = attr(rrsp, "updateDate");
        m.rrspDeductionLimit = sub(rrsp, "DeductionLimitAmount");
        m.rrspUnusedContributions = sub(rrsp, "UnusedContributionAmount");
    }
}

void TDDTaxDataOnePerson::parseClient(const TiXmlElement *c)
{
    StructClientInfo &m = m_client;
    m.nonResidentSourceDeduction = getElementSubEleStringAsBool(c, "NonResidentSourceDeductionIndicator");
    m.bankrupt = getElementSubEleStringAsBool(c, "BankruptIndicator");
    m.canadaWorkersBenefit = getElementSubEleStringAsBool(c, "CanadaWorkersBenefitIndicator");
    m.refundExamination = getElementSubEleStringAsBool(c, "RefundExaminationIndicator");
    m.onlineServiceRegistration = getElementSubEleStringAsBool(c, "CRAOnlineServiceRegistrationIndicator");
    m.currentYearReturn = getElementSubEleStringAsBool(c, "CurrentYearReturnIndicator");
    m.cebDebtOwing = getElementSubEleStringAsBool(c, "CEBDebtOwingIndicator");
    m.onlineServiceRegistrationCode = sub(c, "CRAOnlineServiceRegistrationCode");
    m.emigrationDate = sub(c, "EmigrationDate");
    m.immigrationDate = sub(c, "ImmigrationDate");
    // The client block has its own eligibility code, stored apart from the one in the summary; the
    // report prints the summary's.
    m.disabilityCode = sub(child(c, "DisabilityEligibilities"), "DisabilityAmountEligibilityCode");

    // Every child element counts as one reassessment, whatever its name, up to the size of the
    // array.
    for (const TiXmlElement *e = childrenOf(child(c, "Reassessments"));
         e && m.reassessmentCount < StructClientInfo::kMaxReassessments; e = e->NextSiblingElement()) {
        StructReassessment &r = m.reassessments[m.reassessmentCount++];
        r.taxYear = sub(e, "TaxYear");
        r.reassessmentDate = sub(e, "ReassessmentDate");
    }

    m.refundSetoffCode = sub(c, "RefundSetoffCode");
    for (const TiXmlElement *e = runFrom(child(c, "RefundSetOffs"), "RefundSetoff");
         e && m.setoffCount < StructClientInfo::kMaxSetoffs; e = e->NextSiblingElement()) {
        StructRefundSetoff &r = m.setoffs[m.setoffCount++];
        r.programCode = sub(e, "RefundSetoffProgramCode");
        r.programId = sub(e, "RefundSetoffProgramID");
        r.amount = sub(e, "RefundSetoffProgramAmount");
        // The number is looked up while parsing and stored with the record. The first lookup in
        // the program also loads the code table.
        r.telephone = GetPhoneForSetOffCode(r.programCode);
    }

    if (const TiXmlElement *inProgress = child(c, "ReassessmentInProgress")) {
        m.reassessmentInProgress = getElementSubEleStringAsBool(inProgress, "ReassessmentInProgressIndicator");
        // Starting at the first "ReassessmentTaxYear" keeps an indicator element that stands
        // before it out of the list of years.
        for (const TiXmlElement *e = runFrom(inProgress, "ReassessmentTaxYear");
             e && m.reassessmentYearCount < StructClientInfo::kMaxYears; e = e->NextSiblingElement())
            m.reassessmentYears[m.reassessmentYearCount++] = ownText(e);
    }

    for (const TiXmlElement *e = runFrom(child(c, "UnfiledReturn"), "TaxYear");
         e && m.unfiledYearCount < StructClientInfo::kMaxYears; e = e->NextSiblingElement())
        m.unfiledYears[m.unfiledYearCount++] = ownText(e);
}

void TDDTaxDataOnePerson::parseCarryOver(const TiXmlElement *co)
{
    StructCarryOver &m = m_carryOver;
    // This and the following loops share one pattern: test the limit, create a record, fill it,
    // then store it and raise the count. Testing first means that no record is created without a
    // slot to own it.
    for (const TiXmlElement *e = childrenOf(child(co, "NonCapitalLosses"));
         e && m.nonCapitalLossCount < StructCarryOver::kMaxLossRecords; e = e->NextSiblingElement()) {
        auto *r = new StructNonCapitalLoss;
        r->taxYear = sub(e, "TaxYear");
        r->currentYearLoss = sub(e, "CurrentYearNonCapitalLossAmount");
        r->priorYearLoss = sub(e, "PriorYearNonCapitalLossAmount");
        r->subsequentYearLoss = sub(e, "SubsequentYearNonCapitalLossAmount");
        // Pointer and count change together. The destructor and the report both go by the count,
        // so a record stored without raising it would be neither freed nor shown.
        m.nonCapitalLosses[m.nonCapitalLossCount++] = r;
    }
    // The inclusion rate stays text like the amounts; no figure is calculated from it here.
    for (const TiXmlElement *e = childrenOf(child(co, "CapitalGainLosses"));
         e && m.capitalGainLossCount < StructCarryOver::kMaxLossRecords; e = e->NextSiblingElement()) {
        auto *r = new StructCapitalGainLoss;
        r->taxYear = sub(e, "TaxYear");
        r->inclusionRate = sub(e, "InclusionRate");
        r->taxableCapitalGain = sub(e, "TaxableCapitalGainAmount");
        r->unappliedNetLoss = sub(e, "UnappliedNetLossAmount");
        r->priorYearNetLoss = sub(e, "PriorYearNetLossAmount");
        r->subsequentYearNetLoss = sub(e, "SubsequentYearNetLossAmount");
        m.capitalGainLosses[m.capitalGainLossCount++] = r;
    }
    for (const TiXmlElement *e = childrenOf(child(co, "CapitalGainDeductions"));
         e && m.capitalGainDeductionCount < StructCarryOver::kMaxLossRecords; e = e->NextSiblingElement()) {
        auto *r = new StructCapitalGainDeduction;
        r->taxYear = sub(e, "TaxYear");
        r->capitalGainDeduction = sub(e, "CapitalGainDeductionAmount");
        r->netCapitalGainLoss = sub(e, "NetCapitalGainLossAmount");
        r->netFarmPropertyDisposition = sub(e, "NetFarmPropertyDispositionAmount");
        r->netSmallBusinessShareDisposition = sub(e, "NetSmallBusinessShareDispositionAmount");
        m.capitalGainDeductions[m.capitalGainDeductionCount++] = r;
    }
    // Federal and provincial tuition have the same child elements but go into separate tables,
    // since each has its own lookup by year in StructCarryOver.
    for (const TiXmlElement *e = childrenOf(child(co, "FederalTuitionEducationTextBookAmounts"));
         e && m.fedTuitionCount < StructCarryOver::kMaxYearRecords; e = e->NextSiblingElement())
        m.fedTuition[m.fedTuitionCount++] =
            new StructYearAmount{sub(e, "TaxYear"), sub(e, "CarryForwardAvailableAmount")};
    for (const TiXmlElement *e = childrenOf(child(co, "ProvincialTuitionEducationTextBookAmounts"));
         e && m.provTuitionCount < StructCarryOver::kMaxYearRecords; e = e->NextSiblingElement())
        m.provTuition[m.provTuitionCount++] =
            new StructYearAmount{sub(e, "TaxYear"), sub(e, "CarryForwardAvailableAmount")};
    // These entries differ from the tuition ones: the year is an attribute and the amount is the
    // element's own text. The list also begins at the first element of the given name, not at the
    // first child.
    for (const TiXmlElement *e = runFrom(child(co, "BusinessInvestmentLossAmounts"), "BusinessInvestmentLossAmount");
         e && m.businessInvestmentLossCount < StructCarryOver::kMaxYearRecords; e = e->NextSiblingElement())
        m.businessInvestmentLosses[m.businessInvestmentLossCount++] = new StructYearAmount{attr(e, "year"), ownText(e)};
}

int TDDTaxDataOnePerson::parseXMLDataForSlips(const TiXmlElement *slips)
{
    if (!slips)
        return m_slipCount;
    // The remark is stored before any slip is read, so it is kept even when the block holds no
    // slip of a known kind.
    if (const char *remark = slips->Attribute("remark"))
        m_slipsRemark = remark;
    // Slips are added after those already held, and the return value is the total held, not the
    // number added by this call.
    for (const TiXmlElement *e = slips->FirstChildElement(); e && m_slipCount < kMaxSlips; e = e->NextSiblingElement()) {
        TaxSlip *slip = createSlipForElement(e->Name());
        // An element of unknown kind is passed over without using up one of the kMaxSlips slots.
        if (!slip)
            continue;
        // The part common to slips is read first, then the part of the particular kind; toHtml
        // writes the two in the same order.
        slip->parseXMLDataBasic(e);
        slip->parseXMLData(e);
        m_slips[m_slipCount++] = slip;
    }
    return m_slipCount;
}

int TDDTaxDataOnePerson::parseXMLText(const std::string &itemXml, CString &message)
{
    // Cleared at the start, so after a return of 0 the message is empty and not left from an
    // earlier call.
    message.clear();
    TiXmlDocument doc;
    // A document that parses but has no root element is reported like malformed XML, with "no
    // element" standing in when the parser offers no error text.
    if (!parseXmlText(doc, itemXml) || !doc.RootElement()) {
        message = QStringLiteral("The downloaded data could not be read: it is not well-formed XML (%1).")
                      .arg(QString::fromUtf8(doc.ErrorStr() ? doc.ErrorStr() : "no element"));
        return -2;
    }
    // -1 here and -2 above let the caller tell an item without an identifier from one that is not
    // XML.
    if (parseXMLData(doc.RootElement()) != 0) {
        message = QStringLiteral("The downloaded data holds no taxpayer identifier; nothing was read.");
        return -1;
    }
    return 0;
}

void TDDTaxDataOnePerson::InitSetOffCodeMap()
{
    std::string bytes;
    // A non-zero result means the table could not be read. The map then stays empty and lookups
    // give an empty number; the load is not tried again.
    if (loadFileToString(m_strSetOffCodeFilePath, bytes) != 0)
        return;
    std::vector<std::vector<std::string>> rows;
    ParseCSV(bytes, rows);
    // Fewer than two rows means there is nothing after the heading row, which the loop skips by
    // starting at 1.
    if (rows.size() < 2)
        return;
    for (size_t i = 1; i < rows.size(); ++i) {
        const std::vector<std::string> &row = rows[i];
        // Short rows are ignored, which also keeps row[1] and row.back() valid. In a row of four
        // cells, the code is cell 1 and the telephone number cell 3, counting from 0.
        if (row.size() < 4)
            continue;
        // The first row of a code wins. The telephone cells are plain ASCII;
        // the table's other cells are in an 8-bit DOS code page.
        m_SetOffCodeMap.emplace(row[1], CString(QString::fromLatin1(row.back().data(), int(row.back().size()))));
    }
}

void TDDTaxDataOnePerson::ensureSetOffCodeMap()
{
    // The data thread and the GUI thread may both be first: load exactly once.
    static std::once_flag once;
    // A second thread arriving during the load waits here until it is finished, so no lookup sees
    // a half-filled map.
    std::call_once(once, [] {
        if (!m_bLoadSetOffCodeMap) {
            InitSetOffCodeMap();
            m_bLoadSetOffCodeMap = true;
        }
    });
}

std::string TDDTaxDataOnePerson::GetPhoneForSetOffCode(const std::string &code)
{
    // Has to come before the search, since the map is empty until the first call has loaded it.
    ensureSetOffCodeMap();
    const auto it = m_SetOffCodeMap.find(code);
    return it == m_SetOffCodeMap.end() ? std::string() : it->second.toStdString();
}

int TDDTaxDataOnePerson::toHtml(CString &out, const char *sin, const char *updateTime) const
{
    const _SummaryStruct &s = m_summary;
    // Assigned, not appended: whatever the caller had in out is replaced, and the rest of the
    // method adds to this start.
    out = QStringLiteral("<body>\n");
    // Both values go in through a single arg call, so a "%2" inside the first value would stay as
    // it is and not be replaced by the second.
    out += QStringLiteral("<h3>SIN: %1, update time: %2</h3>")
               .arg(esc(sin ? sin : ""), esc(updateTime ? updateTime : ""));
    toHtmlNewLine(out);
    out += QLatin1String("<h3>Summary</h3>");
    line(out, s.disabilityCode, "Client may be able to claim disability tax credit");
    line(out, s.instalment, "Instalment", "0.0");
    line(out, s.trainingCreditLimit, "Canada Training Credit Limit");
    line(out, s.eiElection, "EI Election on self-employment");

    if (s.unfiledYearCount > 0) {
        toHtmlNewLine(out);
        out += QLatin1String("<font>Unfiled Return(s) for the Following Tax Year(s):</font><br>\n");
        out += QLatin1String("<font>");
        for (int i = 0; i < s.unfiledYearCount; ++i)
            out += esc(s.unfiledYears[i]) + QLatin1Char(' ');
        out += QLatin1String("</font>");
        toHtmlNewLine(out);
    }

    // The heading depends on the number of years downloaded, not on their content. If isEmpty is
    // true for each of them, the heading stands alone.
    if (s.rrspHistoryCount > 0) {
        toHtmlNewLine(out);
        out += QLatin1String("<h4>RRSP History, RRSP Limit, HBP/LLP:</h4>\n");
        for (int i = 0; i < s.rrspHistoryCount; ++i) {
            const StructRRSPHistory &h = s.rrspHistory[i];
            // A year without amounts is skipped as a whole, so its tax year line is not written
            // either.
            if (h.isEmpty())
                continue;
            line(out, h.taxYear, "Tax Year");
            line(out, h.undeductedContributions, "Undeducted Contribution Amount");
            line(out, h.currentYearContributions, "Current Year Contribution Amount");
            line(out, h.totalAvailableContributions, "Total Contribution Amount");
            line(out, h.repaymentToHBPorLLP, "Repayment to HBP/LLP Amount");
            line(out, h.contributionsDeducted, "Contribution Deducted Amount");
            line(out, h.totalUnclaimedContributions, "Total Unclaimed Contribution Amount");
            toHtmlNewLine(out);
        }
        toHtmlNewLine(out);
    }

    if (s.fhsa.present) {
        toHtmlNewLine(out);
        out += QLatin1String("<h4>FHSA Plan:</h4>\n");
        line(out, s.fhsa.variableBPriorYear, "FHSA Variable B Prior Year Amount");
        line(out, s.fhsa.transfersFromRRSPPriorYear, "FHSA Prior Year Transfer from RRSP Amount");
        line(out, s.fhsa.designatedTransfersToRRSPOrRRIFPriorYear, "FHSA Prior Year Designated to RRSP/RRIF Amount");
        line(out, s.fhsa.annualLimitPriorYear, "FHSA Annual Limit Amount");
        line(out, s.fhsa.deductionPriorYear, "FHSA Prior Year Deduction Amount");
        line(out, s.fhsa.unusedContributions, "FHSA Unused Contribution Amount");
        line(out, s.fhsa.carryforward, "FHSA Carry Forward Amount");
        toHtmlNewLine(out);
    }

    // The date decides only about the line breaks around this group. The lines themselves are
    // handed on either way, so balances without an update date can still be shown.
    const bool hbpDated = !s.hbpUpdateDate.empty();
    if (hbpDated)
        toHtmlNewLine(out);
    line(out, s.hbpUpdateDate, "HBP Update Time");
    line(out, s.hbpRepayableBalance, "HBP Repayable Balance");
    line(out, s.hbpRepaymentToDate, "HBP Repayment up-to-date", "0.0");
    line(out, s.hbpRequiredRepaymentRemaining, "HBP Required Repayment Remaining", "0.0");
    // Year and amount are joined into one value, giving for example "tax year: 2024, required
    // amount: 500", with one line for each repayment.
    for (int i = 0; i < s.hbpRequiredRepaymentCount; ++i)
        toHtmlOneLineItem(out,
                          QStringLiteral("tax year: %1, required amount: %2")
                              .arg(QString::fromStdString(s.hbpRequiredRepayments[i].taxYear),
                                   QString::fromStdString(s.hbpRequiredRepayments[i].amount)),
                          QStringLiteral("HBP Required Repayment"));
    if (hbpDated)
        toHtmlNewLine(out);

    const bool llpDated = !s.llpUpdateDate.empty();
    if (llpDated)
        toHtmlNewLine(out);
    line(out, s.llpUpdateDate, "LLP Update Time");
    line(out, s.llpRepayableBalance, "LLP Outstanding Balance", "0.0");
    line(out, s.llpRepaymentToDate, "LLP Repayment up-to-date", "0.0");
    line(out, s.llpRequiredRepaymentRemaining, "LLP Remaining Balance", "0.0");
    for (int i = 0; i < s.llpRequiredRepaymentCount; ++i)
        toHtmlOneLineItem(out,
                          QStringLiteral("tax year: %1, required amount: %2")
                              .arg(QString::fromStdString(s.llpRequiredRepayments[i].taxYear),
                                   QString::fromStdString(s.llpRequiredRepayments[i].amount)),
                          QStringLiteral("LLP Required Repayment"));
    if (llpDated)
        toHtmlNewLine(out);

    const bool rrspDated = !s.rrspUpdateDate.empty();
    if (rrspDated)
        toHtmlNewLine(out);
    line(out, s.rrspUpdateDate, "RRSP Update Time");
    line(out, s.rrspDeductionLimit, "RRSP Deduction Limit");
    line(out, s.rrspUnusedContributions, "RRSP Unused Amount");
    // This group ends with two line breaks, where the two plan groups above end with one.
    if (rrspDated) {
        toHtmlNewLine(out);
        toHtmlNewLine(out);
    }

    // The list is opened and closed in any case; only its items depend on the flags, so a person
    // with none gets an empty list.
    out += QLatin1String("<ul>");
    if (s.uncashedCheque) {
        out += QLatin1String("<li>- has uncashed cheque(s)");
        toHtmlNewLine(out);
    }
    if (s.gstHstReturnOutstanding) {
        out += QLatin1String(
            "<li>- All future refunds will be held until all outstanding returns have been filed.This may include, "
            "but is not limited to, any outstanding GST/HST returns. For information on how to file your business "
            "GST/HST returns, visit "
            "https://www.canada.ca/en/revenue-agency/services/e-services/digital-services-businesses/gst-hst-netfile.html"
            ".");
        toHtmlNewLine(out);
    }
    if (s.manageOnlineMail) {
        out += QLatin1String("<li>- Manage Online Mail Elected");
        toHtmlNewLine(out);
    }
    if (s.returnedMail) {
        out += QLatin1String("<li>- Return Mail Elected");
        toHtmlNewLine(out);
    }
    if (s.foreignPropertyDeclared) {
        out += QLatin1String("<li>- Foreign Property Declared");
        toHtmlNewLine(out);
    }
    // Any text is printed as it came, since only its absence is tested; a value meaning "no" also
    // gets a line.
    if (!s.electronicCorrespondence.empty()) {
        out += QLatin1String("<li>- Electronic Correspondence Preference Indicator = ") + esc(s.electronicCorrespondence);
        toHtmlNewLine(out);
    }
    out += QLatin1String("</ul>");
    out += QLatin1String("</h3>");

    toHtmlNewLine(out);
    out += QLatin1String("<h3>CarryOver Amounts</h3><br>");

    const StructCarryOver &c = m_carryOver;
    // The row functions write through a reference to the same out that recordsSection adds to, so
    // heading, lines and closing tag come out in sequence.
    recordsSection(out, c.nonCapitalLossCount, c.nonCapitalLosses, "Non-Capital Loss", "<p>", "</p>",
                   [&out](const StructNonCapitalLoss &r) {
                       line(out, r.taxYear, "Tax Year");
                       line(out, r.currentYearLoss, "Current Year Non-Capital Loss Amount");
                       line(out, r.priorYearLoss, "Prior Year Non-Capital Loss Amount");
                       line(out, r.subsequentYearLoss, "Subsequent Year Non-Capital Loss Amount");
                   });
    recordsSection(out, c.capitalGainLossCount, c.capitalGainLosses, "Capital Gain Loss", "<p>", "</p>",
                   [&out](const StructCapitalGainLoss &r) {
                       line(out, r.taxYear, "Tax Year");
                       line(out, r.inclusionRate, " Inclusion Rate %");
                       line(out, r.taxableCapitalGain, " Taxable Capital Gain Amount (12700)");
                       line(out, r.unappliedNetLoss, "Unapplied Net Loss Amount");
                       line(out, r.priorYearNetLoss, "Prior Year Net Loss Amount");
                       line(out, r.subsequentYearNetLoss, "Subsequent Year Net Loss Amount");
                   });
    recordsSection(out, c.capitalGainDeductionCount, c.capitalGainDeductions, "Capital Gain Deduction", "<p>",
                   "</p>", [&out](const StructCapitalGainDeduction &r) {
                       line(out, r.taxYear, "Tax Year");
                       line(out, r.capitalGainDeduction, "Capital Gain Deduction (25400)");
                       line(out, r.netCapitalGainLoss, "Net Capital Gain Loss (10700)");
                       line(out, r.netFarmPropertyDisposition, "Net Farm Property Disposition");
                       line(out, r.netSmallBusinessShareDisposition, "Net Small Business Share Disposition (10699)");
                   });
    // The three remaining tables share the record type StructYearAmount, so their differences fit
    // into data: the title, the opening tag and the label of the amount.
    struct YearTable
    {
        int count;
        StructYearAmount *const *records;
        const char *title;
        const char *open;
        const char *amountLabel;
    };
    const YearTable yearTables[] = {
        {c.fedTuitionCount, c.fedTuition, "Federal Tuition Education Textbook Amounts", "<font>",
         "Carryforward Available Amount"},
        {c.provTuitionCount, c.provTuition, "Provincial Tuition Education Textbook Amounts",
         "<font color=\"#000000\">", "Carryforward Available Amount"},
        {c.businessInvestmentLossCount, c.businessInvestmentLosses, "Business Investment Loss Amounts",
         "<font color=\"#000000\">", "Loss Amount"},
    };
    // Sections appear in the order of the array. The row function refers to t only during this
    // call, so holding it by reference is enough.
    for (const YearTable &t : yearTables)
        recordsSection(out, t.count, t.records, t.title, t.open, "</font>", [&out, &t](const StructYearAmount &r) {
            line(out, r.taxYear, "Tax Year");
            line(out, r.amount, t.amountLabel);
        });

    out += QLatin1String("<br>");
    toHtmlNewLine(out);

    if (m_slipCount > 0) {
        out += QStringLiteral("<h3>Tax Slips, number of slips = %1</h3><br>\n").arg(m_slipCount);
        // Slips keep the order in which they were read and are numbered from 1, so the slip at
        // index 0 is passed as number 1.
        for (int i = 0; i < m_slipCount; ++i) {
            m_slips[i]->toHtmlBasic(out, i + 1);
            m_slips[i]->toHtml(out, i + 1);
            m_slips[i]->toHtmlDefault(out);
            toHtmlNewLine(out);
        }
    }
    // Stands outside the test for slips, so a remark is also shown when no slip was read.
    if (!m_slipsRemark.empty())
        out += QStringLiteral("<h3>Tax Slips, remarked as %1</h3><br>\n").arg(esc(m_slipsRemark));
    out += QLatin1String("</body>\n");
    return 0;
}

int TDDTaxDataOnePerson::saveToSqliteDB(QSqlDatabase *db, QFile *log, const std::string &sin,
                                        const std::string &itemXml) const
{
    // Taken once, so the time printed in the report and the time stored with the row are the same.
    const CString time = getXMLDateTimeString(false);
    CString html;
    // The report is built from the parsed members while itemXml is stored as given, so the caller
    // should pass the text this object was parsed from.
    toHtml(html, sin.c_str(), time.toUtf8().constData());
    // The row holds plain pointers into these byte arrays and into itemXml. They need names of
    // their own, because temporaries would be gone before storeDownloadForSIN reads them.
    const QByteArray t = time.toUtf8();
    const QByteArray h = html.toUtf8();
    const TddStoreRow row{t.constData(), itemXml.c_str(), h.constData(), m_taxYear};
    // The outcome is passed on as 1 for stored and 0 for not stored.
    return storeDownloadForSIN(db, log, sin.c_str(), row, false) ? 1 : 0;
}
