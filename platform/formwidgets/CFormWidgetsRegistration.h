#pragma once
// Fills the registration points of the form core when this library is
// loaded: the generic form page as every form's default page maker and the
// real message boxes behind CMessageHook. One instance lives in the library.
#include <list>

class BaseTaxPage;
class CTaxData_Form;
class Form_Return;

class CFormWidgetsRegistration
{
public:
    CFormWidgetsRegistration();
    ~CFormWidgetsRegistration();

    // The default page maker: one generic page when a field is shown.
    static void makeGenericPage(CTaxData_Form &form, std::list<BaseTaxPage *> &pages, Form_Return *ret);
};
