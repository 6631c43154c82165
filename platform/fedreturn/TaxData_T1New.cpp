/*
 * Computes the federal T1 return, from total income through net and taxable income, credits and
 * federal tax to the refund or balance owing, and answers questions about the taxpayer's status.
 * CalculatePass runs the steps in order of dependence; they pass results to each other through the
 * form's own fields, so a step run too early works on old values. Amounts such as provincialTax,
 * tuitionAmount and socialBenefitsRepayment are taken as they stand in their fields. Where a step
 * has a store argument, it decides whether the main result is written to the form.
 */
#include "TaxData_T1New.h"
#include "TaxData_SchA_B.h"
#include "TaxParams2024.h"
#include <algorithm>
#include "NetfileWriters.h"

using P = TaxParams2024;

namespace {
// Both dates belong to the year, so a day count that includes its last day has to add 1 to daysTo.
const QDate kYearStart(P::kTaxYear, 1, 1);
const QDate kYearEnd(P::kTaxYear, 12, 31);

// An unset date gives false, so an empty field never counts as an event of the year.
bool inTaxYear(const QDate &d)
{
    return d.isValid() && d.year() == P::kTaxYear;
}

// Age reached by December 31, whatever the birth month: born June 14, 1958 gives 2024 - 1958 = 66.
// An unknown birth date gives -1, which fails every "at least" test but would pass a bare "under"
// test.
int ageAtYearEnd(const QDate &dob)
{
    return dob.isValid() ? P::kTaxYear - dob.year() : -1;
}

double pos(double v)
{
    return v > 0 ? v : 0;
}
} // namespace

// The one definition of this static member, shared by every return object.
const STRUCT_TAX_STAIRS_JURISDICTION TaxData_T1New::m_taxStairs;

TaxData_T1New::TaxData_T1New() : CTaxData_Form(FROM_FORM, 1)
{
    // The macro list registers the named fields; the arrays are not in it and are added by hand
    // below. A field added after a section call falls under that section, so the order here is
    // also the order of the table.
    registerFields([this](FieldTable &ft) {
        TAXDATA_T1NEW_FIELDS(FT_REGISTER_FIELD, FT_REGISTER_SECTION)
        ft.section("Medical expenses");
        // Array indexes start at 0 but the names are numbered from 1, so medicalSelf[0] gets the
        // number 1.
        for (int i = 0; i < 3; ++i)
            ft.add(medicalSelf[i], ft.indexedName("medicalSelf", i + 1), "", "Your medical expenses");
        for (int i = 0; i < 2; ++i)
            ft.add(spouseMedicalAmounts[i], ft.indexedName("spouseMedicalAmount", i + 1), "", "Spouse's amount");
        for (int i = 0; i < 3; ++i)
            ft.add(spouseMedical[i], ft.indexedName("spouseMedical", i + 1), "", "Spouse's medical expenses");
        // Flattens the two indexes into one running number: dependant d starts at d *
        // kDependantMedical + 1, so names neither repeat nor skip. Changing kDependantMedical
        // renumbers the amounts of every dependant after the first.
        for (int d = 0; d < kDependants; ++d)
            for (int k = 0; k < kDependantMedical; ++k)
                ft.add(dependantMedical[d][k], ft.indexedName("dependantMedical", d * kDependantMedical + k + 1), "",
                       "Dependant's medical expenses", FD_Hidden);
        ft.section("Adoption expenses");
        for (int i = 0; i < kAdoptionChildren; ++i)
            ft.add(adoptionPerChild[i], ft.indexedName("adoptionChild", i + 1), "31300", "Adoption expenses for a child");
    });
    // Starts outside the status codes, so a new return does not match a test such as the one for 2
    // in IsWidowedInTaxYear.
    maritalStatus = -1;
    setNoRemove(true);
}

// The main tax province wins when there is one; the province of residence is the fallback. Rules
// that depend on the province should ask here rather than read provinceOfResidence.
int TaxData_T1New::taxJurisdiction() const
{
    const int main = getMainTaxProvince();
    return main != PROV_NONE ? main : int(provinceOfResidence);
}

// Two jurisdiction codes count as non-resident. The answer steers the credit restriction, the
// surtax and the provincial choices, so a further such code would have to be added here.
bool TaxData_T1New::isNonResident() const
{
    const int j = taxJurisdiction();
    return j == PROV_NR || j == PROV_NR_217;
}

// The argument is ignored: the same stored net income serves whichever credit is asked for.
double TaxData_T1New::getNetIncForCredit(int) const
{
    return netIncome;
}

