/*
 * Builds the barcode parts of the statements attached to a return, each a header of numbered items
 * followed by free data that the form writes itself. Non-business forms get a header of defaults,
 * while business statements collect their values in a BusinessHeader that is then padded into the
 * items. Both paths output the header before CT1Barcode::AppendFreeData gets the form's writer,
 * and that order fixes the layout of a part. The T5013 generator makes one part per barcode
 * section and writes it to the archive itself; the others leave the block to their caller.
 */
#include "CSfdBarcode.h"
#include "CMemoryBlock.h"
#include "CT1Barcode.h"
#include "CTaxData_T5013.h"
#include "FormTypes.h"
#include "IndividualTaxData.h"
#include "MyDataStream.h"
#include "NetfileGenObjParamStru.h"
#include "SFDBarcodeFixedData.h"
#include "TaxData_T1New.h"
#include "TaxData_T2042New.h"
#include "TaxData_T2091.h"
#include "TaxData_T2121New.h"
#include "TaxData_T2125_New.h"
#include "TaxData_T776New.h"
#include "TaxData_T777New.h"
#include "TaxData_TL2_New.h"
#include "TextUtil.h"
#include <cmath>

namespace {

const QChar kZero = QLatin1Char('0');
const QChar kBlank = QLatin1Char(' ');

// What fields 5 to 17 and 22 to 33 of a business statement's header hold.
struct BusinessHeader
{
    QString kindIndicator; // field 5
    QString code;          // field 6
    // True fills the code up with zeros on the right. T776 turns this off and hands its code over
    // as it stands.
    bool zeroFillCode = true;
    QString id;            // field 7
    QString name, address, postalCode;
    QDate start, end;
    QString secondId;
    double percent = 0.0;
    QString shelterId;     // field 15
    QString yesNo;         // field 16
    QString text15;        // field 17
    // Three partners each, or null for blank names and addresses and no share.
    const CStringField *partnerName = nullptr;
    // Points into the form's own array, so the form has to stay alive until fillBusiness has read
    // it.
    const CStringField *partnerAddress = nullptr;
    const CFloatField *partnerShare = nullptr;
};

// 5 March 2024 becomes 20240305. An invalid date, such as a default-constructed one, becomes eight
// zeros, so the field keeps its width.
QString ymdOrZeros(const QDate &d)
{
    return d.isValid() ? QString::asprintf("%04d%02d%02d", d.year(), d.month(), d.day()) : QStringLiteral("00000000");
}

// Zero becomes 2, not 0, and any other value counts as yes.
QString yesNoCode(int v)
{
    return v != 0 ? QStringLiteral("1") : QStringLiteral("2");
}

// Cuts a scaled figure to an integer. The slack keeps a figure that binary
// holds a hair below its decimal value (0.29 * 100 is 28.999...) on that value.
long long cutScaled(double value, double scale)
{
    // Casting a NaN or an infinity to an integer is undefined in C++, so both end here as 0.
    if (!std::isfinite(value))
        return 0;
    const double v = value * scale;
    // The cast cuts toward zero, so the slack takes the sign of the value. 0.29 at scale 100 gives
    // 29, while 12.345 gives 1234.5 and is still cut to 1234.
    return (long long)(v + (v < 0 ? -1e-6 : 1e-6));
}

// The form's S.I.N., or the T1's when the form has none.
QString ownerSin(IndividualTaxData &person, const CStringField &formSin)
{
    // Trimming makes a S.I.N. of blanks count as missing. If there is no T1 either, the result is
    // empty.
    const QString own = QString(formSin.value()).trimmed();
    if (!own.isEmpty())
        return own;
    const auto *t1 = dynamic_cast<const TaxData_T1New *>(person.getT1());
    return t1 ? QString(t1->sin.value()).trimmed() : QString();
}

// Items 18 to 21 are left alone here, because GenerateT2125Barcode has entered them by the time
// this runs.
void fillBusiness(SFDBarcodeFixedData &h, const BusinessHeader &b)
{
    h.item(4).SetAllCharsTo(kBlank);
    h.item(5).SetValue(b.kindIndicator);
    if (b.zeroFillCode)
        h.item(6).SetValueRightPadding(b.code.trimmed(), kZero);
    else
        h.item(6).SetValue(b.code.trimmed());
    // The padding side matters: this id gets its zeros in front, while secondId below gets them
    // behind.
    h.item(7).SetValueLeftPadding(b.id.trimmed(), kZero);
    h.item(8).SetValueRightPadding(b.name.trimmed(), kBlank);
    h.item(9).SetValueRightPadding(b.address.trimmed(), kBlank);
    h.item(10).SetValueRightPadding(GetRawPostcode(b.postalCode), kBlank);
    h.item(11).SetValue(ymdOrZeros(b.start));
    h.item(12).SetValue(ymdOrZeros(b.end));
    h.item(13).SetValueRightPadding(b.secondId.trimmed(), kZero);
    h.item(14).SetValue(CSfdBarcode::percentField(b.percent));
    h.item(15).SetValueRightPadding(b.shelterId.trimmed(), kBlank);
    h.item(16).SetValue(b.yesNo);
    h.item(17).SetValueRightPadding(b.text15.trimmed(), kBlank);
    for (int i = 0; i < 3; ++i) {
        // Each partner takes four items: name, address, one of zeros and the share. The groups
        // start at 22, 26 and 30, so the last share lands in item 33. A null array gives empty
        // text or a share of 0.
        const int first = 22 + 4 * i;
        h.item(first).SetValueRightPadding(b.partnerName ? QString(b.partnerName[i].value()).trimmed() : QString(),
                                           kBlank);
        h.item(first + 1).SetValueRightPadding(
            b.partnerAddress ? QString(b.partnerAddress[i].value()).trimmed() : QString(), kBlank);
        h.item(first + 2).SetAllCharsTo(kZero);
        h.item(first + 3).SetValue(CSfdBarcode::partnerShareField(b.partnerShare ? b.partnerShare[i].value() : 0.0));
    }
}

// The part of a business statement: the header, then what write enters.
template <class Write>
void generateBusiness(const char *code, int sequence, const BusinessHeader &b, CMemoryBlock &out,
                      SFDBarcodeFixedData &header, Write write)
{
    // The sequence gets at least two digits, so 7 becomes 07. The header comes from the caller
    // because some of its items may already be set.
    header.item(2).SetValue(QString::asprintf("%02d", sequence));
    header.item(3).SetValue(QString::fromLatin1(code));
    fillBusiness(header, b);
    // The header goes into the block ahead of the free data, so its items must all be entered by
    // now.
    header.OutputToMemoryBlock(out);
    CT1Barcode::AppendFreeData(out, write);
}

} // namespace

