/*
 * Holds a partner's statement of partnership income as a fixed set of sections, each with a kind,
 * entered figures and computed results. Calculate01 turns the partnership's amounts into this
 * partner's part and adds it to the totals of the section's kind. The counting, totalling and
 * writing methods only read the sections, so Calculate01 must run after an entry changes and
 * before net figures are used. Methods index sections from 0, but field names and the slot of
 * WriteFreeData count from 1.
 */
#include "CTaxData_T5013.h"
#include "CFormTestValues.h"
#include "CFieldNames.h"
#include "NetfileWriters.h"
#include <cmath>
#include <utility>

CTaxData_T5013::CTaxData_T5013() : CTaxData_Form(FROM_FORM, 38)
{
    registerFields([this](FieldTable &ft) {
        CTAXDATA_T5013_FIELDS(FT_REGISTER_FIELD, FT_REGISTER_SECTION)
        ft.section("Sections");
        // The literal 4 in these loops must agree with kSections, which bounds the loops
        // elsewhere, or sections would be computed without being registered.
        for (int i = 0; i < 4; ++i)
            ft.add(sectionKind[i], CFieldNames::numbered("sectionKind", i + 1), "",
                   CFieldNames::numbered("Kind of income of section ", i + 1));
        for (int i = 0; i < 4; ++i)
            ft.add(sectionIndicator[i], CFieldNames::numbered("sectionIndicator", i + 1), "",
                   CFieldNames::numbered("Indicator of section ", i + 1));
        for (int i = 0; i < 4; ++i)
            ft.add(sectionName[i], CFieldNames::numbered("sectionName", i + 1), "",
                   CFieldNames::numbered("Description of section ", i + 1));
        for (int i = 0; i < 4; ++i)
            ft.add(sectionGross[i], CFieldNames::numbered("sectionGross", i + 1), "",
                   CFieldNames::numbered("Gross income of section ", i + 1));
        for (int i = 0; i < 4; ++i)
            ft.add(sectionExpenses[i], CFieldNames::numbered("sectionExpenses", i + 1), "",
                   CFieldNames::numbered("Expenses of section ", i + 1));
        for (int i = 0; i < 4; ++i)
            ft.add(sectionCCA[i], CFieldNames::numbered("sectionCCA", i + 1), "",
                   CFieldNames::numbered("Capital cost allowance of section ", i + 1));
        for (int i = 0; i < 4; ++i)
            ft.add(sectionOther[i], CFieldNames::numbered("sectionOther", i + 1), "",
                   CFieldNames::numbered("Other deductions of section ", i + 1));
        for (int i = 0; i < 4; ++i)
            ft.add(sectionShare[i], CFieldNames::numbered("sectionShare", i + 1), "",
                   CFieldNames::numbered("Your share of section ", i + 1), FD_Calculated);
        for (int i = 0; i < 4; ++i)
            ft.add(sectionNet[i], CFieldNames::numbered("sectionNet", i + 1), "",
                   CFieldNames::numbered("Net income (loss) of section ", i + 1), FD_Calculated);
        for (int i = 0; i < 4; ++i)
            ft.add(sectionLoss[i], CFieldNames::numbered("sectionLoss", i + 1), "",
                   CFieldNames::numbered("Loss part of section ", i + 1), FD_Calculated);
        ft.section("Statement totals");
        ft.add(grossRental, "grossRental", "", "Gross rental income", FD_Calculated);
        ft.add(netRental, "netRental", "", "Net rental income", FD_Calculated);
        ft.add(grossBusiness, "grossBusiness", "", "Gross business income", FD_Calculated);
        ft.add(netBusiness, "netBusiness", "", "Net business income", FD_Calculated);
        ft.add(grossProfessional, "grossProfessional", "", "Gross professional income", FD_Calculated);
        ft.add(netProfessional, "netProfessional", "", "Net professional income", FD_Calculated);
        ft.add(grossCommission, "grossCommission", "", "Gross commission income", FD_Calculated);
        ft.add(netCommission, "netCommission", "", "Net commission income", FD_Calculated);
        ft.add(grossFarming, "grossFarming", "", "Gross farming income", FD_Calculated);
        // Takes the whole farming net, profits as well as losses.
        ft.add(farmingLoss, "farmingLoss", "", "Farming income (loss) for the restricted farm loss", FD_Calculated);
        ft.add(grossFishing, "grossFishing", "", "Gross fishing income", FD_Calculated);
        ft.add(netFishing, "netFishing", "", "Net fishing income", FD_Calculated);
    });
    // A new statement starts at full ownership, so amounts pass undivided until a percentage is
    // entered.
    ownershipPercent = 100.0;
    for (int i = 0; i < kSections; ++i)
        sectionKind[i] = SEC_NONE;
}

