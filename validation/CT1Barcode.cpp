/*
 * Builds the text of a T1 return's barcode: a fixed header, the free-data fields, then "-EOD". The
 * header is filled by item number from the T1 and written to the block first, because each later
 * step appends to that same block. A writer passed in by the caller then collects the fields in a
 * map, which is flattened into entries joined by hyphens. The count of statement forms is worked
 * out separately and goes into the header.
 */
#include "CT1Barcode.h"
#include "CMemoryBlock.h"
#include "CNetfileFreeFormat.h"
#include "CT1ReturnXml.h"
#include "CTaxData_T5013.h"
#include "DateUtil.h"
#include "FormPredicates.h"
#include "FormTables.h"
#include "FormTypes.h"
#include "IndividualTaxData.h"
#include "T1ReturnBarcodeFixedData.h"
#include "TaxDataItems.h"
#include "TaxData_T1New.h"
#include "TextUtil.h"
#include <cmath>

namespace {
const QChar kZero = QLatin1Char('0');
const QChar kBlank = QLatin1Char(' ');

// The T1's yes/no answers hold 1 for yes and 2 for no: "1", "2", or empty.
QString answerCode(int v)
{
    // Any other value gives empty text, which the callers either replace with zeros or take as a
    // sign to leave the item alone.
    return v == 1 ? QStringLiteral("1") : v == 2 ? QStringLiteral("2") : QString();
}

QString ymd(const QDate &d)
{
    return d.isValid() ? QString::asprintf("%04d%02d%02d", d.year(), d.month(), d.day()) : QString();
}

QString nineDigits(long long v)
{
    // Nine is a minimum width: a longer number is not cut, and a minus sign takes one of the
    // places, so -5 gives "-00000005".
    return QString::asprintf("%09lld", v);
}

// Appends a part of the text with one blank before it when there is text.
void appendWord(QString &text, const QString &part)
{
    // Trailing blanks go first so that one blank separates the parts: "12 Main  " and "RR 3" give
    // "12 Main RR 3". A text of blanks alone becomes empty and gets no separator.
    while (text.endsWith(kBlank))
        text.chop(1);
    if (!text.isEmpty())
        text += kBlank;
    text += part;
}
} // namespace

void CT1Barcode::ConvertFreeDataMapToMemoryBlock(const NetfileFieldMap &map, CMemoryBlock &out)
{
    QStringList entries;
    for (const auto &kv : map) {
        const STRUCT_NETFILE_TIA_FIELD_TYPE &f = kv.second;
        QString value;
        switch (f.type) {
        case NETFILE_FIELD_WHOLE_DOLLARS:
        case NETFILE_FIELD_DOLLARS_CENTS: {
            // Cents are rounded, not cut: 1.15 is 114.999... cents in binary.
            const long long units = f.type == NETFILE_FIELD_DOLLARS_CENTS ? std::llround(f.amount * 100.0)
                                                                          : (long long)f.amount;
            // A negative amount starts with "&", since the hyphen already separates entries:
            // -25.50 in a cents field becomes "&2550". Whole-dollar fields lose their cents
            // towards zero, so -0.75 becomes "0".
            value = units < 0 ? QLatin1Char('&') + QString::number(-units) : QString::number(units);
            break;
        }
        case NETFILE_FIELD_INTEGER:
            value = QString::number(f.number);
            break;
        default:
            value = f.text;
            break;
        }
        // Number and value run together with nothing between them: field 101 holding 2500 gives
        // "1012500". Entries follow the order of the map.
        entries << QString::number(kv.first) + value;
    }
    // An empty map adds nothing to the block, and the first entry gets no hyphen before it.
    if (!entries.isEmpty())
        out.append(entries.join(QLatin1Char('-')));
}

int CT1Barcode::GetCountOfBarcodeSFDForms(IndividualTaxData &person)
{
    const auto *t1 = dynamic_cast<const TaxData_T1New *>(person.getT1());
    // A bankrupt person's return counts no statements, whatever forms it holds.
    if (!t1 || t1->IsBankrupt())
        return 0;
    int n = 0;
    for (const STRUCT_FORMDATA_ITEM_2004 *it : person.forms()) {
        if (!it || !IsSFDForm(it->type) || it->type == FORM_T1163 || it->type == FORM_T1273)
            continue;
        // A T5013 adds its own count of parts instead of 1. An item typed T5013 whose form is not
        // of that class adds nothing.
        if (const auto *t5013 = dynamic_cast<const CTaxData_T5013 *>(it->pForm))
            n += t5013->GetCountOfBarcodeSFDForms();
        else if (it->type != FORM_T5013)
            ++n;
    }
    // Each T777S on the return takes one off the total, so a count of 3 with one T777S gives 2.
    // The floor of 0 keeps a negative number out of the header.
    n -= person.GetCountOfForm(FORM_T777S);
    return n < 0 ? 0 : n;
}

