#pragma once
#include <string>

// A refund applied to a debt owed to a government program, with the
// program's telephone number from the set-off code table.
struct StructRefundSetoff
{
    std::string programCode;
    std::string programId;
    std::string amount;
    std::string telephone; // UTF-8; empty when the code is not in the table
};
