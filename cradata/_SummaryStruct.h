/*
 * Plain value storage: most values stay as text, and lists sit in fixed arrays inside the object,
 * each beside its own count. The two repayment lookups read only the first count entries of their
 * array and convert the amount text to a number on each call.
 */
#pragma once
// The "Summary" block of a person's Auto-fill download.
#include "StructFHSAPlan.h"
#include "StructRRSPHistory.h"
#include "StructYearAmount.h"
#include <string>

struct _SummaryStruct
{
    static constexpr int kMaxUnfiledYears = 100;
    static constexpr int kMaxRRSPHistory = 100;
    // Sizes both repayment arrays, so either repayment count may run from 0 to 10. The lookups
    // rely on the count alone, so whoever fills an array must keep the two in step.
    static constexpr int kMaxRequiredRepayments = 10;

    std::string disabilityCode;
    std::string postalCode;
    std::string instalment;
    std::string trainingCreditLimit;
    std::string eiElection;
    int unfiledYearCount = 0;
    std::string unfiledYears[kMaxUnfiledYears];
    int rrspHistoryCount = 0;
    StructRRSPHistory rrspHistory[kMaxRRSPHistory];
    StructFHSAPlan fhsa;
    StructYearAmount hbpRequiredRepayments[kMaxRequiredRepayments];
    int hbpRequiredRepaymentCount = 0;
    std::string hbpRepayableBalance;
    std::string hbpRequiredRepaymentRemaining;
    std::string hbpRepaymentToDate;
    std::string hbpUpdateDate;
    StructYearAmount llpRequiredRepayments[kMaxRequiredRepayments];
    int llpRequiredRepaymentCount = 0;
    std::string llpRepayableBalance;
    std::string llpRequiredRepaymentRemaining;
    std::string llpRepaymentToDate;
    std::string llpUpdateDate;
    std::string rrspUpdateDate;
    std::string rrspDeductionLimit;
    std::string rrspUnusedContributions;
    bool uncashedCheque = false;
    bool gstHstReturnOutstanding = false;
    bool manageOnlineMail = false;
    bool returnedMail = false;
    bool foreignPropertyDeclared = false;
    std::string electronicCorrespondence;

    // The amount of the first required repayment whose year text equals year
    // exactly, as a number; 0 when none does.
    double getHBPRequiredRepaymentForYear(const std::string &year) const;
    double getLLPRequiredRepaymentForYear(const std::string &year) const;
};