void CT1Barcode::FillT1BarcodeFixedData(IndividualTaxData &person, T1ReturnBarcodeFixedData &h)
{
    auto *t1 = dynamic_cast<TaxData_T1New *>(person.getT1());
    if (!t1)
        return;
    const int jurisdiction = person.getProvince();

    h.item(3).SetAllCharsTo(kZero);
    h.item(4).SetValueLeftPadding(QString(t1->sin.value()).trimmed(), kZero);
    h.item(5).SetValue(GetDateStr(t1->dateOfBirth, 1));
    h.item(6).SetValue(QString::fromLatin1(getProvShortCode(jurisdiction)));
    h.item(7).SetValue(jurisdiction > PROV_YT ? QStringLiteral("  ") : QStringLiteral("MJ"));
    // The stored status starts at 0 and the header's at 1, so 0 is written as "1". The language in
    // item 22 is shifted the same way.
    h.item(8).SetValue(QString::number(int(t1->maritalStatus) + 1));

    if (person.isSpouseRelated()) {
        // The S.I.N. without its blanks is stored back in the T1, so filling the header also
        // changes the return.
        t1->spouseSin = QString(t1->spouseSin.value()).remove(kBlank);
        h.item(9).SetValueLeftPadding(t1->spouseSin.value(), kZero);
        h.item(10).SetValueRightPadding(QString(t1->spouseFirstName.value()).trimmed(), kBlank);
    } else {
        h.item(9).SetAllCharsTo(kZero);
        h.item(10).SetAllCharsTo(kBlank);
    }

    h.item(11).SetValueRightPadding(QString(t1->firstName.value()).trimmed(), kBlank);
    h.item(12).SetValueRightPadding(QString(t1->lastName.value()).trimmed(), kBlank);
    h.item(13).SetAllCharsTo(kBlank);
    QString address = t1->addressLine1.value();
    if (!QString(t1->addressLine2.value()).isEmpty())
        appendWord(address, t1->addressLine2.value());
    if (!QString(t1->ruralRoute.value()).isEmpty())
        appendWord(address, QStringLiteral("RR ") + t1->ruralRoute.value());
    h.item(14).SetValueRightPadding(address, kBlank);

    h.item(15).SetValueRightPadding(t1->city.value(), kBlank);
    const int mailProv = t1->mailingProvince;
    // Only an address that is not foreign, with a province from PROV_AB to PROV_YT, gets a code;
    // anything else is written as blanks.
    if (t1->foreignAddress == 0 && mailProv >= PROV_AB && mailProv <= PROV_YT)
        h.item(16).SetValue(QString::fromLatin1(getProvShortCode(mailProv)));
    else
        h.item(16).SetAllCharsTo(kBlank);
    h.item(17).SetValueRightPadding(GetRawPostcode(t1->postalCode.value()), kBlank);
    h.item(18).SetValueRightPadding(QString(t1->email.value()).trimmed(), kBlank);

    // Without a valid move date, item 19 keeps what the header object started with. The same goes
    // for other items set only under a condition, such as 23 to 30 and 43.
    if (t1->provinceMoveDate.isValid())
        h.item(19).SetValue(GetDateStr(t1->provinceMoveDate, 1));
    // The check box: ticked means the home address is the mailing address.
    h.item(20).SetValue(t1->homeAddressSame != 0 ? "1" : "2");
    // A missing number is all zeros, while a real one is filled up with blanks on the right.
    if (QString(t1->telephone.value()).trimmed().isEmpty())
        h.item(21).SetAllCharsTo(kZero);
    else
        h.item(21).SetValueRightPadding(GetRawPhoneStr(t1->telephone.value(), true), kBlank);
    h.item(22).SetValue(QString::number(int(t1->language) + 1));

    // The casts cut the cents instead of rounding them: 1234.99 is written as "000001234".
    if (t1->CanClaimSpouse()) {
        h.item(23).SetValue(nineDigits((long long)t1->spouseNetIncome.value()));
        h.item(24).SetValue(nineDigits((long long)t1->spouseUccb.value()));
        h.item(25).SetValue(nineDigits((long long)t1->spouseUccbRepayment.value()));
    }
    if (t1->KnowDeceasedDate()) {
        h.item(26).SetValue("1");
        h.item(27).SetValue(ymd(t1->deathDate));
    }
    if (t1->IsBankrupt()) {
        h.item(28).SetValue("1");
        h.item(29).SetValue(nineDigits(CT1ReturnXml::bankruptcyAmount(t1->postBankruptNetIncome.value())));
        // Item 30 needs both conditions: a bankrupt person and Manitoba as the jurisdiction.
        if (jurisdiction == PROV_MB)
            h.item(30).SetValue(nineDigits(CT1ReturnXml::bankruptcyAmount(t1->provPostBankruptAmount.value())));
    }
    h.item(31).SetValue(QString::asprintf("%02d", GetCountOfBarcodeSFDForms(person)));
    h.item(34).SetAllCharsTo(kBlank);

    h.item(36).SetValue(t1->CanClaimSpouse() && t1->HasSelfEmploymentIncome() ? "1" : "0");
    const QString citizen = answerCode(t1->citizenshipAnswer);
    h.item(37).SetValue(citizen.isEmpty() ? QStringLiteral("0") : citizen);
    const QString elections = answerCode(t1->electionsAnswer);
    // This item is two characters wide, so the answers become "01" and "02", and no answer "00".
    h.item(38).SetValue(elections.isEmpty() ? QStringLiteral("00") : QLatin1Char('0') + elections);

    // These four are zeroed before the branches, so a jurisdiction without such a question, or a
    // question left unanswered, still gives zeros.
    h.item(39).SetValue("0");
    h.item(40).SetValue("0");
    h.item(41).SetValue("0");
    h.item(42).SetAllCharsTo(kZero);
    // Yukon goes by the main tax province, the other two by the person's jurisdiction. Yukon is
    // tested first, so it wins when the two differ.
    if (t1->getMainTaxProvince() == PROV_YT) {
        // A number above 0 counts as a yes by itself, and the settlement answer is then not read.
        // Empty or non-numeric text converts to 0 and falls through to that answer.
        if (QString(t1->yukonFirstNationNumber.value()).trimmed().toInt() > 0) {
            h.item(39).SetValue("1");
            h.item(42).SetValueLeftPadding(QString(t1->yukonFirstNationNumber.value()).trimmed(), kZero);
            const int id = t1->firstNationIdAnswer;
            // This answer counts from 0, unlike those passed to answerCode: 0 gives "1", 1 gives
            // "2", and any other value leaves item 43 untouched.
            if (id == 0 || id == 1)
                h.item(43).SetValue(id == 0 ? "1" : "2");
        } else if (answerCode(t1->yukonSettlementAnswer) == QLatin1String("2")) {
            h.item(39).SetValue("2");
        }
    } else if (jurisdiction == PROV_NL) {
        const QString a = answerCode(t1->labradorInuitAnswer);
        if (!a.isEmpty())
            h.item(39).SetValue(a);
    } else if (jurisdiction == PROV_NT) {
        const QString tlicho = answerCode(t1->tlichoAnswer);
        if (!tlicho.isEmpty())
            h.item(40).SetValue(tlicho);
        const QString deline = answerCode(t1->delineAnswer);
        if (deline == QLatin1String("1")) {
            h.item(41).SetValue("1");
            const int choice = t1->firstNationChoice;
            if (choice == 0 || choice == 1)
                h.item(43).SetValue(choice == 0 ? "1" : "2");
        } else if (deline == QLatin1String("2")) {
            h.item(41).SetValue("2");
        }
    }

    if (t1->currentProvince > 0)
        h.item(44).SetValue(QString::fromLatin1(getProvShortCode(t1->currentProvince)));
    else
        h.item(44).SetAllCharsTo(kBlank);
    if (t1->position45Indicator != 0)
        h.item(45).SetValue("1");
    if (t1->isProvEligibleForCAI())
        h.item(47).SetValue(t1->ruralSupplement != 0 ? "1" : "2");
    if (t1->maritalChange != 0)
        h.item(48).SetValueLeftPadding(FormatQDate(t1->maritalChangeDate, 7), kZero);
    if (t1->isDonorInfoNeeded()) {
        const QString donor = answerCode(t1->organDonorAnswer);
        if (!donor.isEmpty())
            h.item(49).SetValue(donor);
    }
}

