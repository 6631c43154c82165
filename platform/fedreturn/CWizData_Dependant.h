#pragma once
#include "CTaxData_Form.h"

// wizard record: dependants (type 3).
class CWizData_Dependant : public CTaxData_Form
{
    Q_OBJECT
public:
    CWizData_Dependant();
};
