#include "CTaxData_T1153.h"

CTaxData_T1153::CTaxData_T1153() : CTaxData_Form(FROM_FORM, 97)
{
}
