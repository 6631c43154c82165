/*
 * Connects this library's widgets to the form core through one static object: its constructor
 * installs the default page maker and the message presenter, and its destructor takes them out
 * again.
 */
#include "CFormWidgetsRegistration.h"
#include "CMessageHook.h"
#include "CTaxPageMakers.h"
#include "CWidgetMessagePresenter.h"
#include "GenericTaxPage.h"

namespace {
CWidgetMessagePresenter s_presenter;
// Defined after s_presenter, so it is built later and destroyed first: the presenter exists for as
// long as it is registered.
const CFormWidgetsRegistration s_registration;
}

CFormWidgetsRegistration::CFormWidgetsRegistration()
{
    CTaxPageMakers::setDefaultMaker(&CFormWidgetsRegistration::makeGenericPage);
    CMessageHook::setPresenter(&s_presenter);
}

CFormWidgetsRegistration::~CFormWidgetsRegistration()
{
    // A presenter installed by someone else in the meantime is left in place.
    if (CMessageHook::presenter() == &s_presenter)
        CMessageHook::setPresenter(nullptr);
    CTaxPageMakers::setDefaultMaker(nullptr);
}

void CFormWidgetsRegistration::makeGenericPage(CTaxData_Form &form, std::list<BaseTaxPage *> &pages,
                                               Form_Return *)
{
    if (GenericTaxPage::hasVisibleFields(form))
        pages.push_back(new GenericTaxPage(&form));
}