// The caller supplies room for kCreditLines values; an array parameter is really a pointer, so the
// compiler does not check the size.
void TaxData_T1New::GetCreditLines(double out[kCreditLines]) const
{
    // The position in this list is what readers go by, so entries may not be reordered. It mixes
    // amounts, subtotals and tax lines, and adding the values up would count amounts twice.
    const CFloatField *lines[kCreditLines] = {
        &basicPersonalAmount, &ageAmount, &spouseAmount, &eligibleDependantAmount, &caregiverAmount,
        &caregiverOtherAmount, &infirmChildrenAmount, &cppEmploymentCredit, &cppSelfEmploymentCredit, &eiPremiums,
        &eiSelfEmploymentCredit, &volunteerFirefighter, &searchRescue, &canadaEmploymentAmount, &homeBuyersAmount,
        &homeAccessibility, &adoptionExpenses, &digitalNewsAmount, &pensionIncomeAmount, &disabilityAmount,
        &disabilityTransferred, &studentLoanInterest, &tuitionAmount, &tuitionFromChild, &transferredFromSpouse,
        &medicalExpenses, &medicalThreshold, &medicalOtherDependants, &allowableMedical, &totalCreditAmounts,
        &creditsAtLowestRate, &donationCredit, &totalNonRefundableCredits, &taxOnTaxableIncome, &splitIncomeTax,
        &federalTax, &dividendTaxCredit, &minimumTaxCarryOver};
    for (int i = 0; i < kCreditLines; ++i)
        out[i] = lines[i]->value();
}

// Adds the first 22 entries of GetCreditLines, up to studentLoanInterest. Tuition, the transfer
// from the spouse and medical expenses are left out, and the result is an amount before the credit
// rate is applied.
double TaxData_T1New::CreditAmountsBeforeTuition() const
{
    return P::cents(basicPersonalAmount + ageAmount + spouseAmount + eligibleDependantAmount + caregiverAmount
                    + caregiverOtherAmount + infirmChildrenAmount + cppEmploymentCredit + cppSelfEmploymentCredit
                    + eiPremiums + eiSelfEmploymentCredit + volunteerFirefighter + searchRescue
                    + canadaEmploymentAmount + homeBuyersAmount + homeAccessibility + adoptionExpenses
                    + digitalNewsAmount + pensionIncomeAmount + disabilityAmount + disabilityTransferred
                    + studentLoanInterest);
}

// Reads eiPremiums and disabilityAmount, which CalculateCreditAmounts caps and sets, so that step
// has to run first.
double TaxData_T1New::NonResidentCreditBaseAmounts() const
{
    return P::cents(cppEmploymentCredit + cppSelfEmploymentCredit + eiPremiums + eiSelfEmploymentCredit
                    + disabilityAmount + studentLoanInterest);
}

// ---------------------------------------------------------------- identity

int TaxData_T1New::GetAge() const
{
    return ageAtYearEnd(dateOfBirth);
}

int TaxData_T1New::GetBirthMonth() const
{
    // Month 0 stands for an unknown birth date.
    return dateOfBirth.isValid() ? dateOfBirth.value().month() : 0;
}

// The test for 0 or more is needed because an unknown birth date gives age -1, which would
// otherwise pass as a minor.
bool TaxData_T1New::IsAgeUnder18() const
{
    const int a = GetAge();
    return a >= 0 && a < 18;
}

// An unknown birth date gives -1 and so no age amount.
bool TaxData_T1New::IsAgeNotUnder65() const
{
    return GetAge() >= P::kAgeForAgeAmount;
}

// Needs both the answer and a date within the year; a date left over from an earlier year does not
// count.
bool TaxData_T1New::HasMaritalChange() const
{
    return maritalChange != 0 && inTaxYear(maritalChangeDate);
}

// Rests on HasSpouse alone, as canClaimSch2 and canClaimT1032 do; the spouse's income plays no
// part in the answer.
bool TaxData_T1New::CanClaimSpouse() const
{
    return HasSpouse();
}

bool TaxData_T1New::canClaimSch2() const
{
    return HasSpouse();
}

bool TaxData_T1New::canClaimT1032() const
{
    return HasSpouse();
}

bool TaxData_T1New::IsWidowedInTaxYear() const
{
    return maritalStatus == 2 && inTaxYear(maritalChangeDate);
}

bool TaxData_T1New::IsDeceased() const
{
    return inTaxYear(deathDate);
}

// Wider than IsDeceased: a death up to the end of the following year counts too. A death on
// February 10, 2025 is true here and false there, so the calculation still treats the taxpayer as
// alive all year.
bool TaxData_T1New::IsDeceasedForEfileReporting() const
{
    return deathDate.isValid() && deathDate.value() <= kYearEnd.addYears(1);
}

bool TaxData_T1New::IsBankrupt() const
{
    return inTaxYear(bankruptDate);
}

bool TaxData_T1New::IsPostBankrupt() const
{
    return IsBankrupt() && postBankruptReturn != 0;
}

// A bankruptcy splits the year between two returns, and the day itself belongs to the second. For
// March 1, 2024 the first return gets 60 days and the second 306, together the 366 days of the
// year.
int TaxData_T1New::GetBankruptDaysInTaxYear() const
{
    if (!IsBankrupt())
        return P::kDaysInYear;
    const QDate d = bankruptDate;
    if (IsPostBankrupt())
        return int(d.daysTo(kYearEnd)) + 1; // from the bankruptcy to December 31
    return int(kYearStart.daysTo(d));      // January 1 to the day before
}

