#pragma once
#include "CTaxData_Form.h"

// wizard record: medical expenses (type 4).
class CWizData_MedExp : public CTaxData_Form
{
    Q_OBJECT
public:
    CWizData_MedExp();
};