// Two decimals without the point: 33.33 becomes 3333 and 50 becomes 5000. Above 99.99 the four
// digits no longer suffice and the field holds zeros, so 100 is written as 0000.
QString CSfdBarcode::percentField(double percent)
{
    if (percent > 99.99)
        return QStringLiteral("0000");
    return QString::asprintf("%04lld", cutScaled(percent, 100.0));
}

// Four decimals without the point: 25.5 becomes 255000 and 99 becomes 990000. A larger share is
// written as zeros.
QString CSfdBarcode::partnerShareField(double share)
{
    if (share > 99.0)
        return QStringLiteral("000000");
    return QString::asprintf("%06lld", cutScaled(share, 10000.0));
}

// Of the items set here only item 7 comes from the return: the S.I.N. of the T1, or an empty text
// without a T1. Items 2 and 3 are the caller's to set.
void CSfdBarcode::setDefaultFixDataForNonBusiSFD01(IndividualTaxData &person, SFDBarcodeFixedData &h)
{
    const QChar zero = QLatin1Char('0');
    const QChar blank = QLatin1Char(' ');
    h.item(4).SetAllCharsTo(blank);
    h.item(5).SetValue(QStringLiteral("0"));
    h.item(6).SetAllCharsTo(zero);
    const auto *t1 = dynamic_cast<const TaxData_T1New *>(person.getT1());
    h.item(7).SetValueLeftPadding(t1 ? QString(t1->sin.value()).trimmed() : QString(), zero);
    h.item(8).SetAllCharsTo(blank);
    h.item(9).SetAllCharsTo(blank);
    h.item(10).SetAllCharsTo(blank);
    h.item(11).SetAllCharsTo(zero);
    h.item(12).SetAllCharsTo(zero);
    h.item(13).SetAllCharsTo(zero);
    h.item(14).SetAllCharsTo(zero);
    h.item(15).SetAllCharsTo(blank);
    h.item(16).SetValue(QStringLiteral("0"));
    h.item(17).SetAllCharsTo(blank);
    // The same three partner groups as in fillBusiness, here with two blank and two zero items
    // each.
    for (int first = 22; first <= 30; first += 4) {
        h.item(first).SetAllCharsTo(blank);
        h.item(first + 1).SetAllCharsTo(blank);
        h.item(first + 2).SetAllCharsTo(zero);
        h.item(first + 3).SetAllCharsTo(zero);
    }
}

