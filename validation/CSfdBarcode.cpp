#include "CSfdBarcode.h"
#include "CMemoryBlock.h"
#include "CT1Barcode.h"
#include "FormTypes.h"
#include "IndividualTaxData.h"
#include "NetfileGenObjParamStru.h"
#include "SFDBarcodeFixedData.h"
#include "TaxData_T1New.h"
#include "TaxData_T2091.h"
#include "TaxData_T777New.h"
#include "TaxData_TL2_New.h"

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
    for (int first = 22; first <= 30; first += 4) {
        h.item(first).SetAllCharsTo(blank);
        h.item(first + 1).SetAllCharsTo(blank);
        h.item(first + 2).SetAllCharsTo(zero);
        h.item(first + 3).SetAllCharsTo(zero);
    }
}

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
    generateNonBusiness(person, form, form.getType() == FORM_T2091_2 ? "12" : "11", out, sequence);
}
