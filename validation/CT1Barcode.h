#pragma once
// The T1 part of a paper return's 2-D barcode: the fixed T1 header, then the
// return's free-format fields as text, then "-EOD".
#include "CString.h"
#include "NetfileGenObjParamStru.h"
#include <functional>

class CMemoryBlock;
class IndividualTaxData;
class T1ReturnBarcodeFixedData;

class CT1Barcode
{
public:
    // Appends the T1 part; false, with nothing appended, when the person has
    // no T1. softwareCode is the setting NetfileSoftwareCode. Removes the
    // blanks from the T1's spouse S.I.N. when the return has spouse data.
    static bool GenerateT1Barcode(IndividualTaxData &person, CMemoryBlock &out, const QString &softwareCode);
    // Fills the header from the person's T1 (which must exist).
    static void FillT1BarcodeFixedData(IndividualTaxData &person, T1ReturnBarcodeFixedData &header);
    // The map's fields in ascending line-code order, joined by "-": the code
    // followed by the value; an amount as whole dollars (type 1) or cents
    // rounded to the nearest cent (type 2), a negative one after "&" without
    // its sign; a number in decimal; a text as it is.
    static void ConvertFreeDataMapToMemoryBlock(const NetfileFieldMap &map, CMemoryBlock &out);
    // Runs write with a barcode parameter set (fields entered in a map only),
    // then appends the map's fields as text and "-EOD".
    static void AppendFreeData(CMemoryBlock &out, const std::function<void(NetfileGenObjParamStru &)> &write);
    // The number of selected-financial-data parts the barcode carries: 0 for
    // a bankrupt person or one without a T1; otherwise one per statement with
    // financial data except T1163 and T1273, a T5013 its own number, less the
    // T777S forms, never below 0.
    static int GetCountOfBarcodeSFDForms(IndividualTaxData &person);
    // The barcode is never offered in this edition.
    static bool IsGeneralBarcodeEligible() { return false; }
};
