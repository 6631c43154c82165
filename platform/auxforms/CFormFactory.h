#pragma once
// Turns a type number into a new, empty form, slip or note object of the form
// library. The caller owns the result; null where the library has no class
// (a provincial form is then asked of the jurisdiction plug-ins).
#include "CTaxData_Form.h"

class CFormFactory
{
public:
    static CTaxData_Form *AllocFedFormData(ENUMTYPE_FORM type);
    static CTaxData_Form *AllocSlipData(ENUMTYPE_SLIP type);
    static CTaxData_Form *AllocNoteData();
    // Wizard records 1..5 (6 belongs to the jurisdiction plug-ins).
    static CTaxData_Form *AllocWizardData(ENUMTYPE_TAXWIZARD type);
};
