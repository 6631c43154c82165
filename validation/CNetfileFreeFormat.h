#pragma once
// The free-format part of a person's electronic return: every form's own
// fields, the fields derived across forms, and the sections of selected
// financial data of the business, property and residence forms. The T1
// return XML appends what it writes to its document; the barcode runs the
// same field writer with the barcode purpose and reads the field map.
#include "NetfileGenObjParamStru.h"

class IndividualTaxData;

class CNetfileFreeFormat
{
public:
    // Writes every free-format field of the person into the block: first
    // each form's own fields (CNetfileGenObj), then the derived ones. Leaves
    // the T1's free-format status at -1.
    static void WriteNetfileFreeFormatData(IndividualTaxData &person, unsigned char mode,
                                           NetfileGenObjParamStru &param);

    // The sections of the business and property statements, kind by kind
    // (commission T2125, T2125, T776, T2121, T2042, T1163, T777, TL2), each
    // form in list order, preceded by t1:SelectedFinancialDataRecordCount
    // (two digits) holding the number of sections that follow. A statement
    // that writes no field gives no section; with no section nothing at all
    // is written. Returns the number of sections written.
    static int writeSfdExceptT2091(IndividualTaxData &person, unsigned char mode, NetfileGenObjParamStru &param);
    // One section for each principal-residence designation (T2091, both
    // types), in list order; no record count. Returns the number of sections.
    static int writeSfdT2091(IndividualTaxData &person, unsigned char mode, NetfileGenObjParamStru &param);

    // True when one of the first n codes is a key of the map.
    static bool CheckIfEntryInMap(const NetfileFieldMap &map, const int *codes, int n);

    // The person's kinds of self-employment and property income, from the
    // statements in the return.
    static bool HaveRentalIncome(const IndividualTaxData &person);
    static bool HaveBusinessIncome(const IndividualTaxData &person);
    static bool HaveProfessionalIncome(const IndividualTaxData &person);
    static bool HaveCommissionIncome(const IndividualTaxData &person);
    static bool HaveFarmIncome(const IndividualTaxData &person);
    static bool HaveFishIncome(const IndividualTaxData &person);
};