// The month of the bankruptcy goes to the second return: March gives 2 months before and 10 after,
// 12 in all. Without a bankruptcy the whole year counts.
int TaxData_T1New::GetBankruptMonthsInTaxYear() const
{
    if (!IsBankrupt())
        return 12;
    const int m = bankruptDate.value().month();
    return IsPostBankrupt() ? 13 - m : m - 1;
}

// Entry on January 1 means a full year in Canada, so it is not treated as immigration during the
// year.
bool TaxData_T1New::IsImmigrant() const
{
    return inTaxYear(entryDate) && entryDate.value() > kYearStart;
}

// Mirrors IsImmigrant: leaving on December 31 still leaves a full year.
bool TaxData_T1New::IsEmmigrant() const
{
    return inTaxYear(departureDate) && departureDate.value() < kYearEnd;
}

int TaxData_T1New::GetSpouseAge() const
{
    return ageAtYearEnd(spouseDateOfBirth);
}

bool TaxData_T1New::IsSpouseAgeNotUnder65() const
{
    return GetSpouseAge() >= P::kAgeForAgeAmount;
}

// An unknown birth date makes this false, so false does not prove that the spouse is a minor.
bool TaxData_T1New::IsSpouseAgeNotUnder18() const
{
    return GetSpouseAge() >= 18;
}

// An amount typed by hand takes precedence over the one taken from the spouse's return. The bool
// argument has no effect.
double TaxData_T1New::getSpouseNetIncForSpouseCredit(bool) const
{
    return spouseNetIncomeOwnEntry.isPresent() ? spouseNetIncomeOwnEntry.value() : spouseNetIncome.value();
}

void TaxData_T1New::clearSpouseInfo()
{
    // The casts give the list one common pointer type; the fields belong to different classes, and
    // the list could not be deduced from mixed pointers. A new spouse field has to be added here
    // or it survives the clearing.
    for (CBaseField *f : {static_cast<CBaseField *>(&spouseFirstName), static_cast<CBaseField *>(&spouseLastName),
                          static_cast<CBaseField *>(&spouseSin), static_cast<CBaseField *>(&spouseDateOfBirth),
                          static_cast<CBaseField *>(&spouseEntryDate), static_cast<CBaseField *>(&spouseNetIncome),
                          static_cast<CBaseField *>(&spouseAdjustedNetIncome), static_cast<CBaseField *>(&spouseSplitIncome),
                          static_cast<CBaseField *>(&spouseSplitIncome2), static_cast<CBaseField *>(&spouseTaxableIncome),
                          static_cast<CBaseField *>(&spouseForeclosure), static_cast<CBaseField *>(&spouseTotal),
                          static_cast<CBaseField *>(&spouseTaxEquivalent), static_cast<CBaseField *>(&spouseBenefitIncome),
                          static_cast<CBaseField *>(&spouseRdspIncome), static_cast<CBaseField *>(&spouseAddedBack),
                          static_cast<CBaseField *>(&spouseOtherDeductions), static_cast<CBaseField *>(&spouseHasSelfEmployment),
                          static_cast<CBaseField *>(&spouseSelfEmployed), static_cast<CBaseField *>(&spouseWorkingIncome),
                          static_cast<CBaseField *>(&spouseUccb), static_cast<CBaseField *>(&spouseUccbRepayment),
                          static_cast<CBaseField *>(&spouseNetIncomeOwnEntry)})
        f->clear();
}

// The organ-donor question is asked of residents of Ontario only.
bool TaxData_T1New::isDonorInfoNeeded() const
{
    return taxJurisdiction() == PROV_ON;
}

// Provinces where the federal fuel charge applied in 2024.
bool TaxData_T1New::isProvEligibleForCAI() const
{
    // Goes by the tax jurisdiction, so a main tax province overrides the place of residence.
    // British Columbia, Quebec, the territories and the non-resident codes fall to the default.
    switch (taxJurisdiction()) {
    case PROV_AB: case PROV_SK: case PROV_MB: case PROV_ON:
    case PROV_NB: case PROV_NL: case PROV_NS: case PROV_PE:
        return true;
    default:
        return false;
    }
}

// Dying or leaving Canada during the year rules the taxpayer out even in an eligible province.
bool TaxData_T1New::isEligibleForCAI() const
{
    return isProvEligibleForCAI() && !IsDeceased() && !IsEmmigrant();
}

void TaxData_T1New::ConstructFullName(CString &out) const
{
    out = QString(firstName.value()) + QLatin1Char(' ') + QString(lastName.value());
}

void TaxData_T1New::GetFirstName(CString &first, CString &second) const
{
    // Trimmed first, so that a trailing space is not taken for the one that separates the names.
    const QString f = QString(firstName.value()).trimmed();
    // Splits at the last space: "Marie Anne" gives "Marie" and "Anne", while three names leave the
    // first two together in first.
    const int sp = int(f.lastIndexOf(QLatin1Char(' ')));
    if (sp < 0) {
        first = f;
        second.clear();
        return;
    }
    first = f.left(sp).trimmed();
    second = f.mid(sp + 1);
}

