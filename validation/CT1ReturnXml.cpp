/*
 * Builds a T1 return as XML text, either for EFILE or for NETFILE, from one person's T1 and the
 * software settings. The opening part is filled from a map of keys, into which the address and
 * spouse blocks go as finished XML while plain values are escaped first. EFILE can then add a
 * deceased and a bankruptcy block; the free-format fields, the financial-data sections and the
 * closing part follow. The order of the calls is the order of the document. Everything collects in
 * a local string that reaches the caller after the last part has succeeded.
 */
#include "CT1ReturnXml.h"
#include "CNetfileFreeFormat.h"
#include "CNetfileKeyMap.h"
#include "CraXmlNamespaces.h"
#include "DateUtil.h"
#include "FormTables.h"
#include "FormTypes.h"
#include "IndividualTaxData.h"
#include "NetfileGenObjParamStru.h"
#include "TaxData_T1New.h"
#include "TextUtil.h"
#include "XmlUtil.h"
#include <cmath>

namespace {
// These are Qt resource paths. A NETFILE return uses npart1 and npartend; the other four belong to
// EFILE.
const char kNetfilePart1[] = ":/net/net/npart1.xmt";
const char kEfilePart1[] = ":/net/net/epart1.xmt";
const char kEfileDeceased[] = ":/net/net/epartdec.xmt";
const char kEfileBankrupt[] = ":/net/net/epartbnk.xmt";
const char kNetfileEnd[] = ":/net/net/npartend.xmt";
const char kEfileEnd[] = ":/net/net/epartend.xmt";

// Part 1 is filled with values as given (the blocks are XML): every plain
// value goes through here and is escaped once.
void setText(FilingParamMap &params, const char *key, const QString &value)
{
    params[key] = convertToXMLString(value);
}

// Part 1 and the deceased block both take their dates from here, so a change of the format number
// changes every date this code writes.
CString dateText(const QDate &d)
{
    return GetDateStr(d, 2);
}

// The T1's yes/no answers hold 1 for yes and 2 for no (0 unanswered): the
// index of the answer, 0 yes, 1 no, -1 none.
int answerIndex(int v)
{
    // Any value other than 1 or 2 counts as unanswered, so callers must test for -1 before they
    // turn the index into a code.
    return v == 1 ? 0 : v == 2 ? 1 : -1;
}

// Puts the line break before an element rather than after it, so a finished block has none at its
// end. The element itself isn't tested: an empty one added to existing text leaves a blank line.
void appendLine(CString &out, const CString &element)
{
    if (!out.isEmpty())
        out += QLatin1String("\r\n");
    out += element;
}

// Sets the land and First Nation answers of the three jurisdictions that have them. An unanswered
// question leaves its key out of the map instead of sending "no", and other jurisdictions add
// nothing.
void firstNationKeys(int jurisdiction, const TaxData_T1New &t1, FilingParamMap &p)
{
    switch (jurisdiction) {
    case PROV_NL: {
        const int a = answerIndex(t1.labradorInuitAnswer);
        if (a >= 0)
            setText(p, "AborLandResidence", a == 0 ? "1" : "2");
        break;
    }
    case PROV_NT: {
        // The two questions here are independent: either can be answered without the other.
        const int tlicho = answerIndex(t1.tlichoAnswer);
        if (tlicho >= 0)
            setText(p, "tlicho", tlicho == 0 ? "1" : "2");
        const int deline = answerIndex(t1.delineAnswer);
        if (deline == 0) {
            setText(p, "deline", "1");
            // The stored choice counts from 0 and the code sent from 1, so a choice of 2 goes out
            // as "3". It is sent with a yes to deline and with no other answer.
            setText(p, "firstnationIDInd", QString::number(int(t1.firstNationChoice) + 1));
        } else if (deline == 1) {
            setText(p, "deline", "2");
        }
        break;
    }
    case PROV_YT: {
        const int land = answerIndex(t1.yukonSettlementAnswer);
        if (land == 1) {
            setText(p, "AborLandResidence", "2");
        } else if (land == 0) {
            // Only a yes brings the First Nation number along.
            setText(p, "AborLandResidence", "1");
            setText(p, "ytfirstnation", t1.yukonFirstNationNumber.value());
            const int id = int(t1.firstNationIdAnswer);
            // This answer counts from 0, unlike the 1 and 2 that answerIndex reads. Another value
            // leaves the indicator out.
            if (id == 0 || id == 1)
                setText(p, "firstnationIDInd", id == 0 ? "1" : "2");
        }
        break;
    }
    default:
        break;
    }
}
} // namespace

