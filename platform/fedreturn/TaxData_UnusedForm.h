#pragma once
#include "CTaxData_Form.h"

// Placeholder of a retired form number (types 2, 5, 151, 166, 198): holds nothing.
class TaxData_UnusedForm : public CTaxData_Form
{
    Q_OBJECT
public:
    explicit TaxData_UnusedForm(qint16 type = 2);

    void FillTestValues() override;

};
