#pragma once
// The page every form gets from its declared fields: one group per section,
// one row per visible field with its CRA line or box, its label and an editor
// of the field's kind.
#include "BaseTaxPage.h"

class GenericTaxPage : public BaseTaxPage
{
    Q_OBJECT
public:
    explicit GenericTaxPage(CTaxData_Form *form, QWidget *parent = nullptr);

    // True when the form has at least one field a page would show.
    static bool hasVisibleFields(const CTaxData_Form &form);
};