void TaxData_T1New::GetFullAddressWithoutPostcode(int mode, CString &out) const
{
    QStringList street;
    for (const CStringField *f : {&careOf, &addressLine1, &addressLine2, &ruralRoute}) {
        const QString t = QString(f->value()).trimmed();
        if (!t.isEmpty())
            street << t;
    }
    // Street and place are collected separately because the modes join them differently; blank
    // parts are skipped so that no empty item leaves a doubled comma.
    QStringList place;
    const QString c = QString(city.value()).trimmed();
    if (!c.isEmpty())
        place << c;
    if (foreignAddress != 0) {
        for (const CStringField *f : {&state, &country}) {
            const QString t = QString(f->value()).trimmed();
            if (!t.isEmpty())
                place << t;
        }
    } else if (mailingProvince > 0 && mailingProvince <= PROV_YT) {
        // Indexed by the province code, so the order must follow the PROV_ values up to PROV_YT.
        // The range check above keeps 0 and codes beyond the table out.
        static const char *const codes[] = {"", "AB", "BC", "MB", "NB", "NL", "NS", "NT", "NU", "ON", "PE", "QC", "SK", "YT"};
        place << QString::fromLatin1(codes[mailingProvince]);
    }
    const QString sep = QStringLiteral(", ");
    switch (mode) {
    case 10: // two lines: street, then city and province
        out = street.join(sep) + QLatin1Char('\n') + place.join(sep);
        break;
    case 11: // the street lines only
        out = street.join(sep);
        break;
    default: // one line
        out = (street + place).join(sep);
        break;
    }
}

void TaxData_T1New::SyncWithSpouseMailingAddr(const TaxData_T1New *spouse)
{
    // Without a spouse, or when given itself, the return keeps its own address.
    if (!spouse || spouse == this)
        return;
    // The mailing address alone is copied. provinceOfResidence stays as it is, so sharing an
    // address does not move the taxpayer to another tax jurisdiction.
    careOf = spouse->careOf;
    addressLine1 = spouse->addressLine1;
    addressLine2 = spouse->addressLine2;
    ruralRoute = spouse->ruralRoute;
    city = spouse->city;
    mailingProvince = spouse->mailingProvince;
    postalCode = spouse->postalCode;
    foreignAddress = spouse->foreignAddress;
    country = spouse->country;
    state = spouse->state;
    zipCode = spouse->zipCode;
}

// ---------------------------------------------------------------- income

double TaxData_T1New::CalculateTotalIncome(bool store)
{
    // The three benefits enter the total once, through this local sum. The stored line14700 is not
    // read, so the total does not depend on an earlier run.
    const double l14700 = workersCompensation + socialAssistance + netFederalSupplements;
    // The T2205 spousal-plan amounts and RRIF amounts moved between spouses
    // are held apart from the lines and count here.
    const double total = employmentIncome + otherEmploymentIncome + oasPension + cppBenefits + otherPensions
        + splitPensionIncome + uccbIncome + eiBenefits + taxableDividends + interestIncome + netPartnershipIncome
        + rdspIncome + netRental + taxableCapitalGains + supportReceived + rrspIncome + fhsaIncome + fhsaIncome2
        + otherIncome + scholarshipIncome + netBusiness + netProfessional + netCommission + netFarming + netFishing
        + l14700 + spousalPlanIncome + rrifAsPension + rrifAsOther + plannerIncome;
    // Without store the caller gets the total and no field changes.
    if (store) {
        line14700 = P::cents(l14700);
        // Line 12010 is the part of line 12000 that is not eligible dividends.
        otherDividends = P::cents(pos(taxableDividends - eligibleDividends));
        totalIncome = P::cents(total);
    }
    return P::cents(total);
}

// Losses reduce a. Since b is already contained in a, adding the two would count fishing twice.
void TaxData_T1New::getSelfEmploymentIncomeForCPP(double &a, double &b) const
{
    a = netBusiness + netProfessional + netCommission + netFarming + netFishing;
    b = netFishing; // the fishing part, which also counts for EI
}

// Looks at the net sum, so a profit of 5,000 and a loss of 5,000 cancel out and give false;
// HasSelfEmploymentIncome2 says true for the same figures.
bool TaxData_T1New::HasSelfEmploymentIncome() const
{
    double a = 0, b = 0;
    getSelfEmploymentIncomeForCPP(a, b);
    return isNonZero(a);
}

// Checks each gross and net amount by itself, so a business with gross income and a net of 0 still
// counts.
bool TaxData_T1New::HasSelfEmploymentIncome2(int) const
{
    for (const CFloatField *f : {&grossBusiness, &grossProfessional, &grossCommission, &grossFarming, &grossFishing,
                                 &netBusiness, &netProfessional, &netCommission, &netFarming, &netFishing})
        if (!f->isZero())
            return true;
    return false;
}

// Drops each activity's loss before adding: 10,000 from business and -4,000 from farming give
// 10,000, where getSelfEmploymentIncomeForCPP gives 6,000.
double TaxData_T1New::getSelfEmploymentIncomeWithoutLoss() const
{
    double s = 0;
    for (const CFloatField *f : {&netBusiness, &netProfessional, &netCommission, &netFarming, &netFishing})
        s += pos(*f);
    return P::cents(s);
}

