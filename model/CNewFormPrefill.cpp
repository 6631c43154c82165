#include "CNewFormPrefill.h"
#include "CCalcSettings.h"
#include "CClock.h"
#include "CTaxData_RC71.h"
#include "CTaxData_T1153.h"
#include "CTaxData_T1ADJ.h"
#include "FormTypes.h"
#include "TaxData_Sch5.h"
#include "TaxData_Sch6.h"
#include "TaxData_T1013New.h"
#include "TaxData_T1135New.h"
#include "TaxData_T1159.h"
#include "TaxData_T1163New.h"
#include "TaxData_T183New.h"
#include "TaxData_T1New.h"
#include "TaxData_T2042New.h"
#include "TaxData_T2121New.h"
#include "TaxData_T2125_New.h"
#include "TaxData_T776New.h"
#include "TaxData_TL2_New.h"

namespace {
template <class T> T *formOf(IndividualTaxData &p, ENUMTYPE_FORM type)
{
    return dynamic_cast<T *>(p.GetFormData(type, false));
}
} // namespace

void CNewFormPrefill::copyTaxPreparerInfo()
{
    const CCalcSettings c = CCalcSettings::current();
    if (auto *t1 = formOf<TaxData_T1New>(m_p, FORM_T1)) {
        if (!c.BusinessPhone.isEmpty())
            t1->preparerPhone = c.BusinessPhone;
        if (!c.BusinessName.isEmpty())
            t1->preparerName = c.BusinessName;
        if (!c.BusinessAddr.isEmpty())
            t1->preparerAddress = c.BusinessAddr;
        CString cityLine = c.BusinessCity;
        if (!c.BusinessProv.isEmpty())
            cityLine += ", " + c.BusinessProv;
        if (!c.BusinessPostcode.isEmpty())
            cityLine += " " + c.BusinessPostcode;
        if (!cityLine.isEmpty())
            t1->preparerCityLine = cityLine;
        if (!c.BusinessEFileNum.isEmpty())
            t1->preparerNumber = c.BusinessEFileNum;
    }
    if (auto *t1159 = formOf<TaxData_T1159>(m_p, FORM_T1159)) {
        if (!c.BusinessName.isEmpty())
            t1159->preparerName = c.BusinessName;
        if (!c.BusinessPhone.isEmpty())
            t1159->preparerPhone = c.BusinessPhone;
    }
}