long long CT1ReturnXml::bankruptcyAmount(double amount)
{
    // The cast drops the fraction, so 0.5 is first moved away from zero: -2.5 becomes -3.0 and is
    // sent as -3, while -2.3 becomes -2.8 and is sent as -2.
    if (amount < -0.5 - 0.009)
        return (long long)(amount - 0.5);
    // Zero and small negative amounts land here too: 0, 0.4 and -0.3 are all sent as 1, so the
    // block never carries a 0 from this range.
    if (amount < 1.0 - 0.009)
        return 1;
    // 1.4 becomes 1.9 and is sent as 1; 1.5 becomes 2.0 and is sent as 2.
    return (long long)(amount + 0.5);
}

// Builds the content first and wraps it at the end. The foreign and Canadian branches write
// different element names, and the home address indicator follows either of them.
CString CT1ReturnXml::addressBlock(const TaxData_T1New &t1)
{
    CString body;
    const QString careOf = QString(t1.careOf.value()).trimmed();
    if (!careOf.isEmpty())
        appendLine(body, writeXMLString("comm:AddressCareOfLineText", careOf, 26));
    CString full;
    t1.GetFullAddressWithoutPostcode(10, full);
    // The address comes back as several lines; the first one is taken as the street, since city,
    // province and postal code have elements of their own.
    const QString street = QString(full).section(QLatin1Char('\n'), 0, 0);
    if (t1.foreignAddress != 0) {
        const QString country = QString(t1.country.value()).trimmed();
        appendLine(body, writeXMLOpenTagString("comm:NonCanadianMailingAddress"));
        appendLine(body, writeXMLString("comm:AddressStreetText", street, 60));
        appendLine(body, writeXMLString("comm:GlobalAddressMunicipalityName", t1.city.value(), 50));
        // State and ZIP code are written for the United States alone, which is recognised by the
        // text "USA" in any case. Another spelling of the country gets neither element.
        if (country.compare(QLatin1String("USA"), Qt::CaseInsensitive) == 0) {
            appendLine(body, writeXMLString("comm:StateCode", QString(t1.state.value()).trimmed()));
            appendLine(body, writeXMLOpenTagString("comm:USZipCode"));
            appendLine(body, writeXMLString("comm:ZipCode", QString(t1.zipCode.value()).trimmed()));
            appendLine(body, writeXMLCloseTagString("comm:USZipCode"));
        }
        appendLine(body, writeXMLString("comm:CountryCode", country));
        appendLine(body, writeXMLCloseTagString("comm:NonCanadianMailingAddress"));
    } else {
        appendLine(body, writeXMLOpenTagString("comm:CanadianMailingAddress"));
        appendLine(body, writeXMLString("comm:AddressStreetText", street, 60));
        appendLine(body, writeXMLString("comm:AddressMunicipalityName", t1.city.value(), 50));
        appendLine(body, writeXMLString("comm:AddressProvinceCode",
                                        QString::fromLatin1(getProvShortCode(t1.mailingProvince))));
        appendLine(body, writeXMLString("comm:AddressPostalCode", GetRawPostcode(t1.postalCode.value())));
        appendLine(body, writeXMLCloseTagString("comm:CanadianMailingAddress"));
    }
    // The home address is the mailing address (the check box ticked) or not.
    appendLine(body, writeXMLString("tp:HomeAddressSameAsMailingAddressIndicator",
                                    t1.homeAddressSame != 0 ? "1" : "2"));
    CString out = writeXMLOpenTagString("tp:TaxpayerMailingAddress");
    appendLine(out, body);
    appendLine(out, writeXMLCloseTagString("tp:TaxpayerMailingAddress"));
    return out;
}

