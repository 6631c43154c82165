/*
 * Labels the boxes of a T4A slip and fills the T4A form. The payer name is the only thing parsed
 * and shown here, through helpers shared with other payer slips, while the amounts stay with the
 * base class until copyToSlipData fetches them by box number. A slip has to be parsed before it is
 * copied, or the form gets an empty payer name.
 */
#include "TaxSlipT4A.h"
#include "TaxData_Slip_T4A.h"

using namespace TaxSlipText;

TaxSlipT4A::TaxSlipT4A() : TaxSlip(2)
{
    // Each key is a whole box number as text, so 20 and 200 are separate boxes with separate
    // labels. The list supplies wording only: the copy lines in copyToSlipData decide which
    // amounts reach the form, and the two lists are kept up separately.
    setBoxLabels({
        {"15", "Box 15 - Payer-offered Dental Benefits"},
        {"16", "Box 16 - Pension Superannuation Payment"},
        {"18", "Box 18 - Lumpsum Payment"},
        {"20", "Box 20 - Self-employment commission"},
        {"22", "Box 22 - Income Tax Deducted"},
        {"24", "Box 24 - Annuity Income Amount"},
        {"28", "Box 28 - Other Income"},
        {"30", "Box 30 - Patronage allocations"},
        {"32", "Box 32 - Registered pension plan contribution (past service)"},
        {"34", "Box 34 - Pension adjustment"},
        {"37", "Box 37 - Advanced life deferred annuity purchase"},
        {"40", "Box 40 - RESP accumulated income payments"},
        {"42", "Box 42 - RESP educational assisstance payments"},
        {"46", "Box 46 - Charitable Donation Amount"},
        {"48", "Box 48 - Fees for services"},
        {"104", "Box 104 - Research grants"},
        {"105", "Box 105 - Scholarships, bursaries"},
        {"106", "Box 106 - Death benefits"},
        {"107", "Box 107 - Payments from a wage-loss replacement plan"},
        {"109", "Box 109 - Periodic payments from unregistered plan"},
        {"118", "Box 118 - Medical premium benefits"},
        {"119", "Box 119 - Premium paid to group life insurance plan"},
        {"124", "Box 124 - Board and lodging at special work sites"},
        {"125", "Box 125 - Disability benefits paid out of a pension plan"},
        {"128", "Box 128 - Veterans' benefits eligible for pension splitting"},
        {"131", "Box 131 - RDSP Income"},
        {"135", "Box 135 - Premium paid for health plan"},
        {"196", "Box 196 - Tuition assistance for adult basic education"},
        {"197", "Box 197 - CERB amount"},
        {"198", "Box 198 - CESB amount"},
        {"199", "Box 199 - CEB amount"},
        {"200", "Box 200 - Prov. Covid-10 support"},
        {"201", "Box 201 - Repayment of Covid-10 Benefit"},
        {"202", "Box 202 - CRB amount"},
        {"203", "Box 203 - CRSB amount"},
        {"204", "Box 204 - CRCB amount"},
        {"210", "Box 210 - Postdoctoral Fellowship income"},
        {"211", "Box 211 - CAN Worker Lockdown Benefit"},
    });
}

int TaxSlipT4A::parseXMLData(const TiXmlElement *slip)
{
    // The helper receives m_payerName to fill in, and the result is 0 whatever it finds.
    readPayerName(slip, m_payerName);
    return 0;
}

int TaxSlipT4A::toHtml(CString &out, int)
{
    // The label is passed in because the payer slips share the helper but not the exact wording.
    payerNameToHtml(out, m_payerName, QStringLiteral("Payer"));
    return 0;
}

int TaxSlipT4A::copyToSlipData(CTaxData_Form *slip)
{
    // The form arrives as a general type, but only a T4A form has these fields. Null or another
    // form type ends here with 0 and an untouched form.
    auto *s = dynamic_cast<TaxData_Slip_T4A *>(slip);
    if (!s)
        return 0;
    s->payerName = cstr(m_payerName);
    // The number is a macro argument and has to be written out as a literal box number, so a loop
    // over a list of numbers cannot replace these lines.
    TAXSLIP_COPY_BOX(s, 16);
    TAXSLIP_COPY_BOX(s, 18);
    TAXSLIP_COPY_BOX(s, 20);
    TAXSLIP_COPY_BOX(s, 22);
    TAXSLIP_COPY_BOX(s, 24);
    TAXSLIP_COPY_BOX(s, 28);
    TAXSLIP_COPY_BOX(s, 30);
    TAXSLIP_COPY_BOX(s, 32);
    TAXSLIP_COPY_BOX(s, 34);
    TAXSLIP_COPY_BOX(s, 37);
    TAXSLIP_COPY_BOX(s, 40);
    TAXSLIP_COPY_BOX(s, 42);
    TAXSLIP_COPY_BOX(s, 46);
    TAXSLIP_COPY_BOX(s, 48);
    TAXSLIP_COPY_BOX(s, 104);
    TAXSLIP_COPY_BOX(s, 105);
    TAXSLIP_COPY_BOX(s, 106);
    TAXSLIP_COPY_BOX(s, 107);
    TAXSLIP_COPY_BOX(s, 109);
    TAXSLIP_COPY_BOX(s, 118);
    TAXSLIP_COPY_BOX(s, 119);
    TAXSLIP_COPY_BOX(s, 124);
    TAXSLIP_COPY_BOX(s, 125);
    TAXSLIP_COPY_BOX(s, 127);
    TAXSLIP_COPY_BOX(s, 128);
    TAXSLIP_COPY_BOX(s, 131);
    TAXSLIP_COPY_BOX(s, 135);
    TAXSLIP_COPY_BOX(s, 196);
    TAXSLIP_COPY_BOX(s, 197);
    TAXSLIP_COPY_BOX(s, 198);
    TAXSLIP_COPY_BOX(s, 199);
    TAXSLIP_COPY_BOX(s, 200);
    TAXSLIP_COPY_BOX(s, 201);
    TAXSLIP_COPY_BOX(s, 202);
    TAXSLIP_COPY_BOX(s, 203);
    TAXSLIP_COPY_BOX(s, 204);
    TAXSLIP_COPY_BOX(s, 210);
    TAXSLIP_COPY_BOX(s, 211);
    // Tells the caller that the form had the right type and was filled; it is not a count of
    // boxes.
    return 1;
}