void CNewFormPrefill::initNewForm(CTaxData_Form *form)
{
    // The main form gives the names and S.I.N.: the T1, or on a T1159-only
    // return the T1159 (names and its identification number).
    if (!form)
        return;
    auto *t1 = formOf<TaxData_T1New>(m_p, FORM_T1);
    auto *t1159 = m_p.IsT1159Only() ? formOf<TaxData_T1159>(m_p, FORM_T1159) : nullptr;
    if (!t1 && !t1159)
        return;
    CString first, last, sin;
    if (t1159) {
        first = CString(t1159->firstName);
        last = CString(t1159->lastName);
        // Its own S.I.N. when given, else the identification number the
        // rental statements carry.
        sin = CString(t1159->sin).trimmed().isEmpty() ? CString(t1159->identificationNumber) : CString(t1159->sin);
    } else if (t1) {
        first = CString(t1->firstName);
        last = CString(t1->lastName);
        sin = CString(t1->sin);
    }
    const CString owner = first + " " + last;
    const CCalcSettings c = CCalcSettings::current();

    switch (form->getType()) {
    case FORM_T1:
        if (auto *f = dynamic_cast<TaxData_T1New *>(form)) {
            m_p.CopyTaxPreparerInfo();
            f->newReturnInt = 0;
        }
        break;
    case FORM_SCH5:
        if (auto *f = dynamic_cast<TaxData_Sch5 *>(form); f && t1 && t1->CanClaimSpouse())
            f->spouseClaimFlag = 1;
        break;
    case FORM_SCH7:
    case FORM_SCH11:
    case FORM_T1212:
        m_p.ReadDataFromWizards(WIZ_LAST_YEAR);
        break;
    case FORM_T776:
        if (auto *f = dynamic_cast<TaxData_T776New *>(form)) {
            f->ownerName = owner;
            f->sin = sin;
        }
        break;
    case FORM_T1163:
        if (auto *f = dynamic_cast<TaxData_T1163New *>(form)) {
            f->firstName = first;
            f->lastName = last;
            f->sin = sin;
        }
        break;
    case FORM_T2042:
        if (auto *f = dynamic_cast<TaxData_T2042New *>(form)) {
            f->ownerName = owner;
            f->sin = sin;
        }
        break;
    case FORM_T2121:
        if (auto *f = dynamic_cast<TaxData_T2121New *>(form)) {
            f->ownerName = owner;
            f->sin = sin;
        }
        break;
    case FORM_RC71:
        if (auto *f = dynamic_cast<CTaxData_RC71 *>(form)) {
            f->preparerName = c.BusinessName;
            f->discounterCode = c.DiscounterCode;
            f->discounterAddress = c.BusinessAddr + ", " + c.BusinessCity + ", " + c.BusinessProv + ", "
                                   + c.BusinessPostcode;
            f->discounterPhone = c.BusinessPhone;
        }
        break;
    case FORM_TL2:
        if (auto *f = dynamic_cast<TaxData_TL2_New *>(form))
            f->sin = sin;
        break;
    case FORM_T183:
        if (auto *f = dynamic_cast<TaxData_T183New *>(form)) {
            f->preparerName = c.BusinessName;
            if (!c.BusinessEFileNum.isEmpty())
                f->preparerNumber = c.BusinessEFileNum;
            f->preAssessment = c.PreAssessment;
            f->postAssessment = c.PostAssessment;
            f->signDate = QDate();
        }
        break;
    case FORM_T1153:
        if (auto *f = dynamic_cast<CTaxData_T1153 *>(form)) {
            f->name = c.BusinessName;
            f->discounterCode = c.DiscounterCode;
            f->preparerAddress = c.BusinessAddr;
            f->number = c.BusinessEFileNum;
            f->preparerCity = c.BusinessCity;
            f->preparerProvince = c.BusinessProv;
            f->preparerPostalCode = c.BusinessPostcode;
        }
        break;
    case FORM_T1135:
        if (auto *f = dynamic_cast<TaxData_T1135New *>(form)) {
            if (t1) {
                CString given, second;
                t1->GetFirstName(given, second);
                f->firstName = given;
                f->initial = second;
                f->address1 = CString(t1->addressLine1);
                f->address2 = CString(t1->addressLine2);
                f->postalCode = CString(t1->postalCode);
                f->city = CString(t1->city);
            } else {
                f->firstName = first;
            }
            f->lastName = last;
            f->sin = sin;
            f->country = "CAN";
            f->startDate = QDate(2024, 1, 1);
        }
        break;
    case FORM_T1ADJ:
        if (auto *f = dynamic_cast<CTaxData_T1ADJ *>(form); f && m_p.GetCountOfForm(FORM_T1ADJ) == 1)
            f->requestDate = CClock::now().date();
        break;
    case FORM_T1013:
        if (auto *f = dynamic_cast<TaxData_T1013New *>(form)) {
            f->signDate = CClock::today();
            if (t1)
                f->t1Text = CString(t1->telephone);
        }
        break;
    case FORM_SCH6:
        if (auto *f = dynamic_cast<TaxData_Sch6 *>(form))
            f->spouseFlag = t1 && t1->CanClaimSpouse() ? 0 : 1;
        break;
    case FORM_T2125:
    case FORM_T2125_COMMISSION:
        if (auto *f = dynamic_cast<TaxData_T2125_New *>(form)) {
            f->ownerName = owner;
            f->sin = sin;
            if (form->getType() == FORM_T2125_COMMISSION)
                f->kind = 0;
        }
        break;
    default:
        break;
    }
}
