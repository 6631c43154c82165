#include "CTaxData_GST370.h"

CTaxData_GST370::CTaxData_GST370() : CTaxData_Form(FROM_FORM, 28)
{
}