// The UCCB repayment needs no worksheet in 2024: it is the amount entered.
double TaxData_T1New::CalculateLine213ByWorkSheet()
{
    return uccbRepayment;
}

// The CPT30 election (stop or restart contributions) concerns workers aged 65 to 69.
bool TaxData_T1New::isCPT30AnswerNeeded() const
{
    const int a = GetAge();
    return a >= 65 && a < 70 && employmentIncome.isPresent();
}

bool TaxData_T1New::isField372Allowed(int x) const
{
    // A zero argument is refused whatever the age; otherwise the answer is that of
    // isCPT30AnswerNeeded.
    return x != 0 && isCPT30AnswerNeeded();
}

bool TaxData_T1New::isField374Allowed(int x) const
{
    return x != 0 && isCPT30AnswerNeeded();
}

// Pensionable employment earnings of a working beneficiary; 0 otherwise.
double TaxData_T1New::getBill51AmountK() const
{
    return workingBeneficiary != 0 ? employmentIncome.value() : 0.0;
}

// ---------------------------------------------------------------- net and taxable income

double TaxData_T1New::CalculateNetIncomeBeforeF21700()
{
    // Starts from the stored totalIncome, so CalculateTotalIncome(true) must have run. Unlike the
    // later steps the result is not floored and can be negative.
    return P::cents(totalIncome - (rppDeduction + rrspDeduction + fhsaDeduction + splitPensionDeduction + unionDues
                                   + uccbRepayment + childCareDeduction + disabilitySupportsDeduction));
}

double TaxData_T1New::CalculateNetIncomeBeforeCCT()
{
    // Continues from the partial figure above with three further deductions and stores nothing.
    return P::cents(CalculateNetIncomeBeforeF21700() - businessInvestmentLoss - movingExpenses - supportPaid);
}

double TaxData_T1New::CalculateNetIncomeBeforeF23500()
{
    // Adds the full list of deductions afresh instead of building on the two partial figures, so a
    // new deduction has to be entered here to reach net income.
    const double deductions = rppDeduction + rrspDeduction + fhsaDeduction + splitPensionDeduction + unionDues
        + uccbRepayment + childCareDeduction + disabilitySupportsDeduction + businessInvestmentLoss + movingExpenses
        + supportPaid + carryingCharges + cppSelfEmploymentDeduction + cppEnhancedDeduction
        + eiSelfEmploymentDeduction + explorationDeduction + employmentExpenses + clergyResidence + otherDeductions
        + covidRepayment + plannerDeduction;
    totalDeductions = P::cents(deductions);
    // Floored at 0, while totalDeductions keeps the full amount even when it exceeds the income.
    netIncomeBeforeAdjustments = P::cents(pos(totalIncome - deductions));
    return netIncomeBeforeAdjustments;
}

double TaxData_T1New::CalculateNetIncomeAfterCCT(bool store)
{
    // This call writes totalDeductions and netIncomeBeforeAdjustments whatever store says; store
    // governs netIncome alone.
    const double before = CalculateNetIncomeBeforeF23500();
    // With 44,000 before the repayment and 500 to repay, net income is 43,500.
    const double net = P::cents(pos(before - socialBenefitsRepayment));
    if (store)
        netIncome = net;
    return net;
}

double TaxData_T1New::CalculateTaxableIncome(bool store)
{
    const double d = canadianForcesDeduction + securityOptionsDeduction + line24901 + otherPaymentsDeduction
        + limitedPartnershipLosses + nonCapitalLosses + netCapitalLosses + capitalGainsDeduction + t2048Deduction
        + northernDeduction + additionalDeductions;
    // Uses the stored netIncome, so that must be current. Deductions of 32,000 against 30,000 give
    // taxable income 0, while totalTaxableDeductions still shows 32,000.
    const double taxable = P::cents(pos(netIncome - d));
    if (store) {
        totalTaxableDeductions = P::cents(d);
        taxableIncome = taxable;
    }
    return taxable;
}

// ---------------------------------------------------------------- credits

double TaxData_T1New::CalculateAgeAmount(bool allow, double net, int daysPart, int daysYear, double amount,
                                         double threshold, double rate)
{
    if (!allow)
        return 0;
    // The amount shrinks by rate for each dollar of net income above the threshold and stops at 0.
    // For example, amount 8,000, threshold 40,000, rate 0.15 and net 50,000 leave 8,000 - 1,500 =
    // 6,500.
    double a = std::max(0.0, amount - rate * std::max(0.0, net - threshold));
    // Prorates part of a year only: 183 of 366 days turn 6,500 into 3,250. Counts that make no
    // sense, such as a year of 0 days, leave the amount whole and avoid a division by zero.
    if (daysYear > 0 && daysPart >= 0 && daysPart < daysYear)
        a = a * daysPart / daysYear;
    return P::cents(a);
}

double TaxData_T1New::CalculateLine314ByWorkSheet()
{
    // Has to run before CalculateCreditAmounts, which adds pensionIncomeAmount without working it
    // out again.
    pensionIncomeAmount = std::min(P::kPensionAmountMax, pos(eligiblePensionIncome));
    return pensionIncomeAmount;
}

