#include "CWizData_MedExp.h"

CWizData_MedExp::CWizData_MedExp() : CTaxData_Form(FROM_WIZARD, 4)
{
}
