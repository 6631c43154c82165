#pragma once
// The outcome of reading a token or poll reply of the data-delivery service.
#include "CString.h"
#include <string>

struct StructTDDSoapResult
{
    CString ReturnCode;
    std::string token;
    CString message;
};