void CTaxData_T5013::GetDisplayName(CString &out)
{
    out = partnershipName.value().trimmed();
}

void CTaxData_T5013::Calculate()
{
    Calculate01();
}

void CTaxData_T5013::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    limitedPartner = 0;
    for (int i = 0; i < kSections; ++i) {
        sectionKind[i] = i < 2 ? i : SEC_NONE; // one rental and one business section
        sectionIndicator[i] = 0;
        sectionGross[i] = i < 2 ? 18000.0 + 1000.0 * i : 0.0;
        sectionExpenses[i] = i < 2 ? 7000.0 : 0.0;
        sectionCCA[i] = i < 2 ? 900.0 : 0.0;
        sectionOther[i] = 0.0;
    }
    // At a share of 100%, the rental section nets 18,000 - 7,000 - 900 = 10,100 and the business
    // section 19,000 - 7,000 - 900 = 11,100.
    Calculate();
}

bool CTaxData_T5013::Calculate01()
{
    const double pct = qBound(0.0, ownershipPercent.value(), 100.0) / 100.0;
    // Both arrays are indexed by section kind, so their order must follow the kind numbers from
    // SEC_RENTAL to SEC_FISHING.
    CFloatField *gross[] = {&grossRental, &grossBusiness, &grossProfessional, &grossCommission, &grossFarming, &grossFishing};
    CFloatField *net[] = {&netRental, &netBusiness, &netProfessional, &netCommission, &farmingLoss, &netFishing};
    // The totals are built by adding, so without this reset a second calculation would count each
    // section twice.
    for (int j = 0; j < 6; ++j) {
        *gross[j] = 0.0;
        *net[j] = 0.0;
    }
    for (int i = 0; i < kSections; ++i) {
        const int kind = sectionKind[i];
        // A section without a usable kind is cleared, so results from a kind it had earlier do not
        // linger.
        if (kind < SEC_RENTAL || kind > SEC_OTHER) {
            sectionShare[i] = 0.0;
            sectionNet[i] = 0.0;
            sectionLoss[i] = 0.0;
            continue;
        }
        // Only gross and expenses are prorated; other deductions and the allowance come off in
        // full. At 50%, gross 20,000, expenses 8,000 and other deductions 1,000 leave 6,000 -
        // 1,000 = 5,000 before allowance.
        sectionShare[i] = (sectionGross[i] - sectionExpenses[i]) * pct;
        double n = sectionShare[i] - sectionOther[i];
        // As on a rental statement, allowance never makes a rental loss.
        const double cca = kind == SEC_RENTAL ? qBound(0.0, sectionCCA[i].value(), qMax(0.0, n)) : sectionCCA[i].value();
        // With 5,000 left and an allowance of 6,000, a rental section ends at 0, while a business
        // section ends at -1,000.
        n -= cca;
        sectionNet[i] = n;
        sectionLoss[i] = qMin(0.0, n);
        // A SEC_OTHER section keeps its own results but has no statement total; its kind would
        // index past both arrays.
        if (kind <= SEC_FISHING) {
            *gross[kind] += sectionGross[i] * pct;
            *net[kind] += n;
        }
    }
    return true;
}

int CTaxData_T5013::countKind(int kind) const
{
    int n = 0;
    for (int i = 0; i < kSections; ++i)
        if (sectionKind[i] == kind)
            ++n;
    return n;
}

