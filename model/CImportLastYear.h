#pragma once
// Turns last year's return, as read from its file, into the start of this
// year's: each form converts itself, forms with no place this year go, last
// year's summary is kept for comparison, slips and notes go or stay by the
// options, and a single return can become a coupled one.
#include "STRUCT_IMPORT_LASTYEAR_PARAM.h"

class CFamilyTaxData;
class IndividualTaxData;

class CImportLastYear
{
public:
    static void importFamily(CFamilyTaxData &family, const STRUCT_IMPORT_LASTYEAR_PARAM *param);
    static void importPerson(IndividualTaxData &person, const STRUCT_IMPORT_LASTYEAR_PARAM *param);
    // Forms removed by the import whatever their own conversion answers.
    static bool isRemovedType(int type);
    // The moving-expense carry-forward is taken only from 0.009 up to, but
    // not including, 20000 less 0.009.
    static bool isMovingAmountCarried(double amount);
};
