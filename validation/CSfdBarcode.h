#pragma once
// The selected-financial-data parts of a paper return's barcode for the
// statements that are not a business's: the employment expenses (T777),
// the tradesperson's and transport employee's expenses (TL2) and the
// principal-residence designations (T2091). Each part is the SFD header,
// the statement's own fields as free-data text, then "-EOD".
class CMemoryBlock;
class CTaxData_Form;
class IndividualTaxData;
class SFDBarcodeFixedData;
class TaxData_T2091;
class TaxData_T777New;
class TaxData_TL2_New;

class CSfdBarcode
{
public:
    // Fields 4 to 33 of a statement without a business: the taxpayer's
    // S.I.N. in field 7, zeros, blanks and "0" elsewhere; fields 18 to 21
    // keep their defaults.
    static void setDefaultFixDataForNonBusiSFD01(IndividualTaxData &person, SFDBarcodeFixedData &header);

    // sequence is the part's number in the barcode ("%02d" in field 2).
    static void GenerateT777Barcode(IndividualTaxData &person, TaxData_T777New &form, CMemoryBlock &out,
                                    int sequence);
    static void GenerateTL2Barcode(IndividualTaxData &person, TaxData_TL2_New &form, CMemoryBlock &out,
                                   int sequence);
    // Code "12" for the second designation form (type 160), else "11".
    static void GenerateT2091Barcode(IndividualTaxData &person, TaxData_T2091 &form, CMemoryBlock &out,
                                     int sequence);

private:
    static void generateNonBusiness(IndividualTaxData &person, CTaxData_Form &form, const char *code,
                                    CMemoryBlock &out, int sequence);
};
