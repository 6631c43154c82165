/*
 * Decides whether instalments are due and how large each quarter's is. Calculate picks the source
 * form, looks up three amounts by line code and passes them to calculateFromAmounts, which does
 * the arithmetic. The threshold and the two provincial amounts are read from this form's own
 * fields, so they must be set beforehand.
 */
#include "TaxData_InstalmentCalc.h"
#include "CFormTestValues.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"

TaxData_InstalmentCalc::TaxData_InstalmentCalc() : CTaxData_Form(FROM_FORM, 209)
{
    FT_REGISTER(TAXDATA_INSTALMENTCALC_FIELDS);
    instalmentThreshold = 3000.0;
}

void TaxData_InstalmentCalc::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    instalmentThreshold = 3000.0;
    provincialAmount63855 = 0.0;
    provincialAmount63856 = 0.0;
    calculateFromAmounts(12000.0, 0.0, 6000.0);
}

// Amount of the field declared on a CRA line; 0 when the form has none.
static double amountOnLine(const CTaxData_Form *form, const char *line)
{
    if (!form)
        return 0.0;
    // The kind is tested before the cast, because only an FK_Float field may be read as a
    // CFloatField. The first match wins.
    for (const FieldDecl &d : form->fieldDecls())
        if (const CBaseField *f = form->fieldOf(d); f->kind() == FK_Float && qstrcmp(d.line, line) == 0)
            return static_cast<const CFloatField *>(f)->value();
    return 0.0;
}

void TaxData_InstalmentCalc::Calculate(TaxData_T1New *t1, TaxData_T1KSNew *summary)
{
    // The T1's lines: 42000 net federal tax, 42800 provincial tax, 43700 tax deducted.
    const CTaxData_Form *src = t1 ? static_cast<const CTaxData_Form *>(t1) : static_cast<const CTaxData_Form *>(summary);
    // The T1 takes precedence over the summary; with neither, all three amounts are 0.
    calculateFromAmounts(amountOnLine(src, "42000"), amountOnLine(src, "42800"), amountOnLine(src, "43700"));
}

void TaxData_InstalmentCalc::calculateFromAmounts(double netFederalTax, double provincialTax, double withheld)
{
    netTaxOwing = qMax(0.0, netFederalTax + provincialTax + provincialAmount63855 + provincialAmount63856);
    taxDeducted = qMax(0.0, withheld);
    const double owing = netTaxOwing - taxDeducted;
    // Owing exactly the threshold requires no instalments. The test values owe 12,000 - 6,000 =
    // 6,000, which gives 1,500 a quarter.
    instalmentsRequired = owing > instalmentThreshold ? 1 : 0;
    quarterlyInstalment = instalmentsRequired ? owing / 4.0 : 0.0;
}
