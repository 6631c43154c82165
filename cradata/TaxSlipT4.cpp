/*
 * Moves a T4 slip from the download into HTML and into the T4 form. Numbered amounts stay with the
 * base class and are fetched by box number; parseXMLData keeps what needs a text of its own,
 * namely the employer name, the province and the box 28 exemption codes. copyToSlipData converts
 * these texts and copies the amounts, so it needs a slip that has been parsed.
 */
#include "TaxSlipT4.h"
#include "FormPredicates.h"
#include "HtmlUtil.h"
#include "NumberUtil.h"
#include "TaxData_Slip_T4.h"

using namespace TaxSlipText;

TaxSlipT4::TaxSlipT4() : TaxSlip(1)
{
    // The keys are texts because of boxes such as 16A and 17A. A label alone does not put a box on
    // the form, as copyToSlipData has its own list.
    setBoxLabels({
        {"14", "Box 14 - Employment income"},
        {"16", "Box 16 - CPP Contribution"},
        {"16A", "Box 16A - 2nd CPP Contribution"},
        {"17", "Box 17 - QPP Contribution"},
        {"17A", "Box 17A - 2nd QPP Contribution"},
        {"18", "Box 18 - EI Premium Amount"},
        {"20", "Box 20 - RPP Contribution"},
        {"22", "Box 22 - Income Tax Deducted"},
        {"24", "Box 24 - EI Insurable Earning"},
        {"26", "Box 26 - CPP/QPP Pensionable Earning"},
        {"30", "Box 30 - Housing, board and lodging"},
        {"42", "Box 42 - Employment Commissions"},
        {"44", "Box 44 - Union Due"},
        {"45", "Box 45 - Employer Offered Dental Benefits"},
        {"46", "Box 46 - Charitable Donation"},
        {"52", "Box 52 - Pension Adjustment"},
        {"55", "Box 55 - Quebec PPIP premium"},
        {"56", "Box 56 - Quebec PPIP insurable earning"},
        {"57", "Box 57 - Period 1/2 income"},
        {"58", "Box 58 - Period 3/4 income"},
        {"59", "Box 59 - Period 5/6 income"},
        {"60", "Box 60 - Period 7 income"},
        {"66", "Box 66 - Eligible retiring allowance"},
        {"67", "Box 67 - Non-eligible retiring allowance"},
        {"71", "Box 71 - Indian Exempt Income Employment Amount"},
        {"87", "Box 87 - Volunteer firefighter exempt Amount"},
        {"88", "Box 88 - Indian self-employment"},
        {"90", "Box 90 - Security option benefits - On or after 2024/06/25"},
        {"91", "Box 91 - Security options deduction 110(1)(d)"},
        {"92", "Box 92 - Security options deduction 110(1)(d.1)"},
    });
}

int TaxSlipT4::parseXMLData(const TiXmlElement *slip)
{
    if (!slip)
        return 0;
    for (const TiXmlElement *c = slip->FirstChildElement(); c; c = c->NextSiblingElement()) {
        // Elements without text are skipped, so they cannot overwrite a text read earlier.
        if (!hasText(c))
            continue;
        const std::string n = name(c);
        const std::string t = text(c);
        if (const char *box = boxNumber(c)) {
            const std::string b(box);
            if (b == "10") {
                m_province = t;
            } else if (b == "28") {
                // Three different elements share box number 28, so the end of the element name
                // tells which exemption is meant. Any other ending is ignored.
                if (endsWith(n, "CPPQPPExemptCode"))
                    m_cppQppExempt = t;
                else if (endsWith(n, "EmploymentInsurancePremiumExemptCode"))
                    m_eiExempt = t;
                else if (endsWith(n, "ProvincialParentalInsurancePlanExemptCode"))
                    m_ppipExempt = t;
            }
        } else if (endsWith(n, "EmployerName")) {
            m_employerName = t;
        }
    }
    return 0;
}

int TaxSlipT4::toHtml(CString &out, int)
{
    toHtmlOneLineItem(out, cstr(m_employerName), QStringLiteral("Employer"));
    toHtmlOneLineItem(out, cstr(m_province), QStringLiteral("Box 10 - Province"));
    toHtmlOneLineItem(out, cstr(m_cppQppExempt), QStringLiteral("Box 28 - CPP/QPP exempt"), QStringLiteral("0"));
    toHtmlOneLineItem(out, cstr(m_eiExempt), QStringLiteral("Box 28 - EI exempt"), QStringLiteral("0"));
    toHtmlOneLineItem(out, cstr(m_ppipExempt), QStringLiteral("Box 28 - PPIP exempt"), QStringLiteral("0"));
    return 0;
}

int TaxSlipT4::copyToSlipData(CTaxData_Form *slip)
{
    // Only a T4 form has the fields below; null or another form type returns 0 before anything is
    // written.
    auto *s = dynamic_cast<TaxData_Slip_T4 *>(slip);
    if (!s)
        return 0;
    s->employerName = cstr(m_employerName);
    // The form stores the province as an integer, so the text goes through getProvince first.
    s->province = int(getProvince(cstr(m_province)));
    // The box number is passed to the macro as a bare token. That is what lets 16A, which is no
    // valid C++ expression, be used in the same way as 16.
    TAXSLIP_COPY_BOX(s, 14);
    TAXSLIP_COPY_BOX(s, 16);
    TAXSLIP_COPY_BOX(s, 16A);
    TAXSLIP_COPY_BOX(s, 17);
    TAXSLIP_COPY_BOX(s, 17A);
    TAXSLIP_COPY_BOX(s, 18);
    TAXSLIP_COPY_BOX(s, 20);
    TAXSLIP_COPY_BOX(s, 22);
    // Boxes 24 and 26 count as entered only when the download holds them.
    const double box24 = getNumberedBoxValue("24");
    // The indicator is set together with the amount. When the box is absent neither field is
    // touched, so the form keeps what it had.
    if (isPresent(box24)) {
        s->box24 = box24;
        s->ind24 = 1;
    }
    const double box26 = getNumberedBoxValue("26");
    if (isPresent(box26)) {
        s->box26 = box26;
        s->ind26 = 1;
    }
    // The limit of 0.9 turns the code into a flag without comparing doubles for equality: "1"
    // gives 1.0 and sets the flag, "0" gives 0.0 and clears it. Unlike ind24 and ind26, these
    // flags are written in either case.
    s->cppExempt = myStringToDouble(m_cppQppExempt) > 0.9 ? 1 : 0;
    s->eiExempt = myStringToDouble(m_eiExempt) > 0.9 ? 1 : 0;
    TAXSLIP_COPY_BOX(s, 30);
    TAXSLIP_COPY_BOX(s, 42);
    TAXSLIP_COPY_BOX(s, 44);
    TAXSLIP_COPY_BOX(s, 46);
    TAXSLIP_COPY_BOX(s, 52);
    TAXSLIP_COPY_BOX(s, 55);
    TAXSLIP_COPY_BOX(s, 66);
    TAXSLIP_COPY_BOX(s, 67);
    TAXSLIP_COPY_BOX(s, 71);
    TAXSLIP_COPY_BOX(s, 87);
    TAXSLIP_COPY_BOX(s, 90);
    TAXSLIP_COPY_BOX(s, 91);
    TAXSLIP_COPY_BOX(s, 92);
    return 1;
}
