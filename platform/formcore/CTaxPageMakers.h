#pragma once
// Where a form object gets its pages from. The form objects know pages only
// by name; the widget library registers the makers when it is loaded (the
// generic page as the default), so a process without widgets makes none.
#include <list>

class BaseTaxPage;
class CTaxData_Form;
class Form_Return;

class CTaxPageMakers
{
public:
    using Maker = void (*)(CTaxData_Form &form, std::list<BaseTaxPage *> &pages, Form_Return *ret);

    // The maker for every form type without one of its own; nullptr for none.
    static void setDefaultMaker(Maker maker);
    // The maker of one form type (CTaxData_Form::getType()); nullptr removes it.
    static void setMaker(int formType, Maker maker);

    // Appends the pages of form to pages; none when no maker is registered.
    static void makePages(CTaxData_Form &form, std::list<BaseTaxPage *> &pages, Form_Return *ret);
};