void TaxData_T1New::CalculateCreditAmounts()
{
    // Part-year residents and bankrupt persons claim the personal amounts for
    // their share of the year.
    const int year = daysInYear > 0 ? int(daysInYear) : P::kDaysInYear;
    const int part = daysForCredits > 0 ? std::min(int(daysForCredits), year) : year;
    // The cast matters: dividing the two integers would give 0 for any part year. With it, 183 of
    // 366 days give 0.5.
    const double share = double(part) / year;

    basicPersonalAmount = P::cents(P::basicPersonalAmount(netIncome) * share);
    ageAmount = CalculateAgeAmount(IsAgeNotUnder65(), netIncome, part, year, P::kAgeAmount, P::kAgeThreshold,
                                   P::kAgeReductionRate);
    const bool quebec = taxJurisdiction() == PROV_QC;
    // Caps the field in place, with a separate limit for Quebec. Running the step again changes
    // nothing, because the capped value already meets the limit.
    eiPremiums = std::min(eiPremiums.value(), quebec ? P::kEiMaxPremiumQuebec : P::kEiMaxPremium);
    // canadaEmploymentBase is filled in by CalculatePass; a caller that runs this step alone gets
    // the base of the last pass.
    canadaEmploymentAmount = std::min(P::kCanadaEmploymentMax, pos(canadaEmploymentBase));
    disabilityAmount = disabilityClaim != 0 ? P::kDisabilityAmount : 0.0;
    medicalThreshold = P::medicalThreshold(netIncome);
    // The threshold reduces the first group of expenses, and the amount for other dependants is
    // added as it stands: 2,000 against a threshold of 1,500, plus 300, gives 800.
    allowableMedical = P::cents(pos(medicalExpenses - medicalThreshold) + pos(medicalOtherDependants));

    // Medical expenses enter through allowableMedical; adding medicalExpenses or the threshold as
    // well would count them twice. Donations are left out because donationCredit is already a
    // credit and joins after the rate.
    const double total = basicPersonalAmount + ageAmount + spouseAmount + eligibleDependantAmount + caregiverAmount
        + caregiverOtherAmount + infirmChildrenAmount + cppEmploymentCredit + cppSelfEmploymentCredit + eiPremiums
        + eiSelfEmploymentCredit + volunteerFirefighter + searchRescue + canadaEmploymentAmount + homeBuyersAmount
        + homeAccessibility + adoptionExpenses + digitalNewsAmount + pensionIncomeAmount + disabilityAmount
        + disabilityTransferred + studentLoanInterest + tuitionAmount + tuitionFromChild + transferredFromSpouse
        + allowableMedical;
    totalCreditAmounts = P::cents(total);
    creditsAtLowestRate = P::cents(total * P::kLowestRate);
    totalNonRefundableCredits = P::cents(creditsAtLowestRate + donationCredit);
}

bool TaxData_T1New::PassesWorldIncomeTest() const
{
    // A resident passes without the incomes being compared.
    return !isNonResident() || TaxData_SchA_B::passesWorldIncomeTest(netIncome, worldNetIncome);
}

// Lines 30800, 31000, 31200, 31217, 31600, 31900 and the student's own
// tuition claim of line 32300 at 15%, plus donations (line 34900).
double TaxData_T1New::RestrictedNonResidentCredits() const
{
    // Reads results of CalculateCreditAmounts, so it is valid only after that step.
    return TaxData_SchA_B::creditsBelow90(NonResidentCreditBaseAmounts(), tuitionAmount, donationCredit,
                                          totalNonRefundableCredits, 0.0, 0.0);
}

void TaxData_T1New::CalculateField350AndField410_414()
{
    CalculateCreditAmounts();
    // The later tax steps use allowedCredits, not totalNonRefundableCredits, which keeps the
    // unrestricted figure for a non-resident who fails the income test.
    allowedCredits = PassesWorldIncomeTest() ? totalNonRefundableCredits.value() : RestrictedNonResidentCredits();
    politicalCredit = P::politicalCredit(politicalContributions);
}

// ---------------------------------------------------------------- federal tax

void TaxData_T1New::CalculateFedTax1stStep()
{
    // Needs the stored taxableIncome of the same pass.
    taxOnTaxableIncome = P::federalTaxOnIncome(taxableIncome);
    federalTax = P::cents(taxOnTaxableIncome + splitIncomeTax + section217Adjustment);
}

void TaxData_T1New::CalculateField404()
{
    // The tax on split income may arrive after the first step.
    federalTax = P::cents(taxOnTaxableIncome + splitIncomeTax + section217Adjustment);
    const double eligible = pos(eligibleDividends);
    // Dividends that are not eligible are the remainder, floored at 0: 1,200 eligible out of 3,000
    // leaves 1,800 at the other rate.
    const double other = pos(taxableDividends - eligibleDividends);
    dividendTaxCredit = P::cents(eligible * P::kEligibleCreditRate + other * P::kOtherCreditRate);
}

