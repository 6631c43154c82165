#pragma once
// The "Client" block of a person's Auto-fill download. It is kept with the
// record; neither the report nor the auto-fill uses it.
#include "StructReassessment.h"
#include "StructRefundSetoff.h"
#include <string>

struct StructClientInfo
{
    static constexpr int kMaxSetoffs = 40;
    static constexpr int kMaxReassessments = 20;
    static constexpr int kMaxYears = 20;

    bool nonResidentSourceDeduction = false;
    bool bankrupt = false;
    bool canadaWorkersBenefit = false;
    bool refundExamination = false;
    bool onlineServiceRegistration = false;
    bool currentYearReturn = false;
    bool cebDebtOwing = false;
    std::string onlineServiceRegistrationCode;
    std::string emigrationDate;
    std::string immigrationDate;
    std::string disabilityCode;
    std::string refundSetoffCode;
    int setoffCount = 0;
    StructRefundSetoff setoffs[kMaxSetoffs];
    int reassessmentCount = 0;
    StructReassessment reassessments[kMaxReassessments];
    bool reassessmentInProgress = false;
    int reassessmentYearCount = 0;
    std::string reassessmentYears[kMaxYears];
    int unfiledYearCount = 0;
    std::string unfiledYears[kMaxYears];
};
