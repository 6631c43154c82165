#pragma once
// The preferences the calculation and the new-form pre-fill read: the tax
// preparer's details and the software codes, as the model's context hands
// them over from the application's settings record (none in a process
// without one). No password is among
// them: filing reads it from the settings itself.
#include "CString.h"

struct CCalcSettings
{
    CString BusinessName;
    CString BusinessAddr;
    CString BusinessCity;
    CString BusinessProv;
    CString BusinessPostcode;
    CString BusinessPhone;
    CString BusinessEFileNum; // the test number in test mode
    CString EfileSoftwareCode;
    CString DiscounterCode;
    int PreAssessment = -1;
    int PostAssessment = -1;
    bool OverwriteStatus = false;

    static CCalcSettings current();
};