void TaxData_T1New::CalculateField429AndNonResiSurTax()
{
    // Credits can bring the tax down to 0 but not below, so an excess is not refunded here.
    basicFederalTax = P::cents(pos(federalTax - allowedCredits - dividendTaxCredit - minimumTaxCarryOver));
    basicFederalTaxCopy = basicFederalTax.value();
    // A non-resident's income earned in a province would be taxed by that
    // province in place of the surtax, but no provincial calculation takes it
    // for a non-resident return: the surtax stays on the whole basic federal tax.
    if (isNonResident() && basicFederalTax.isPresent()) {
        nonResidentSurtax = P::cents(basicFederalTax * P::kNonResidentSurtaxRate);
    } else {
        // Written as 0 so that a surtax from an earlier run does not stay after the residence
        // changes.
        nonResidentSurtax = 0.0;
    }
}

void TaxData_T1New::CalculateLine440ByWorkSheet()
{
    // Does not lower the federal tax itself; CalculateBalance counts it among the credits. Outside
    // Quebec it is reset to 0.
    line440 = taxJurisdiction() == PROV_QC ? P::cents(basicFederalTax * P::kQuebecAbatementRate) : 0.0;
}

void TaxData_T1New::CalculateField406()
{
    federalTaxAfterForeign = P::cents(pos(basicFederalTax - foreignTaxCredit));
}

void TaxData_T1New::CalculateField417(bool minimumTax)
{
    // Starts from the tax after the foreign credit, so CalculateField406 comes first, and
    // politicalCredit must be set by then.
    line41600 = P::cents(pos(federalTaxAfterForeign - politicalCredit - investmentTaxCredit - labourSponsoredCredit));
    // The larger of the regular tax and the minimum tax (minimumTaxAmount, Form T691).
    const bool charged = minimumTax && minimumTaxAmount > line41600;
    // Regular tax of 4,000 against a minimum of 5,500 charges 5,500. With minimumTax false the
    // minimum is ignored, however large it is.
    line41700 = charged ? minimumTaxAmount.value() : line41600.value();
    // A non-resident who pays the minimum tax figures the surtax on it.
    if (charged && isNonResident())
        nonResidentSurtax = P::cents(minimumTaxAmount * P::kNonResidentSurtaxRate);
}

void TaxData_T1New::CalculateFedTax()
{
    specialTaxesLine = specialTaxes.value();
    // Takes line41700 as its base, so it must be run again after CalculateField417 has been
    // repeated with the minimum tax.
    netFederalTax = P::cents(line41700 + specialTaxesLine);
    netFederalTaxProv = netFederalTax.value();
}

void TaxData_T1New::CalculateBeforeLine437(bool store)
{
    const double repay = socialBenefitsRepayment;
    // The surtax is a separate item and is not part of netFederalTax. The repayment that lowered
    // net income as a deduction is added here as an amount owed.
    const double total = netFederalTax + nonResidentSurtax + cppPayableSelfEmployment + eiPayableSelfEmployment
        + repay + provincialTax;
    if (store) {
        socialBenefitsRepaymentLine = repay;
        totalPayable = P::cents(total);
        totalTaxDeducted = P::cents(taxDeducted + taxDeductedPension + taxDeductedOther);
    }
}

void TaxData_T1New::CalculateBalance(bool store)
{
    // Relies on totalPayable and totalTaxDeducted from CalculateBeforeLine437, so that step has to
    // come first.
    const double credits = totalTaxDeducted + taxTransferQuebec + line440 + cppOverpayment + eiOverpayment
        + medicalSupplement + canadaWorkersBenefit + canadaTrainingCredit + multigenCredit + itcRefund
        + gst370Rebate + instalmentsPaid + provincialCredits;
    const double bal = P::cents(totalPayable - credits);
    if (!store)
        return;
    totalCredits = P::cents(credits);
    balance = bal;
    // The sign of the balance decides: -250 gives a refund of 250 and nothing owing, 250 the
    // reverse, and 0 leaves both at 0.
    refund = bal < 0 ? -bal : 0.0;
    balanceOwing = bal > 0 ? bal : 0.0;
    averageRateTax = totalPayable.value();
}

bool TaxData_T1New::IsNonRefTaxCreditAllUsed() const
{
    // The small margin keeps a rounding remainder from making fully used credits look short of the
    // tax.
    return allowedCredits + dividendTaxCredit + minimumTaxCarryOver >= federalTax - kPresentAmount;
}

void TaxData_T1New::GetIncomeThresholds(std::list<double> &out) const
{
    // Leaves out the last bracket and appends to the list without emptying it first, so the caller
    // should pass an empty one.
    for (int i = 0; i < P::kBracketCount - 1; ++i)
        out.push_back(P::kBrackets[i].upTo);
}

// ---------------------------------------------------------------- whole form

