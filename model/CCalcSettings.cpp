/*
 * Fetches the preferences from the model's context afresh on each call.
 */
#include "CCalcSettings.h"
#include "CModelContext.h"

CCalcSettings CCalcSettings::current()
{
    return CModelContext::calcSettings();
}
