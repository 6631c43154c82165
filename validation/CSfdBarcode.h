#pragma once
// The selected-financial-data parts of a paper return's barcode: one per
// business or property statement (rental T776, farming T2042, fishing T2121,
// business or professional T2125, the sections of a partnership's T5013) and
// one per statement without a business (the employment expenses T777, the
// tradesperson's and transport employee's expenses TL2, the
// principal-residence designations T2091). Each part is the SFD header, the
// statement's own fields as free-data text, then "-EOD".
#include <QString>

class CMemoryBlock;
class CTaxData_Form;
class CTaxData_T5013;
class IndividualTaxData;
class MyDataStream;
class SFDBarcodeFixedData;
class TaxData_T2042New;
class TaxData_T2091;
class TaxData_T2121New;
class TaxData_T2125_New;
class TaxData_T776New;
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

    // The business statements. Fields 4 to 33 come from the form: its
    // industry code, the owner's S.I.N., name, address and postal code, the
    // fiscal period, the partnership's identification, the owner's
    // percentage ("0000" above 99.99), the tax shelter number, the last-year
    // answer, the business number and three partners (a share of zeros
    // above 99.0).
    // Code "01"; the industry code as it is, not zero-filled.
    static void GenerateT776Barcode(IndividualTaxData &person, TaxData_T776New &form, CMemoryBlock &out,
                                    int sequence);
    // Code "05"; field 5 "1" when the form's indicator is set, else "2".
    static void GenerateT2042Barcode(IndividualTaxData &person, TaxData_T2042New &form, CMemoryBlock &out,
                                     int sequence);
    // Code "04"; field 5 from the form's indicator; no address or postal code.
    static void GenerateT2121Barcode(IndividualTaxData &person, TaxData_T2121New &form, CMemoryBlock &out,
                                     int sequence);
    // formType 131 (commissions) gives code "02"; otherwise "03" for a
    // professional activity and "02" for a business. Fields 18 to 21: the
    // number of websites, the first two web addresses and the percentage of
    // income earned on the Internet.
    static void GenerateT2125Barcode(int formType, IndividualTaxData &person, TaxData_T2125_New &form,
                                     CMemoryBlock &out, int sequence);
    // One part per section that makes one (any kind but none and fishing),
    // each in a block of its own stored in archive with
    // CMemoryBlock::WriteToT1BarcodeArchive. The running counter is raised
    // by 1 before each part and gives its sequence number. The code follows
    // the section's kind (rental "01", business "03", professional and
    // commission "02", farming "05", other "04"), field 5 its indicator.
    // The number of parts stored; it stops at the first block the archive
    // cannot take.
    static int GenerateT5013Barcode(IndividualTaxData &person, CTaxData_T5013 &form, MyDataStream &archive,
                                    int &counter);

    // "%04d" of a percentage times 100, "0000" above 99.99 (field 14).
    static QString percentField(double percent);
    // "%06d" of a partner's share times 10000, zeros above 99.0.
    static QString partnerShareField(double share);

private:
    static void generateNonBusiness(IndividualTaxData &person, CTaxData_Form &form, const char *code,
                                    CMemoryBlock &out, int sequence);
};
