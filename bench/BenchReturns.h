#pragma once
// Return files the benchmarks read: a typical one (one person with a T4, a T5
// and an RRSP contribution) and ones with a given number of slips.
#include "CFamilyTaxData.h"
#include "FormTypes.h"
#include <QString>

namespace BenchReturns {

inline bool writeTypicalReturn(const QString &path)
{
    CFamilyTaxData family(MODE_NEW_RETURN);
    IndividualTaxData *p = family.getTaxpayer();
    p->setProvince(PROV_NR);
    CTaxData_Form *t1 = p->NewFormDataItem(FORM_T1, -1, true, 0, true)->pForm;
    t1->setValue("firstName", "Marie");
    t1->setValue("lastName", "Tremblay");
    CTaxData_Form *t4 = p->NewSlipData(SLIP_T4, -1, 0)->pSlip;
    t4->setValue("box14", 52000.0);
    t4->setValue("box22", 7800.0);
    p->NewSlipData(SLIP_T5, -1, 0)->pSlip->setValue("box13", 1200.0);
    p->NewFormDataItem(FORM_SCH7, -1, true, 0, true)->pForm->setValue("ownPlanPrior", 5000.0);
    return family.saveToFile(path) == 0;
}

// The typical return with slips more, taken in turn from T4, T5, T4A and T3,
// each with a few boxes filled.
inline bool writeReturnWithSlips(const QString &path, int slips)
{
    CFamilyTaxData family(MODE_NEW_RETURN);
    IndividualTaxData *p = family.getTaxpayer();
    p->setProvince(PROV_NR);
    CTaxData_Form *t1 = p->NewFormDataItem(FORM_T1, -1, true, 0, true)->pForm;
    t1->setValue("firstName", "Marie");
    t1->setValue("lastName", "Tremblay");
    p->NewFormDataItem(FORM_SCH7, -1, true, 0, true)->pForm->setValue("ownPlanPrior", 5000.0);
    const ENUMTYPE_SLIP kinds[] = {SLIP_T4, SLIP_T5, SLIP_T4A, SLIP_T3};
    for (int i = 0; i < slips; ++i) {
        CTaxData_Form *slip = p->NewSlipData(kinds[i % 4], -1, 0)->pSlip;
        slip->setValue("payerName", QStringLiteral("Payer %1").arg(i));
        for (const char *box : {"box14", "box22", "box13", "box16", "box21", "box18"})
            slip->setValue(box, 1000.0 + 10 * i);
    }
    return family.saveToFile(path) == 0;
}

} // namespace BenchReturns