// Shared path of T777, TL2 and T2091, which differ in the code and in what the form's
// WriteNetfileRecords writes.
void CSfdBarcode::generateNonBusiness(IndividualTaxData &person, CTaxData_Form &form, const char *code,
                                      CMemoryBlock &out, int sequence)
{
    SFDBarcodeFixedData header;
    header.item(2).SetValue(QString::asprintf("%02d", sequence));
    header.item(3).SetValue(QString::fromLatin1(code));
    setDefaultFixDataForNonBusiSFD01(person, header);
    header.OutputToMemoryBlock(out);

    CT1Barcode::AppendFreeData(out, [&form](NetfileGenObjParamStru &param) {
        form.WriteNetfileRecords(NETFILE_MODE_NETFILE, param);
    });
}

void CSfdBarcode::GenerateT777Barcode(IndividualTaxData &person, TaxData_T777New &form, CMemoryBlock &out,
                                      int sequence)
{
    generateNonBusiness(person, form, "07", out, sequence);
}

void CSfdBarcode::GenerateTL2Barcode(IndividualTaxData &person, TaxData_TL2_New &form, CMemoryBlock &out,
                                     int sequence)
{
    generateNonBusiness(person, form, "08", out, sequence);
}

void CSfdBarcode::GenerateT2091Barcode(IndividualTaxData &person, TaxData_T2091 &form, CMemoryBlock &out,
                                       int sequence)
{
    // The form's type picks the code: FORM_T2091_2 gives 12, any other type 11.
    generateNonBusiness(person, form, form.getType() == FORM_T2091_2 ? "12" : "11", out, sequence);
}

// The property's address and postal code and the owner's name fill the fields that hold the
// business's own in the T2125.
void CSfdBarcode::GenerateT776Barcode(IndividualTaxData &person, TaxData_T776New &form, CMemoryBlock &out,
                                      int sequence)
{
    BusinessHeader b;
    b.kindIndicator = QStringLiteral("0");
    b.code = form.industryCode.value();
    b.zeroFillCode = false;
    b.id = ownerSin(person, form.sin);
    b.name = form.ownerName.value();
    b.address = form.propertyAddress.value();
    b.postalCode = form.propertyPostalCode.value();
    b.start = form.fiscalStart.value();
    b.end = form.fiscalEnd.value();
    b.secondId = form.partnershipId.value();
    b.percent = form.ownershipPercent;
    b.shelterId = form.taxShelterId.value();
    b.yesNo = yesNoCode(form.finalYear);
    b.text15 = form.businessNumber.value();
    b.partnerName = form.partnerName;
    b.partnerAddress = form.partnerAddress;
    b.partnerShare = form.partnerShare;
    SFDBarcodeFixedData header;
    generateBusiness("01", sequence, b, out, header,
                     [&form](NetfileGenObjParamStru &param) { form.WriteFreeData(NETFILE_MODE_NETFILE, param); });
}

// The shelter id isn't set, so field 15 gets an empty text padded with blanks. The kind indicator
// follows the form, unlike the fixed values of T776 and T2125.
void CSfdBarcode::GenerateT2042Barcode(IndividualTaxData &person, TaxData_T2042New &form, CMemoryBlock &out,
                                       int sequence)
{
    BusinessHeader b;
    b.kindIndicator = yesNoCode(form.indicator);
    b.code = form.industryCode.value();
    b.id = ownerSin(person, form.sin);
    b.name = form.farmName.value();
    b.address = form.address.value();
    b.postalCode = form.businessPostalCode.value();
    b.start = form.fiscalStart.value();
    b.end = form.fiscalEnd.value();
    b.secondId = form.partnershipId.value();
    b.percent = form.ownershipPercent;
    b.yesNo = yesNoCode(form.finalYear);
    b.text15 = form.businessNumber.value();
    b.partnerName = form.partnerName;
    b.partnerAddress = form.partnerAddress;
    b.partnerShare = form.partnerShare;
    SFDBarcodeFixedData header;
    generateBusiness("05", sequence, b, out, header,
                     [&form](NetfileGenObjParamStru &param) { form.WriteFreeData(NETFILE_MODE_NETFILE, param); });
}

