#include "PersonalAmt.h"

PersonalAmt::PersonalAmt(double amt, double lim) : amount(amt), limit(lim) {}