bool CT1Barcode::GenerateT1Barcode(IndividualTaxData &person, CMemoryBlock &out, const QString &softwareCode)
{
    if (!person.getT1())
        return false;
    T1ReturnBarcodeFixedData header(softwareCode);
    FillT1BarcodeFixedData(person, header);
    header.OutputToMemoryBlock(out);

    // Capturing person by reference is enough, because AppendFreeData calls the lambda before it
    // returns.
    AppendFreeData(out, [&person](NetfileGenObjParamStru &param) {
        CNetfileFreeFormat::WriteNetfileFreeFormatData(person, NETFILE_MODE_NETFILE, param);
    });
    return true;
}

void CT1Barcode::AppendFreeData(CMemoryBlock &out, const std::function<void(NetfileGenObjParamStru &)> &write)
{
    NetfileFieldMap map;
    // param points at these locals, so a writer must not keep those pointers after it returns.
    // Only the field map is read afterwards; the text output and the counter are dropped.
    CString unused;
    int counter = 0;
    NetfileGenObjParamStru param;
    param.mode = NETFILE_MODE_NETFILE;
    param.purpose = NETFILE_PURPOSE_BARCODE;
    param.output = &unused;
    param.counter = &counter;
    param.fieldMap = &map;
    write(param);
    ConvertFreeDataMapToMemoryBlock(map, out);
    // The end mark is added even when no field was collected, and its own hyphen parts it from the
    // last entry.
    out.append(QStringLiteral("-EOD"));
}
