#pragma once
// What the return model reads of the application around it: the edition value
// and the preferences of the calculation. The application fills it at
// start-up; a process without one (tests, tools) fills it itself or keeps the
// defaults (this edition, empty preferences).
#include "CCalcSettings.h"
#include <functional>

class CModelContext
{
public:
    // Edition value: 2 the NETFILE edition (this one), 1 the EFILE edition.
    static unsigned char appPurpose();
    static void setAppPurpose(unsigned char purpose);

    // The preferences as they are now: the source is asked at every call, so
    // a change of the preferences reaches the next calculation. No source:
    // empty preferences.
    using SettingsSource = std::function<CCalcSettings()>;
    static void setSettingsSource(SettingsSource source);
    static CCalcSettings calcSettings();
};
