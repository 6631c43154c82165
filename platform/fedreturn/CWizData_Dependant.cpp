#include "CWizData_Dependant.h"

CWizData_Dependant::CWizData_Dependant() : CTaxData_Form(FROM_WIZARD, 3)
{
}