// The S.I.N. and given name elements are requested whatever the T1 holds; the amounts are added
// when they pass their tests.
CString CT1ReturnXml::spouseBlock(const TaxData_T1New &t1)
{
    CString out = writeXMLOpenTagString("tp:TaxpayerSpouseData");
    appendLine(out, writeXMLString("tp:SpouseSocialInsuranceNumber", t1.spouseSin.value()));
    // Cut to four characters first, then escaped.
    appendLine(out, writeXMLString("tp:SpouseGivenName", QString(t1.spouseFirstName.value()).trimmed(), 4));
    // Rounded before the test, so 0.40 becomes 0 and is left out while 0.50 is sent as 1. A net
    // loss is left out as well.
    const long long net = (long long)std::round(t1.spouseNetIncome.value());
    if (net > 0)
        appendLine(out, CString(QStringLiteral("<tp:SpouseNetIncomeAmount>%1</tp:SpouseNetIncomeAmount>").arg(net)));
    // The cast drops the cents here instead of rounding: 99.99 is sent as 99, and 0.80 becomes 0
    // and is left out.
    const long long uccb = (long long)t1.spouseUccb.value();
    if (uccb != 0)
        appendLine(out, CString(QStringLiteral("<tp:SpouseUniversalChildCareBenefitAmount>%1"
                                               "</tp:SpouseUniversalChildCareBenefitAmount>")
                                    .arg(uccb)));
    const long long repaid = (long long)t1.spouseUccbRepayment.value();
    if (repaid != 0)
        appendLine(out, CString(QStringLiteral("<tp:SpouseUniversalChildCareRepaymentAmount>%1"
                                               "</tp:SpouseUniversalChildCareRepaymentAmount>")
                                    .arg(repaid)));
    appendLine(out, writeXMLCloseTagString("tp:TaxpayerSpouseData"));
    return out;
}

