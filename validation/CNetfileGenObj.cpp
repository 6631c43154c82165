#include "CNetfileGenObj.h"
#include "CTaxData_Form.h"
#include "FormPredicates.h"
#include "FormTypes.h"
#include "NetfileGenObjParamStru.h"
#include "TaxDataItems.h"

bool CNetfileGenObj::doWork(STRUCT_FORMDATA_ITEM_2004 *item, void *context)
{
    ++m_iCount;
    auto *param = static_cast<NetfileGenObjParamStru *>(context);
    if (!item || !item->pForm || !param)
        return true;
    // The self-employment summaries and the statements with financial data
    // travel in their own sections, not as free-format fields.
    const ENUMTYPE_FORM type = item->type;
    const bool ownSection = type == FORM_SELFEMP_19 || type == FORM_SELFEMP_22 || type == FORM_SELFEMP_33
                            || type == FORM_T1273 || IsSFDForm(type);
    if (!ownSection)
        item->pForm->WriteNetfileRecords(param->mode, *param);
    if (type == FORM_T2209)
        ++param->formCounter;
    return true;
}
