#include "CCalcSettings.h"
#include "shell/AppServices.h"
#include "shell/CT1AppConfig.h"

CCalcSettings CCalcSettings::current()
{
    CCalcSettings s;
    const CT1AppConfig *c = AppServices::config();
    if (!c)
        return s;
    s.BusinessName = c->BusinessName;
    s.BusinessAddr = c->BusinessAddr;
    s.BusinessCity = c->BusinessCity;
    s.BusinessProv = c->BusinessProv;
    s.BusinessPostcode = c->BusinessPostcode;
    s.BusinessPhone = c->BusinessPhone;
    s.BusinessEFileNum = c->BusinessEFileNum;
    s.EfileSoftwareCode = c->EfileSoftwareCode;
    s.DiscounterCode = c->DiscounterCode;
    s.PreAssessment = c->PreAssessment;
    s.PostAssessment = c->PostAssessment;
    s.OverwriteStatus = c->OverwriteStatus;
    return s;
}