// The index is checked before the kind is read, so callers may pass a section number out of range
// and get false.
bool CTaxData_T5013::IsThisSFD(int k) const
{
    return k >= 0 && k < kSections && sectionKind[k] >= SEC_RENTAL && sectionKind[k] <= SEC_FISHING;
}

// Mode 0 leaves rental sections out and other modes count them: one rental and one business
// section give 1 for mode 0, otherwise 2.
int CTaxData_T5013::GetCountOfSFDForms(int mode) const
{
    int n = 0;
    for (int k = 0; k < kSections; ++k)
        if (IsThisSFD(k) && (mode != 0 || sectionKind[k] != SEC_RENTAL))
            ++n;
    return n;
}

// Differs from IsThisSFD at the end of the range: SEC_OTHER is accepted and fishing is refused, so
// the two counts can differ.
bool CTaxData_T5013::IsBarcodeSection(int k) const
{
    if (k < 0 || k >= kSections)
        return false;
    const int kind = sectionKind[k];
    return kind >= SEC_RENTAL && kind <= SEC_OTHER && kind != SEC_FISHING;
}

int CTaxData_T5013::GetCountOfBarcodeSFDForms() const
{
    int n = 0;
    for (int k = 0; k < kSections; ++k)
        if (IsBarcodeSection(k))
            ++n;
    return n;
}

// Writes one section's figures to param and returns how many were written; a slot out of range or
// a section without a usable kind gives 0. Gross and expenses go out as the partnership's full
// amounts, but the net is this partner's computed figure.
int CTaxData_T5013::WriteFreeData(int slot, unsigned char, NetfileGenObjParamStru &param) const
{
    const int k = slot - 1;
    if (k < 0 || k >= kSections || sectionKind[k] < SEC_RENTAL || sectionKind[k] > SEC_OTHER)
        return 0;
    const bool farming = sectionKind[k] == SEC_FARMING;
    const std::pair<int, double> figures[] = {
        {farming ? 9659 : 8299, sectionGross[k]},
        {farming ? 9898 : 9368, sectionExpenses[k]},
        {9936, sectionCCA[k]},
        {9943, sectionOther[k]},
        {9946, sectionNet[k]},
    };
    int n = 0;
    for (const auto &f : figures) {
        // The finite test comes first because llround has no defined result for NaN or infinity.
        // Amounts that round to zero cents, such as 0.004, are left out.
        if (!std::isfinite(f.second) || std::llround(f.second * 100.0) == 0)
            continue;
        NETFILE_DOLLAR_VALUE_Func(f.first, f.second, param);
        ++n;
    }
    return n;
}

// Adds the nets of the non-rental sections up to fishing, with losses as negative amounts: 11,100
// and -1,000 give 10,100.
double CTaxData_T5013::GetTotalNonLossNetIncome() const
{
    double total = 0;
    for (int k = 0; k < kSections; ++k)
        if (IsThisSFD(k) && sectionKind[k] != SEC_RENTAL)
            total += sectionNet[k];
    return total;
}
bool CTaxData_T5013::HasSharedComponent()
{
    // The small margin absorbs rounding: 99.99 counts as shared, 99.996 does not.
    return ownershipPercent < 99.995;
}

void CTaxData_T5013::SyncSharedCopy(CTaxData_Form *changedTwin)
{
    // The cast yields null for a null pointer or another form class, and this statement then stays
    // as it was.
    auto *twin = qobject_cast<CTaxData_T5013 *>(changedTwin);
    if (!twin || twin == this)
        return;
    // Owner identity and share stay this person's; everything else follows the twin.
    const auto keep_sin = sin;
    const auto keep_ownershipPercent = ownershipPercent;
    const auto keep_jurisdiction = jurisdiction;
    copyFieldsFrom(*twin);
    sin = keep_sin;
    ownershipPercent = keep_ownershipPercent;
    jurisdiction = keep_jurisdiction;
    // Results taken from the twin rest on the twin's percentage, so they are recomputed with the
    // one just restored.
    Calculate01();
}
