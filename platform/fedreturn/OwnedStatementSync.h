#pragma once
// A statement shared by two spouses (rental, business, farming, fishing,
// partnership): the changed twin's figures are taken over, while the owner's
// name, S.I.N. and share stay this person's.
#include "CTaxData_Form.h"
#include <tuple>

template <class Statement, class... Kept>
bool syncOwnedStatement(Statement &self, CTaxData_Form *changedTwin, Kept Statement::*...alsoKept)
{
    auto *twin = qobject_cast<Statement *>(changedTwin);
    if (!twin || twin == &self)
        return false;
    const auto ownerName = self.ownerName;
    const auto sin = self.sin;
    const auto share = self.ownershipPercent;
    const auto kept = std::make_tuple((self.*alsoKept)...);
    self.copyFieldsFrom(*twin);
    self.ownerName = ownerName;
    self.sin = sin;
    self.ownershipPercent = share;
    std::apply([&](const auto &...v) { ((self.*alsoKept = v), ...); }, kept);
    return true;
}