// Address and postal code stay unset, so fields 9 and 10 get empty texts padded with blanks.
void CSfdBarcode::GenerateT2121Barcode(IndividualTaxData &person, TaxData_T2121New &form, CMemoryBlock &out,
                                       int sequence)
{
    BusinessHeader b;
    b.kindIndicator = yesNoCode(form.indicator);
    b.code = form.industryCode.value();
    b.id = ownerSin(person, form.sin);
    b.name = form.businessName.value();
    b.start = form.fiscalStart.value();
    b.end = form.fiscalEnd.value();
    b.secondId = form.partnershipId.value();
    b.percent = form.ownershipPercent;
    b.shelterId = form.taxShelterId.value();
    b.yesNo = yesNoCode(form.finalYear);
    b.text15 = form.businessNumber.value();
    b.partnerName = form.partnerName;
    b.partnerAddress = form.partnerAddress;
    b.partnerShare = form.partnerShare;
    SFDBarcodeFixedData header;
    generateBusiness("04", sequence, b, out, header,
                     [&form](NetfileGenObjParamStru &param) { form.WriteFreeData(NETFILE_MODE_NETFILE, param); });
}

void CSfdBarcode::GenerateT2125Barcode(int formType, IndividualTaxData &person, TaxData_T2125_New &form,
                                       CMemoryBlock &out, int sequence)
{
    // The commission type wins over the professional indicator: it gives 02 in any case, and only
    // other types can give 03.
    const char *code = formType == FORM_T2125_COMMISSION ? "02" : form.professionalIndicator != 0 ? "03" : "02";
    BusinessHeader b;
    b.kindIndicator = QStringLiteral("1");
    b.code = form.industryCode.value();
    b.id = ownerSin(person, form.sin);
    b.name = form.businessName.value();
    b.address = form.address.value();
    b.postalCode = form.businessPostalCode.value();
    b.start = form.fiscalStart.value();
    b.end = form.fiscalEnd.value();
    b.secondId = form.partnershipId.value();
    b.percent = form.ownershipPercent;
    b.shelterId = form.taxShelterId.value();
    b.yesNo = yesNoCode(form.finalYear);
    b.text15 = form.businessNumber.value();
    b.partnerName = form.partnerName;
    b.partnerAddress = form.partnerAddress;
    b.partnerShare = form.partnerShare;
    SFDBarcodeFixedData header;
    // Items 18 to 21 have to be entered before generateBusiness, which outputs the header. A count
    // or percentage of zero leaves its item as constructed.
    if (form.websiteCount > 0)
        header.item(18).SetValue(QString::number(int(form.websiteCount)));
    header.item(19).SetValueRightPadding(QString(form.website1.value()).trimmed(), kBlank);
    header.item(20).SetValueRightPadding(QString(form.website2.value()).trimmed(), kBlank);
    if (form.internetIncomePercent > 0)
        header.item(21).SetValueLeftPadding(QString::number(int(form.internetIncomePercent)), kBlank);
    generateBusiness(code, sequence, b, out, header,
                     [&form](NetfileGenObjParamStru &param) { form.WriteFreeData(NETFILE_MODE_NETFILE, param); });
}

// Returns how many parts reached the archive. The counter belongs to the caller and runs on from
// its current value: from 4, the first part gets 05.
int CSfdBarcode::GenerateT5013Barcode(IndividualTaxData &person, CTaxData_T5013 &form, MyDataStream &archive,
                                      int &counter)
{
    // By section kind: rental, business, professional, commission, farming,
    // fishing (no part), other.
    static const char *const kCodes[] = {"01", "03", "02", "02", "05", nullptr, "04"};
    int parts = 0;
    for (int k = 0; k < CTaxData_T5013::kSections; ++k) {
        // A section skipped here uses up no sequence number.
        if (!form.IsBarcodeSection(k))
            continue;
        BusinessHeader b;
        // Code, address, dates and partners keep the defaults of BusinessHeader, so the dates, for
        // one, go out as zeros.
        b.kindIndicator = yesNoCode(form.sectionIndicator[k]);
        b.id = ownerSin(person, form.sin);
        b.name = form.partnershipName.value();
        b.secondId = form.partnershipId.value();
        b.percent = form.ownershipPercent;
        b.yesNo = yesNoCode(form.limitedPartner);
        SFDBarcodeFixedData header;
        CMemoryBlock block;
        // The writer's slots start at 1, the loop at 0: section 0 is slot 1.
        const int slot = k + 1;
        // The code is looked up by the section's kind, not by k, so two sections of one kind share
        // a code. The entry for fishing is null, so IsBarcodeSection has to hold back such a
        // section before this line.
        generateBusiness(kCodes[int(form.sectionKind[k])], ++counter, b, block, header,
                         [&form, slot](NetfileGenObjParamStru &param) {
                             form.WriteFreeData(slot, NETFILE_MODE_NETFILE, param);
                         });
        // If the write fails, the loop ends and later sections aren't tried. The failed part isn't
        // counted, though the counter has already moved.
        if (!block.WriteToT1BarcodeArchive(archive))
            break;
        ++parts;
    }
    return parts;
}