// Fills the map for the opening template. Many keys are conditional, and a key that doesn't apply
// is mostly left out rather than set to an empty value, so a new key needs the same decision.
void CT1ReturnXml::part1Keys(IndividualTaxData &person, const TaxData_T1New &t1, unsigned char mode,
                             const Settings &settings, FilingParamMap &p)
{
    const bool efile = isEfile(mode);
    setText(p, "ns_ccms", CraXmlNamespaces::kT1Ccms);
    setText(p, "ns_comm", CraXmlNamespaces::kT1Comm);
    setText(p, "ns_ffd", CraXmlNamespaces::kT1Ffd);
    setText(p, "ns_sfd", CraXmlNamespaces::kT1Sfd);
    setText(p, "ns_t1", CraXmlNamespaces::kT1);
    setText(p, "ns_t1134", CraXmlNamespaces::kT1T1134);
    setText(p, "ns_t1135", CraXmlNamespaces::kT1T1135);
    // The request namespace is the one that differs between the two filing modes.
    setText(p, "ns_t1rq", efile ? CraXmlNamespaces::kT1RequestEfile : CraXmlNamespaces::kT1RequestNetfile);
    setText(p, "ns_tp", CraXmlNamespaces::kT1Tp);
    setText(p, "ns_ef", CraXmlNamespaces::kT1Ef);
    setText(p, "ns_sdt", CraXmlNamespaces::kT1Sdt);

    if (t1.autofillIndicator != 0) {
        setText(p, "AFRFlag", "1");
        setText(p, "AFRDate", dateText(t1.autofillDate));
    } else {
        setText(p, "AFRFlag", "0");
    }
    setText(p, "swrevdate", settings.softwareDate.trimmed());
    // The letter after the software code tells the mode and whether the return is amended: F or R
    // for EFILE, G or S for NETFILE. A code of "AB12" on an amended EFILE return goes out as
    // "AB12R".
    QString suffix = efile ? "F" : "G";
    if (t1.amendedFlag != 0) {
        setText(p, "amended", "1");
        suffix = efile ? "R" : "S";
    }
    setText(p, "swcode", settings.softwareCode.trimmed() + suffix);
    if (t1.multiYearIndicator != 0)
        setText(p, "multiyear", "1");
    setText(p, "multijuris", "1");
    setText(p, "sin", t1.sin.value());
    setText(p, "taxyear", "2024");
    setText(p, "bdate", dateText(t1.dateOfBirth));
    // The stored status counts from 0 and the code sent from 1, so a stored 2 goes out as "3".
    setText(p, "marital", QString::number(int(t1.maritalStatus) + 1));
    if (t1.maritalChange != 0) {
        setText(p, "maritalchg", "1");
        setText(p, "maritalchgdate", dateText(t1.maritalChangeDate));
    } else {
        setText(p, "maritalchg", "2");
    }
    setText(p, "spouseselfemp", t1.HasSpouse() && t1.HasSelfEmploymentIncome() ? "1" : "0");
    setText(p, "taxprov", QString::fromLatin1(getProvShortCode(t1.provinceOfResidence)));
    if (t1.currentProvince > 0)
        setText(p, "resprov", QString::fromLatin1(getProvShortCode(t1.currentProvince)));
    // The jurisdiction comes from the person here, not from the T1's province of residence used
    // for taxprov above.
    firstNationKeys(person.getProvince(), t1, p);

    if (CNetfileKeyMap::isReturningFiler(person)) {
        CString first, second;
        t1.GetFirstName(first, second);
        const QString given = QString(first).trimmed();
        // A returning filer with a blank given name is sent as "X", so the name isn't empty.
        setText(p, "firstname", given.isEmpty() ? QStringLiteral("X") : given);
        setText(p, "lastname", QString(t1.lastName.value()).trimmed());
        if (t1.surnameChange == 0)
            setText(p, "namechanged", "2");
    } else {
        // Anyone else gets both name keys with empty values; the keys are still present in the
        // map.
        setText(p, "firstname", QString());
        setText(p, "lastname", QString());
    }

    // The first match wins: a factual resident who is also an immigrant is sent as "2". The entry
    // and departure dates further down don't look at this choice, so that person's entry date is
    // still sent.
    if (t1.factualResident != 0)
        setText(p, "ResiType", "2");
    else if (t1.IsImmigrant())
        setText(p, "ResiType", "4");
    else if (t1.IsEmmigrant())
        setText(p, "ResiType", "5");
    else
        setText(p, "ResiType", "1");
    setText(p, "FrgnMailAddr", t1.foreignAddress != 0 ? "1" : "2");
    // A NETFILE return with a foreign address gets no address block. The block is stored directly
    // because setText would escape its tags.
    if (efile || t1.foreignAddress == 0)
        p["mailing_address_block"] = addressBlock(t1);

    const QDate moved = t1.provinceMoveDate;
    // A move in any other year is left out, as is an invalid date.
    if (moved.isValid() && (moved.year() == 2024 || moved.year() == 2025))
        setText(p, "dateofmove", dateText(moved));
    if (t1.IsImmigrant())
        setText(p, "EntryDate", dateText(t1.entryDate));
    else if (t1.IsEmmigrant())
        setText(p, "DepartDate", dateText(t1.departureDate));
    if (t1.isProvEligibleForCAI())
        setText(p, "CAIRural", t1.ruralSupplement != 0 ? "1" : "2");
    if (ChkPhoneStrHasSomething(t1.telephone.value())) {
        // The raw number is split by position: "4165551234" gives area code "416" and phone
        // "5551234". Anything after the tenth character is dropped.
        const QString raw = GetRawPhoneStr(t1.telephone.value(), true);
        setText(p, "areacode", raw.left(3));
        setText(p, "phone", raw.mid(3, 7));
    }
    if (!QString(t1.email.value()).trimmed().isEmpty())
        setText(p, "email", t1.email.value());
    setText(p, "language", QString::number(int(t1.language) + 1));
    if (person.isSpouseRelated())
        p["tpTaxpayerSpouseData_block"] = spouseBlock(t1);

    // Unanswered is sent as "0" here, where other questions leave their key out. The elections
    // question is read after a yes to citizenship, so an old answer to it isn't sent for a
    // non-citizen.
    const int citizen = answerIndex(t1.citizenshipAnswer);
    setText(p, "citizen", citizen >= 0 ? QString::number(citizen + 1) : QStringLiteral("0"));
    if (citizen == 0) {
        const int elections = answerIndex(t1.electionsAnswer);
        if (elections >= 0)
            setText(p, "elecanauth", elections == 0 ? "01" : "02");
    }
    setText(p, "isIndian", person.HasForm(FORM_T90) ? "1" : "0");
    if (t1.isDonorInfoNeeded())
        setText(p, "Donor", answerIndex(t1.organDonorAnswer) == 0 ? "1" : "2");
}

