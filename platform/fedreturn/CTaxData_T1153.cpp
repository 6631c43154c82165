/*
 * Registers the identification fields and fills them for tests; no figure is computed here.
 */
#include "CTaxData_T1153.h"
#include "CFormTestValues.h"

CTaxData_T1153::CTaxData_T1153() : CTaxData_Form(FROM_FORM, 97)
{
    FT_REGISTER(CTAXDATA_T1153_FIELDS);
}

void CTaxData_T1153::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
}
