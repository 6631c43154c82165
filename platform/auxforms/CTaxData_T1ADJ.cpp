#include "CTaxData_T1ADJ.h"

CTaxData_T1ADJ::CTaxData_T1ADJ() : CTaxData_Form(FROM_FORM, 116)
{
}