void TaxData_T1New::CalculatePass()
{
    daysInYear = P::kDaysInYear;
    bankruptDays = GetBankruptDaysInTaxYear();
    int inCanada = P::kDaysInYear;
    // Entry and departure narrow the period from either end, both days included: arriving May 1
    // and staying gives 244 + 1 = 245 days.
    if (shouldProrateAsImmigrant()) {
        const QDate from = IsImmigrant() ? entryDate.value() : kYearStart;
        const QDate to = IsEmmigrant() ? departureDate.value() : kYearEnd;
        inCanada = from <= to ? int(from.daysTo(to)) + 1 : 0;
    }
    daysInCanada = inCanada;
    daysInCanada2 = inCanada;
    // The shorter period governs the personal amounts: 60 days before a bankruptcy and 245 in
    // Canada give 60. This has to be set before the credits are worked out.
    daysForCredits = std::min(int(bankruptDays), inCanada);

    // These three calls form a chain, each reading the total stored by the one before, so their
    // order is fixed.
    CalculateTotalIncome(true);
    CalculateNetIncomeAfterCCT(true);
    CalculateTaxableIncome(true);

    // The copies are taken after the income steps so that they hold this pass's figures.
    deceasedCopy = IsDeceased() ? 1 : 0;
    under18Copy = IsAgeUnder18() ? 1 : 0;
    taxableDividendsCopy = taxableDividends.value();
    eligibleDividendsCopy = eligibleDividends.value();
    netIncomeCopy = netIncome.value();
    taxableIncomeCopy = taxableIncome.value();
    // Must precede the credit step, which caps this base for the Canada employment amount.
    canadaEmploymentBase = employmentIncome + otherEmploymentIncome;

    CalculateLine314ByWorkSheet();
    CalculateField350AndField410_414();
    CalculateFedTax1stStep();
    CalculateField404();
    CalculateField429AndNonResiSurTax();
    // Copied before the Quebec abatement and the foreign tax credit are considered, so it is the
    // basic tax without either.
    basicFederalTaxProv = basicFederalTax.value();
    CalculateLine440ByWorkSheet();
    CalculateField406();
    // The pass charges the regular tax. A minimum tax needs this step again with true, followed by
    // the steps after it, to reach the balance.
    CalculateField417(false);
    CalculateFedTax();
    CalculateBeforeLine437(true);
    CalculateBalance(true);
}

void TaxData_T1New::Calculate()
{
    CalculatePass();
}

void TaxData_T1New::GetDisplayName(CString &out)
{
    out = QStringLiteral("T1 General");
}

void TaxData_T1New::FillTestValues()
{
    // The base fills every field with generic values first; the assignments below then make them
    // consistent for a non-resident aged 66 at year end.
    CTaxData_Form::FillTestValues();
    sin = "046454286";
    firstName = "Marie Anne";
    lastName = "Tremblay";
    dateOfBirth = QDate(1958, 6, 14);
    maritalStatus = 5;
    maritalChange = 0;
    maritalChangeDate = QDate();
    email = "marie@example.com";
    emailLine1 = "marie@example.com";
    telephone = "6135550123";
    provinceOfResidence = PROV_NR;
    currentProvince = PROV_NR;
    // With foreignAddress set, the address is built from state and country, so no province code is
    // needed.
    mailingProvince = 0;
    foreignAddress = 1;
    country = "FRA";
    city = "Lyon";
    postalCode = "";
    zipCode = "69001";
    // The empty dates replace generic ones that could otherwise signal immigration, departure,
    // death or bankruptcy and shorten the year.
    entryDate = QDate();
    departureDate = QDate();
    deathDate = QDate();
    bankruptDate = QDate();
    postBankruptReturn = 0;
    cppQppIndicator = 1;
    spouseFirstName = "";
    spouseLastName = "";
    spouseSin = "";
    spouseDateOfBirth = QDate();
    netfileAccessCode = "AB12CD34";
}

// This year's return starts from last year's identity, address and answers;
// amounts and last year's filing record do not carry over.
void TaxData_T1New::AdjustImportedData(bool keep)
{
    // Filing marks are reset before keep is looked at, so even a return that keeps its amounts
    // does not appear already filed.
    amendedFlag = 0;
    multiYearIndicator = 0;
    filingStatus = 0;
    filingTime.clear();
    confirmationNumber.clear();
    filingMessage.clear();
    autofillIndicator = 0;
    autofillDate.clear();
    if (keep)
        return;
    // Clears the amounts and leaves names, address and answers; the marital change goes too
    // because it was an event of the earlier year, while maritalStatus stays.
    cvClearAmounts(*this);
    maritalChange = 0;
    maritalChangeDate.clear();
}

// The first argument is unnamed and does not affect the output; the writer's result is passed back
// unchanged.
int TaxData_T1New::WriteNetfileRecords(unsigned char, NetfileGenObjParamStru &param)
{
    // Written by the return's free-format writer from the rest of the return.
    return NETFILE_WriteFormFields(*this, param,
                                   {12599, 12600, 12700, 13499, 13500, 13699, 13700, 13899, 13900, 14099, 14100, 14299,
                                    14300, 9915, 49000, 54950, 55220, 55290, 55300, 55320, 57730, 67650, 67820,
                                    67830, 67840, 67860, 67910, 68080, 68100, 68110, 68150});
}