int CT1ReturnXml::CreateElectronicFile(IndividualTaxData &person, CString &xml, unsigned char mode,
                                       const Settings &settings)
{
    auto *t1 = dynamic_cast<TaxData_T1New *>(person.getT1());
    if (!t1)
        return ERR_NO_T1;
    const bool efile = isEfile(mode);

    // The document is built apart and appended only when every part was.
    CString doc;
    FilingParamMap part1;
    part1Keys(person, *t1, mode, settings, part1);
    int rc = processTemplatePart(QString::fromLatin1(efile ? kEfilePart1 : kNetfilePart1), part1, doc,
                                 TEMPLATE_VALUES_ARE_XML);
    if (rc != TEMPLATE_OK)
        return rc;

    // Being deceased adds a block for EFILE alone; the NETFILE document goes straight from part 1
    // to the fields.
    if (efile && t1->IsDeceasedForEfileReporting()) {
        FilingParamMap dec;
        dec["date"] = dateText(t1->deathDate);
        if (t1->taxBeneficiaryElection != 0)
            dec["taxbnfry"] = "1";
        rc = processTemplatePart(QString::fromLatin1(kEfileDeceased), dec, doc, 1);
        if (rc != TEMPLATE_OK)
            return rc;
    }
    const bool bankrupt = t1->IsBankrupt();
    if (efile && bankrupt) {
        FilingParamMap bnk;
        bnk["netinc"] = CString(QString::number(bankruptcyAmount(t1->postBankruptNetIncome.value())));
        bnk["adjnetinc"] = CString(QString::number(bankruptcyAmount(t1->postBankruptAdjustedNetIncome.value())));
        rc = processTemplatePart(QString::fromLatin1(kEfileBankrupt), bnk, doc, 1);
        if (rc != TEMPLATE_OK)
            return rc;
    }

    CString fields;
    // One counter and one field map serve all the writers below through param. Both are local, so
    // each return starts with a count of 0 and an empty map.
    int counter = 0;
    NetfileFieldMap map;
    NetfileGenObjParamStru param;
    param.mode = mode;
    param.purpose = NETFILE_PURPOSE_XML;
    param.output = &fields;
    param.counter = &counter;
    param.fieldMap = &map;
    CNetfileFreeFormat::WriteNetfileFreeFormatData(person, mode, param);
    // A bankrupt person's return leaves out the financial-data sections except T2091, in either
    // mode. IndividualValidator::Validate skips the same forms, so the two conditions must change
    // together.
    if (!bankrupt)
        CNetfileFreeFormat::writeSfdExceptT2091(person, mode, param);
    CNetfileFreeFormat::writeSfdT2091(person, mode, param);
    doc += fields;

    rc = processTemplatePart(QString::fromLatin1(efile ? kEfileEnd : kNetfileEnd), FilingParamMap(), doc, 1);
    if (rc != TEMPLATE_OK)
        return rc;
    // Earlier returns leave the caller's text as it was, because nothing is added to it before
    // this line.
    xml += doc;
    return 0;
}
