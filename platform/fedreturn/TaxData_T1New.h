/*
 * Holds one person's 2024 T1 return as a form object: a macro table names each field with its
 * type, line code, label and flags, and the class expands that table into its data members. The
 * calculation methods work on those members, so one step passes its result to the next through the
 * fields more than through return values. Data runs in the order of the paper return: total
 * income, net income, taxable income, credits, federal tax, then the refund or balance owing. A
 * step run before the one it depends on works with old figures. The status methods (age, spouse,
 * death, bankruptcy, residence) turn raw answers into the yes/no facts that the claims and
 * prorations rest on.
 */
#pragma once
#include "CTaxData_Form.h"
#include "FieldTable.h"
#include "STRUCT_TAX_STAIRS_JURISDICTION.h"
#include <list>

// The T1 return's fields. Role name = member name; lines are the CRA lines of
// the 2024 T1. Marital status: 0 married, 1 common-law, 2 widowed, 3 divorced,
// 4 separated, 5 single, -1 not given (below 2 means a spouse).
#define TAXDATA_T1NEW_FIELDS(FIELD, SECTION) \
    SECTION("Identification") \
    FIELD(Str, sin, "", "Social insurance number", FD_None) \
    FIELD(Str, firstName, "", "First name", FD_None) \
    FIELD(Str, lastName, "", "Last name", FD_None) \
    FIELD(Date, dateOfBirth, "", "Date of birth", FD_None) \
    FIELD(Int, maritalStatus, "", "Marital status on December 31, 2024", FD_Choice(FC_Marital)) \
    FIELD(Int, maritalChange, "", "Marital status changed in 2024", FD_Choice(FC_Check)) \
    FIELD(Date, maritalChangeDate, "", "Date of the change in marital status", FD_None) \
    FIELD(Str, emailLine1, "", "Contact e-mail address", FD_None) \
    FIELD(Str, email, "", "E-mail address", FD_None) \
    FIELD(Str, telephone, "", "Telephone number", FD_None) \
    FIELD(Int, language, "", "Correspondence language", FD_Choice(FC_Language)) \
    SECTION("Residence") \
    FIELD(Str, jurisdictionName, "", "Jurisdiction", FD_Calculated) \
    FIELD(Int, provinceOfResidence, "", "Province or territory of residence on December 31, 2024", FD_Choice(FC_Jurisdiction)) \
    FIELD(Int, currentProvince, "", "Province or territory where you currently reside", FD_Choice(FC_Jurisdiction)) \
    FIELD(Date, provinceMoveDate, "", "Date you moved to the province", FD_None) \
    FIELD(Int, selfEmploymentProvince, "", "Province of self-employment", FD_Choice(FC_Jurisdiction)) \
    FIELD(Date, entryDate, "", "Date of entry into Canada", FD_None) \
    FIELD(Date, departureDate, "", "Date of departure from Canada", FD_None) \
    FIELD(Int, factualResident, "", "Factual resident", FD_Calculated) \
    FIELD(Amt, incomeTaxableInProvince, "", "Part of taxable income earned in a province", FD_Hidden) \
    FIELD(Amt, worldNetIncome, "", "World net income (Schedule A)", FD_Calculated) \
    SECTION("Deceased and bankrupt persons") \
    FIELD(Date, deathDate, "", "Date of death", FD_None) \
    FIELD(Int, taxBeneficiaryElection, "", "Election to tax a beneficiary", FD_None) \
    FIELD(Amt, beneficiaryAmount, "52080", "Amount taxed in the beneficiary's hands", FD_None) \
    FIELD(Date, bankruptDate, "", "Date of bankruptcy", FD_None) \
    FIELD(Int, postBankruptReturn, "", "Return for the period after the bankruptcy", FD_None) \
    FIELD(Amt, postBankruptNetIncome, "", "Net income after the bankruptcy", FD_Signed) \
    FIELD(Amt, postBankruptAdjustedNetIncome, "", "Adjusted net income after the bankruptcy", FD_Signed) \
    FIELD(Amt, provPostBankruptAmount, "", "Provincial amount after the bankruptcy", FD_None) \
    FIELD(Int, revokedFiscalPeriod, "", "Revoked non-calendar fiscal period", FD_None) \
    SECTION("Mailing address") \
    FIELD(Str, careOf, "", "Care of", FD_None) \
    FIELD(Str, addressLine1, "", "Mailing address: apt. no. - street no. street name", FD_None) \
    FIELD(Str, addressLine2, "", "Mailing address: second line", FD_None) \
    FIELD(Str, ruralRoute, "", "PO box, RR", FD_None) \
    FIELD(Str, city, "", "City", FD_None) \
    FIELD(Int, mailingProvince, "", "Province or territory", FD_Choice(FC_Province)) \
    FIELD(Str, postalCode, "", "Postal code", FD_None) \
    FIELD(Int, foreignAddress, "", "Foreign mailing address", FD_Choice(FC_Check)) \
    FIELD(Str, country, "", "Country", FD_None) \
    FIELD(Str, state, "", "State", FD_None) \
    FIELD(Str, zipCode, "", "ZIP code", FD_None) \
    FIELD(Int, homeAddressSame, "", "Home address same as mailing address", FD_Choice(FC_Check)) \
    SECTION("Questions") \
    FIELD(Int, citizenshipAnswer, "", "Are you a Canadian citizen?", FD_Choice(FC_YesNo)) \
    FIELD(Int, electionsAnswer, "", "Authorize Elections Canada", FD_Choice(FC_YesNo)) \
    FIELD(Int, organDonorAnswer, "", "Organ and tissue donor registry", FD_Choice(FC_YesNo)) \
    FIELD(Int, foreignPropertyAnswer, "", "Owned or held foreign property costing more than CAN$100,000", FD_Choice(FC_YesIsZero)) \
    FIELD(Int, returningFiler, "", "Filed a return before", FD_Choice(FC_YesNo)) \
    FIELD(Int, surnameChange, "", "Surname changed", FD_Choice(FC_Check)) \
    FIELD(Str, netfileAccessCode, "", "Access code", FD_None) \
    FIELD(Int, question4Answer, "", "Name, address, phone or direct deposit changed", FD_Choice(FC_YesNo)) \
    FIELD(Int, labradorInuitAnswer, "", "Resident of Labrador Inuit lands", FD_Choice(FC_YesNo)) \
    FIELD(Int, tlichoAnswer, "", "Tlicho citizen", FD_Choice(FC_YesNo)) \
    FIELD(Int, delineAnswer, "", "Deline citizen", FD_Choice(FC_YesNo)) \
    FIELD(Int, firstNationChoice, "", "First Nation", FD_None) \
    FIELD(Int, yukonSettlementAnswer, "", "Resided on Yukon First Nation settlement land", FD_Choice(FC_YesNo)) \
    FIELD(Str, yukonFirstNationNumber, "", "Yukon First Nation settlement number", FD_None) \
    FIELD(Int, firstNationIdAnswer, "", "First Nation identification", FD_None) \
    FIELD(Int, ruralSupplement, "", "Rural supplement", FD_None) \
    FIELD(Int, caiSpouseAnswer, "", "Climate action incentive: spouse answer", FD_None) \
    FIELD(Int, caiResidenceAnswer, "", "Climate action incentive: residence answer", FD_None) \
    FIELD(Int, position45Indicator, "", "Position 45 indicator", FD_None) \
    FIELD(Int, disabilityClaim, "", "Claiming the disability amount", FD_Choice(FC_Check)) \
    SECTION("Preparer and banking") \
    FIELD(Int, preparerFlag, "", "Tax preparer data entered", FD_None) \
    FIELD(Str, preparerName, "", "Preparer name", FD_None) \
    FIELD(Str, preparerPhone, "", "Preparer telephone", FD_None) \
    FIELD(Str, preparerAddress, "", "Preparer address", FD_None) \
    FIELD(Str, preparerCityLine, "", "Preparer city, province and postal code", FD_None) \
    FIELD(Str, preparerNumber, "", "Preparer number", FD_None) \
    FIELD(Str, bankBranch, "", "Branch number", FD_Calculated) \
    FIELD(Str, bankInstitution, "", "Institution number", FD_Calculated) \
    FIELD(Str, bankAccount, "", "Account number", FD_Calculated) \
    SECTION("Filing") \
    FIELD(Int, amendedFlag, "", "Amended return (re-file)", FD_Choice(FC_Check)) \
    FIELD(Int, multiYearIndicator, "", "Multiple tax years", FD_None) \
    FIELD(Int, filingStatus, "", "Filing status", FD_Hidden) \
    FIELD(Str, filingTime, "", "Filing time", FD_Hidden) \
    FIELD(Str, confirmationNumber, "", "Confirmation number", FD_Hidden) \
    FIELD(Str, filingMessage, "", "Filing message", FD_Hidden) \
    FIELD(Int, autofillIndicator, "", "Auto-fill my return used", FD_Hidden) \
    FIELD(Date, autofillDate, "", "Auto-fill request date", FD_Hidden) \
    FIELD(Int, overwriteFlag, "", "Overwrite status", FD_Hidden) \
    FIELD(Int, field49000Indicator, "49000", "Electronic return indicator", FD_Hidden) \
    FIELD(Int, secondStatus, "", "Status value", FD_Hidden) \
    FIELD(Int, freeFormatStatus, "", "Free-format status", FD_Hidden) \
    FIELD(Int, newReturnInt, "", "New return marker", FD_Hidden) \
    FIELD(Int, spouseDefaultInt, "", "Spouse default answer", FD_Hidden) \
    FIELD(Str, stepOneText, "", "Working text", FD_Hidden) \
    FIELD(Str, partnershipDescription, "", "Partnership income description", FD_Calculated) \
    SECTION("Spouse or common-law partner") \
    FIELD(Str, spouseFirstName, "", "Spouse's first name", FD_None) \
    FIELD(Str, spouseLastName, "", "Spouse's last name", FD_None) \
    FIELD(Str, spouseSin, "", "Spouse's social insurance number", FD_None) \
    FIELD(Date, spouseDateOfBirth, "", "Spouse's date of birth", FD_None) \
    FIELD(Date, spouseEntryDate, "", "Spouse's date of entry into Canada", FD_None) \
    FIELD(Amt, spouseNetIncome, "", "Spouse's net income (line 23600)", FD_Signed) \
    FIELD(Amt, spouseAdjustedNetIncome, "", "Spouse's adjusted net income", FD_Signed) \
    FIELD(Amt, spouseSplitIncome, "", "Spouse's split income", FD_None) \
    FIELD(Amt, spouseSplitIncome2, "", "Spouse's second split-income figure", FD_None) \
    FIELD(Amt, spouseTaxableIncome, "", "Spouse's taxable income (line 26000)", FD_None) \
    FIELD(Amt, spouseForeclosure, "", "Spouse's foreclosure figure", FD_None) \
    FIELD(Amt, spouseTotal, "", "Spouse's net income plus split income", FD_Calculated) \
    FIELD(Amt, spouseTaxEquivalent, "", "Spouse's tax equivalent", FD_Calculated) \
    FIELD(Amt, spouseBenefitIncome, "", "Spouse's UCCB income", FD_None) \
    FIELD(Amt, spouseRdspIncome, "", "Spouse's RDSP income", FD_None) \
    FIELD(Amt, spouseAddedBack, "", "Spouse's UCCB repayment added back", FD_None) \
    FIELD(Amt, spouseOtherDeductions, "", "Spouse's other deductions added back", FD_None) \
    FIELD(Int, spouseHasSelfEmployment, "", "Spouse has self-employment income", FD_None) \
    FIELD(Int, spouseSelfEmployed, "", "Spouse self-employed", FD_None) \
    FIELD(Amt, spouseWorkingIncome, "", "Spouse's working income", FD_None) \
    FIELD(Amt, spouseUccb, "", "Spouse's UCCB", FD_None) \
    FIELD(Amt, spouseUccbRepayment, "", "Spouse's UCCB repayment", FD_None) \
    FIELD(Amt, spouseNetIncomeOwnEntry, "", "Spouse's net income as entered", FD_Signed) \
    FIELD(Int, spouseAgeAmountOwnEntry, "", "Spouse's age amount entered by hand", FD_None) \
    FIELD(Amt, spousalPlanIncome, "", "Spousal plan income (T2205)", FD_Calculated) \
    FIELD(Amt, rrifAsPension, "", "RRIF income counted as pension", FD_Calculated) \
    FIELD(Amt, rrifAsOther, "", "RRIF income counted as other income", FD_Calculated) \
    SECTION("Total income") \
    FIELD(Amt, employmentIncome, "10100", "Employment income", FD_None) \
    FIELD(Amt, exemptVolunteerIncome, "10105", "Tax-exempt emergency volunteer income", FD_None) \
    FIELD(Amt, commissions, "10120", "Commissions included on line 10100", FD_None) \
    FIELD(Amt, wageLossReplacement, "10130", "Wage-loss replacement contributions", FD_None) \
    FIELD(Amt, t4Box30, "", "Housing, board and lodging (T4 box 30)", FD_None) \
    FIELD(Amt, otherEmploymentIncome, "10400", "Other employment income", FD_None) \
    FIELD(Amt, oasPension, "11300", "Old age security pension", FD_None) \
    FIELD(Amt, cppBenefits, "11400", "CPP or QPP benefits", FD_None) \
    FIELD(Amt, disabilityBenefits, "11410", "Disability benefits included on line 11400", FD_None) \
    FIELD(Amt, otherPensions, "11500", "Other pensions and superannuation", FD_None) \
    FIELD(Amt, splitPensionIncome, "11600", "Elected split-pension amount", FD_None) \
    FIELD(Amt, uccbIncome, "11700", "Universal child care benefit", FD_None) \
    FIELD(Amt, eiBenefits, "11900", "Employment insurance and other benefits", FD_None) \
    FIELD(Amt, taxableDividends, "12000", "Taxable amount of dividends", FD_None) \
    FIELD(Amt, eligibleDividends, "", "Taxable amount of eligible dividends", FD_None) \
    FIELD(Amt, otherDividends, "12010", "Taxable amount of dividends other than eligible dividends", FD_Calculated | FD_NotStored) \
    FIELD(Amt, interestIncome, "12100", "Interest and other investment income", FD_None) \
    FIELD(Amt, netPartnershipIncome, "12200", "Net partnership income: limited partners only", FD_Signed) \
    FIELD(Amt, rdspIncome, "12500", "Registered disability savings plan income", FD_None) \
    FIELD(Amt, grossRental, "12599", "Gross rental income", FD_None) \
    FIELD(Amt, netRental, "12600", "Net rental income", FD_Signed) \
    FIELD(Amt, taxableCapitalGains, "12700", "Taxable capital gains", FD_None) \
    FIELD(Amt, supportReceived, "12800", "Support payments received", FD_None) \
    FIELD(Amt, rrspIncome, "12900", "RRSP income", FD_None) \
    FIELD(Amt, fhsaIncome, "12905", "FHSA income", FD_None) \
    FIELD(Amt, fhsaIncome2, "12906", "Income from an FHSA for a deceased holder", FD_None) \
    FIELD(Amt, otherIncome, "13000", "Other income", FD_None) \
    FIELD(Amt, scholarshipIncome, "13010", "Taxable scholarships, fellowships, bursaries", FD_None) \
    FIELD(Amt, grossBusiness, "13499", "Gross business income", FD_None) \
    FIELD(Amt, netBusiness, "13500", "Net business income", FD_Signed) \
    FIELD(Amt, grossProfessional, "13699", "Gross professional income", FD_None) \
    FIELD(Amt, netProfessional, "13700", "Net professional income", FD_Signed) \
    FIELD(Amt, grossCommission, "13899", "Gross commission income", FD_None) \
    FIELD(Amt, netCommission, "13900", "Net commission income", FD_Signed) \
    FIELD(Amt, grossFarming, "14099", "Gross farming income", FD_None) \
    FIELD(Amt, netFarming, "14100", "Net farming income", FD_Signed) \
    FIELD(Amt, grossFishing, "14299", "Gross fishing income", FD_None) \
    FIELD(Amt, netFishing, "14300", "Net fishing income", FD_Signed) \
    FIELD(Int, restrictedFarmLoss, "", "Restricted farm loss", FD_None) \
    FIELD(Amt, workersCompensation, "14400", "Workers' compensation benefits", FD_None) \
    FIELD(Amt, socialAssistance, "14500", "Social assistance payments", FD_None) \
    FIELD(Amt, netFederalSupplements, "14600", "Net federal supplements paid", FD_None) \
    FIELD(Amt, line14700, "14700", "Add lines 14400, 14500 and 14600", FD_Calculated) \
    FIELD(Amt, totalIncome, "15000", "Total income", FD_Calculated) \
    SECTION("Income details") \
    FIELD(Amt, eligiblePensionIncome, "", "Pension income eligible for the pension amount", FD_None) \
    FIELD(Amt, pensionIncome65, "", "Pension income of a person 65 or older", FD_None) \
    FIELD(Amt, pension, "", "Pension (T4A box 16)", FD_None) \
    FIELD(Amt, exemptEmploymentIncome, "", "Exempt employment income", FD_None) \
    FIELD(Int, exemptIncomeFlag, "", "Tax-exempt income indicated", FD_None) \
    FIELD(Amt, exemptIncome, "", "Tax-exempt income", FD_None) \
    FIELD(Amt, eiInsurableSelfEmployment, "", "EI insurable self-employment earnings", FD_None) \
    FIELD(Amt, eiSelfEmploymentEarnings, "", "EI self-employment earnings", FD_None) \
    FIELD(Amt, eiFishingEarnings, "", "EI fishing earnings", FD_None) \
    FIELD(Int, cppQppIndicator, "", "CPP or QPP", FD_Calculated | FD_Choice(FC_CppQpp)) \
    FIELD(Amt, cppContributionsDeducted, "", "CPP contributions deducted on slips", FD_None) \
    FIELD(Amt, qppContributionsDeducted, "", "QPP contributions deducted on slips", FD_None) \
    FIELD(Amt, eiPremiumsDeducted, "", "EI premiums deducted on slips", FD_None) \
    FIELD(Int, noCppFlag, "", "No CPP contributions", FD_Choice(FC_Check)) \
    FIELD(Int, noQppFlag, "", "No QPP contributions", FD_Calculated) \
    FIELD(Int, qppEmploymentFlag, "", "Quebec employment", FD_Choice(FC_Check)) \
    FIELD(Int, cppMonths, "", "CPP months", FD_Calculated) \
    FIELD(Int, workingBeneficiary, "", "Working beneficiary of a CPP pension", FD_Choice(FC_Check)) \
    FIELD(Amt, prppPriorYearContributions, "", "PRPP prior-year employee contributions", FD_None) \
    FIELD(Amt, rrspContribution, "", "RRSP contributions (receipts)", FD_None) \
    FIELD(Amt, secondMovingAmount, "", "Moving expenses entered", FD_None) \
    FIELD(Amt, movingCarryForward, "", "Moving expenses carried forward", FD_None) \
    FIELD(Amt, specialTaxes, "", "Special taxes", FD_None) \
    FIELD(Amt, sharedInterestAdjustment, "", "Shared interest adjustment", FD_Signed) \
    FIELD(Amt, sharedCapitalGainAdjustment, "", "Shared capital gain adjustment", FD_Signed) \
    FIELD(Amt, mortgageForeclosure, "", "Mortgage foreclosure and conditional sale", FD_None) \
    FIELD(Amt, selfEmploymentIncome, "", "Self-employment income", FD_Calculated) \
    FIELD(Amt, earnedIncomeForF5532, "", "Working income for the Canada workers benefit", FD_Calculated) \
    SECTION("Slip details") \
    FIELD(Amt, otherEmploymentIncome2, "", "Other employment income (second amount)", FD_None) \
    FIELD(Amt, incomeTaxWithheldOn, "", "Income from which tax was withheld", FD_None) \
    FIELD(Int, indicator8Flag, "", "T4 indicator 8", FD_None) \
    FIELD(Amt, slipCreditAmount, "", "Credit amount from slips", FD_None) \
    FIELD(Amt, t4Box55Total, "", "PPIP premiums (T4 box 55)", FD_None) \
    FIELD(Int, dependantCount1, "", "Dependant count 1", FD_None) \
    FIELD(Int, dependantCount2, "", "Dependant count 2", FD_None) \
    FIELD(Int, dependantCount3, "", "Dependant count 3", FD_None) \
    FIELD(Amt, oasAmount1, "", "OAS amount (T4A(OAS) box 20)", FD_None) \
    FIELD(Amt, oasAmount2, "", "OAS amount (T4A(OAS) box 21)", FD_None) \
    FIELD(Int, disabilityMonths, "", "Months of disability benefits", FD_None) \
    FIELD(Int, retirementMonths, "", "Months of retirement benefits", FD_None) \
    FIELD(Amt, retirementBenefit, "", "CPP retirement benefit", FD_None) \
    FIELD(Amt, t4eBox7, "", "T4E box 7", FD_None) \
    FIELD(Amt, t4eBox17, "", "T4E box 17", FD_None) \
    FIELD(Amt, t4eBox33, "", "T4E box 33", FD_None) \
    FIELD(Amt, t4eBox21, "", "T4E box 21", FD_None) \
    FIELD(Amt, t4eBox30, "", "T4E box 30", FD_None) \
    FIELD(Amt, t4eAmountC37, "", "T4E amount C and box 37", FD_None) \
    FIELD(Amt, rrspAnnuity, "", "RRSP annuity payments", FD_None) \
    FIELD(Amt, rrspPension, "", "RRSP payments counted as pension", FD_None) \
    FIELD(Amt, remainingBox16, "", "Remaining annuity payments (box 16)", FD_None) \
    FIELD(Amt, hbpIncome, "", "HBP amount included on line 12900", FD_None) \
    FIELD(Amt, llpIncome, "", "LLP amount included on line 12900", FD_None) \
    FIELD(Amt, benefitAmount, "", "Benefit amount (RC62 box 10)", FD_None) \
    FIELD(Amt, benefitRepayment, "", "Benefit repayment (RC62 box 12)", FD_None) \
    FIELD(Amt, shelterAllowance, "", "Shelter allowance", FD_None) \
    FIELD(Amt, t5007Box10, "", "Workers' compensation (T5007 box 10)", FD_None) \
    FIELD(Amt, t5007Box11, "", "Social assistance (T5007 box 11)", FD_None) \
    FIELD(Int, t5007Box11Flag, "", "T5007 box 11 present", FD_None) \
    FIELD(Amt, t5006Amount, "", "T5006 amount", FD_None) \
    FIELD(Amt, t5006AmountE, "", "T5006 amount E", FD_None) \
    FIELD(Amt, t3AmountG, "", "T3 amount G", FD_None) \
    FIELD(Amt, t3Box21, "", "T3 box 21", FD_None) \
    FIELD(Amt, uccbAmount2, "", "UCCB amount 2", FD_None) \
    FIELD(Amt, uccbAmount3, "", "UCCB amount 3", FD_None) \
    FIELD(Amt, uccbRepayment2, "", "UCCB repayment 2", FD_None) \
    SECTION("Statement details") \
    FIELD(Amt, runningRental, "", "Running rental figure", FD_None) \
    FIELD(Amt, farmingLossAccumulator, "", "Farming loss accumulator", FD_None) \
    FIELD(Amt, restrictedFarmLossClaimed, "", "Restricted farm loss claimed", FD_None) \
    FIELD(Int, rentalStatements, "", "Rental statements", FD_None) \
    FIELD(Int, businessStatements, "", "Business statements", FD_None) \
    FIELD(Int, professionalStatements, "", "Professional statements", FD_None) \
    FIELD(Int, commissionStatements, "", "Commission statements", FD_None) \
    FIELD(Int, farmingStatements, "", "Farming statements", FD_None) \
    FIELD(Int, fishingStatements, "", "Fishing statements", FD_None) \
    FIELD(Amt, partnershipAmount, "", "Partnership amount", FD_None) \
    FIELD(Int, businessAlternativeFlag, "", "Alternative business result", FD_None) \
    FIELD(Amt, businessAlternative1, "", "Alternative business amount 1", FD_None) \
    FIELD(Amt, businessAlternative2, "", "Alternative business amount 2", FD_None) \
    FIELD(Amt, accumulator1, "", "Accumulator 1", FD_None) \
    FIELD(Amt, accumulator2, "", "Accumulator 2", FD_None) \
    FIELD(Amt, accumulator3, "", "Accumulator 3", FD_None) \
    FIELD(Amt, accumulator4, "", "Accumulator 4", FD_None) \
    FIELD(Amt, accumulator5, "", "Accumulator 5", FD_None) \
    FIELD(Amt, accumulator6, "", "Accumulator 6", FD_None) \
    FIELD(Amt, accumulator7, "", "Accumulator 7", FD_None) \
    FIELD(Amt, accumulator8, "", "Accumulator 8", FD_None) \
    SECTION("Other figures") \
    FIELD(Amt, foreignTaxAbove15Deduction, "", "Deduction for foreign tax above 15%", FD_None) \
    FIELD(Amt, transferredTax, "", "Tax transferred with the split pension", FD_None) \
    FIELD(Amt, taxDeductedAdjustment, "", "Tax-deducted adjustment", FD_Signed) \
    FIELD(Amt, t2038LineC, "", "Investment tax credit: line C", FD_None) \
    FIELD(Amt, t2038Result1, "", "Investment tax credit: result 1", FD_None) \
    FIELD(Amt, t2038Result2, "", "Investment tax credit: result 2", FD_None) \
    FIELD(Amt, t2209Total1, "", "Foreign tax credit total 1", FD_None) \
    FIELD(Amt, t2209Total2, "", "Foreign tax credit total 2", FD_None) \
    FIELD(Amt, t2209Total3, "", "Foreign tax credit total 3", FD_None) \
    FIELD(Amt, t2209Total4, "", "Foreign tax credit total 4", FD_None) \
    FIELD(Amt, hbpMinimumLastYear, "", "HBP minimum repayment (last assessment)", FD_None) \
    FIELD(Amt, llpMinimumLastYear, "", "LLP minimum repayment (last assessment)", FD_None) \
    FIELD(Amt, rc267Amount, "", "RC267 amount", FD_None) \
    FIELD(Amt, rc268Amount, "", "RC268 amount", FD_None) \
    FIELD(Amt, rc269Amount, "", "RC269 amount", FD_None) \
    FIELD(Amt, rc269Credit, "", "RC269 credit", FD_None) \
    FIELD(Amt, t746Amount, "", "T746 amount", FD_None) \
    FIELD(Amt, t1229Income, "", "Resource income (T1229)", FD_None) \
    FIELD(Amt, t691Sum, "", "Minimum tax amounts", FD_None) \
    FIELD(Amt, selfEmpForSch6, "", "Self-employment income for the workers benefit", FD_None) \
    FIELD(Amt, f5532ForRefMedSupp, "", "Working income for the medical supplement", FD_None) \
    FIELD(Amt, supporting5354, "", "Supporting figure 5354", FD_None) \
    FIELD(Amt, supporting67650, "67650", "Supporting figure 67650", FD_None) \
    FIELD(Amt, supporting67820, "67820", "Supporting figure 67820", FD_None) \
    FIELD(Amt, supporting67830, "67830", "Supporting figure 67830", FD_None) \
    FIELD(Amt, supporting67840, "67840", "Supporting figure 67840", FD_None) \
    FIELD(Amt, supporting67860, "67860", "Supporting figure 67860", FD_None) \
    FIELD(Amt, supporting67910, "67910", "Supporting figure 67910", FD_None) \
    FIELD(Amt, supporting68080, "68080", "Supporting figure 68080", FD_None) \
    FIELD(Amt, supporting68100, "68100", "Supporting figure 68100", FD_None) \
    FIELD(Amt, supporting68110, "68110", "Supporting figure 68110", FD_None) \
    FIELD(Amt, supporting68150, "68150", "Supporting figure 68150", FD_None) \
    FIELD(Int, indicator54950, "54950", "Indicator 54950", FD_None) \
    FIELD(Amt, amount54950, "", "Amount 54950", FD_None) \
    FIELD(Amt, supporting55320, "55320", "Supporting figure 55320", FD_None) \
    SECTION("Net income") \
    FIELD(Amt, pensionAdjustment, "20600", "Pension adjustment", FD_None) \
    FIELD(Amt, rppDeduction, "20700", "Registered pension plan deduction", FD_None) \
    FIELD(Amt, rrspDeduction, "20800", "RRSP and PRPP deduction", FD_None) \
    FIELD(Amt, fhsaDeduction, "20805", "FHSA deduction", FD_None) \
    FIELD(Amt, splitPensionDeduction, "21000", "Deduction for elected split-pension amount", FD_None) \
    FIELD(Amt, unionDues, "21200", "Annual union, professional, or like dues", FD_None) \
    FIELD(Amt, uccbRepayment, "21300", "Universal child care benefit repayment", FD_None) \
    FIELD(Amt, childCareDeduction, "21400", "Child care expenses", FD_None) \
    FIELD(Amt, disabilitySupportsDeduction, "21500", "Disability supports deduction", FD_None) \
    FIELD(Amt, businessInvestmentLoss, "21700", "Business investment loss", FD_None) \
    FIELD(Amt, movingExpenses, "21900", "Moving expenses", FD_None) \
    FIELD(Amt, supportPaid, "22000", "Support payments allowable deduction", FD_None) \
    FIELD(Amt, carryingCharges, "22100", "Carrying charges, interest expenses", FD_None) \
    FIELD(Amt, cppSelfEmploymentDeduction, "22200", "Deduction for CPP or QPP on self-employment", FD_None) \
    FIELD(Amt, cppEnhancedDeduction, "22215", "Deduction for enhanced CPP or QPP contributions on employment", FD_None) \
    FIELD(Amt, cppEnhancedEmployment, "", "Enhanced CPP contributions on employment", FD_None) \
    FIELD(Amt, cpp2Employment, "", "Second additional CPP contributions on employment", FD_None) \
    FIELD(Amt, eiSelfEmploymentDeduction, "22300", "Deduction for EI on self-employment", FD_None) \
    FIELD(Amt, explorationDeduction, "22400", "Exploration and development expenses", FD_None) \
    FIELD(Amt, slipTotalDeduction, "", "Deduction from slip totals", FD_None) \
    FIELD(Amt, employmentExpenses, "22900", "Other employment expenses", FD_None) \
    FIELD(Amt, clergyResidence, "23100", "Clergy residence deduction", FD_None) \
    FIELD(Amt, otherDeductions, "23200", "Other deductions", FD_None) \
    FIELD(Amt, covidRepayment, "23210", "Federal COVID-19 benefits repayment", FD_None) \
    FIELD(Amt, totalDeductions, "23300", "Total deductions", FD_Calculated) \
    FIELD(Amt, netIncomeBeforeAdjustments, "23400", "Net income before adjustments", FD_Calculated) \
    FIELD(Amt, socialBenefitsRepayment, "23500", "Social benefits repayment", FD_None) \
    FIELD(Amt, netIncome, "23600", "Net income", FD_Calculated) \
    FIELD(Amt, adjustedNetIncome, "", "Adjusted net income", FD_None) \
    FIELD(Amt, splitIncome, "", "Split income", FD_None) \
    FIELD(Amt, splitIncome2, "", "Second split-income figure", FD_None) \
    FIELD(Int, splitIncomeCalculated, "", "Split income calculated", FD_Calculated) \
    FIELD(Amt, rateField, "", "Rate", FD_None) \
    SECTION("Taxable income") \
    FIELD(Amt, canadianForcesDeduction, "24400", "Canadian Forces personnel and police deduction", FD_None) \
    FIELD(Amt, securityOptionsDeduction, "24900", "Security options deductions", FD_None) \
    FIELD(Amt, line24901, "24901", "Security options deduction for a donation", FD_None) \
    FIELD(Amt, otherPaymentsDeduction, "25000", "Other payments deduction", FD_None) \
    FIELD(Amt, limitedPartnershipLosses, "25100", "Limited partnership losses of other years", FD_None) \
    FIELD(Amt, nonCapitalLosses, "25200", "Non-capital losses of other years", FD_None) \
    FIELD(Amt, netCapitalLosses, "25300", "Net capital losses of other years", FD_None) \
    FIELD(Amt, capitalGainsDeduction, "25400", "Capital gains deduction", FD_None) \
    FIELD(Amt, t2048Deduction, "", "Deduction from Form T2048", FD_None) \
    FIELD(Amt, northernDeduction, "25500", "Northern residents deductions", FD_None) \
    FIELD(Amt, additionalDeductions, "25600", "Additional deductions", FD_None) \
    FIELD(Amt, totalTaxableDeductions, "25700", "Total deductions from net income", FD_Calculated) \
    FIELD(Amt, taxableIncome, "26000", "Taxable income", FD_Calculated) \
    SECTION("Day counts") \
    FIELD(Int, daysInYear, "", "Days in the year", FD_Calculated) \
    FIELD(Int, bankruptDays, "", "Days in the bankruptcy period", FD_Calculated) \
    FIELD(Int, daysInCanada, "", "Days in Canada", FD_Calculated) \
    FIELD(Int, daysInCanada2, "", "Days in Canada (credits)", FD_Calculated) \
    FIELD(Int, daysForCredits, "", "Smaller of bankruptcy days and days in Canada", FD_Calculated) \
    SECTION("Federal non-refundable tax credits") \
    FIELD(Amt, basicPersonalAmount, "30000", "Basic personal amount", FD_Calculated) \
    FIELD(Amt, ageAmount, "30100", "Age amount", FD_Calculated) \
    FIELD(Amt, spouseAmount, "30300", "Spouse or common-law partner amount", FD_None) \
    FIELD(Amt, eligibleDependantAmount, "30400", "Amount for an eligible dependant", FD_None) \
    FIELD(Amt, caregiverAmount, "30425", "Canada caregiver amount for spouse or eligible dependant", FD_None) \
    FIELD(Amt, caregiverOtherAmount, "30450", "Canada caregiver amount for other infirm dependants", FD_None) \
    FIELD(Amt, infirmChildrenAmount, "30500", "Canada caregiver amount for infirm children", FD_None) \
    FIELD(Int, infirmChildrenCount, "", "Children claimed for line 30500", FD_None) \
    FIELD(Amt, schedule5Copy, "", "Amount from Schedule 5", FD_None) \
    FIELD(Amt, cppEmploymentCredit, "30800", "Base CPP or QPP contributions through employment", FD_None) \
    FIELD(Amt, cppSelfEmploymentCredit, "31000", "Base CPP or QPP contributions on self-employment", FD_None) \
    FIELD(Amt, eiPremiums, "31200", "Employment insurance premiums through employment", FD_None) \
    FIELD(Amt, eiSelfEmploymentCredit, "31217", "Employment insurance premiums on self-employment", FD_None) \
    FIELD(Amt, volunteerFirefighter, "31220", "Volunteer firefighters' amount", FD_None) \
    FIELD(Amt, searchRescue, "31240", "Search and rescue volunteers' amount", FD_None) \
    FIELD(Amt, canadaEmploymentBase, "", "Employment income for the Canada employment amount", FD_None) \
    FIELD(Amt, canadaEmploymentAmount, "31260", "Canada employment amount", FD_Calculated) \
    FIELD(Amt, homeBuyersAmount, "31270", "Home buyers' amount", FD_None) \
    FIELD(Amt, homeAccessibility, "31285", "Home accessibility expenses", FD_None) \
    FIELD(Amt, adoptionExpenses, "31300", "Adoption expenses", FD_None) \
    FIELD(Amt, digitalNewsAmount, "31350", "Digital news subscription expenses", FD_None) \
    FIELD(Amt, pensionIncomeAmount, "31400", "Pension income amount", FD_Calculated) \
    FIELD(Amt, disabilityAmount, "31600", "Disability amount for self", FD_Calculated) \
    FIELD(Amt, disabilityTransferred, "31800", "Disability amount transferred from a dependant", FD_None) \
    FIELD(Amt, studentLoanInterest, "31900", "Interest paid on student loans", FD_None) \
    FIELD(Amt, tuitionAmount, "32300", "Tuition, education and textbook amounts", FD_None) \
    FIELD(Amt, tuitionOther, "", "Tuition figure from Schedule 11", FD_None) \
    FIELD(Amt, tuitionFromChild, "32400", "Tuition amount transferred from a child", FD_None) \
    FIELD(Amt, transferredFromSpouse, "32600", "Amounts transferred from your spouse", FD_None) \
    FIELD(Amt, medicalExpenses, "33099", "Medical expenses for self, spouse and children under 18", FD_None) \
    FIELD(Amt, medicalThreshold, "", "Lesser of 2,759 and 3% of net income", FD_Calculated) \
    FIELD(Amt, medicalOtherDependants, "33199", "Allowable medical expenses for other dependants", FD_None) \
    FIELD(Amt, allowableMedical, "33200", "Allowable portion of medical expenses", FD_Calculated) \
    FIELD(Amt, totalCreditAmounts, "33500", "Total of the credit amounts", FD_Calculated) \
    FIELD(Amt, creditsAtLowestRate, "33800", "Line 33500 at 15%", FD_Calculated) \
    FIELD(Amt, donationCredit, "34900", "Donations and gifts", FD_None) \
    FIELD(Amt, totalNonRefundableCredits, "35000", "Total federal non-refundable tax credits", FD_Calculated) \
    FIELD(Amt, allowedCredits, "", "Credits allowed (Schedule B)", FD_Calculated) \
    FIELD(Int, deceasedCopy, "", "Deceased", FD_Calculated) \
    FIELD(Int, under18Copy, "", "Under 18", FD_Calculated) \
    FIELD(Int, spouseRelatedCopy, "", "Spouse related", FD_None) \
    FIELD(Amt, taxableDividendsCopy, "", "Taxable dividends", FD_Calculated) \
    FIELD(Amt, eligibleDividendsCopy, "", "Eligible dividends", FD_Calculated) \
    FIELD(Amt, netIncomeCopy, "", "Net income", FD_Calculated) \
    FIELD(Amt, taxableIncomeCopy, "", "Taxable income", FD_Calculated) \
    FIELD(Amt, canadaTrainingCredit, "45350", "Canada training credit", FD_None) \
    FIELD(Amt, fhsaClaim, "", "Schedule 15 claim", FD_None) \
    SECTION("Net federal tax") \
    FIELD(Amt, taxOnTaxableIncome, "", "Federal tax on taxable income", FD_Calculated) \
    FIELD(Amt, splitIncomeTax, "40424", "Federal tax on split income", FD_None) \
    FIELD(Amt, section217Adjustment, "", "Tax adjustment under the section 217 election (Schedule C)", FD_Calculated | FD_NotStored) \
    FIELD(Amt, federalTax, "40400", "Federal tax", FD_Calculated) \
    FIELD(Amt, dividendTaxCredit, "40425", "Federal dividend tax credit", FD_Calculated) \
    FIELD(Amt, minimumTaxCarryOver, "40427", "Minimum tax carryover", FD_None) \
    FIELD(Amt, t1212Amount, "", "Amount from Form T1212", FD_None) \
    FIELD(Amt, basicFederalTax, "42900", "Basic federal tax", FD_Calculated) \
    FIELD(Amt, basicFederalTaxCopy, "", "Basic federal tax (copy)", FD_Calculated) \
    FIELD(Amt, basicFederalTaxProv, "", "Basic federal tax for the provincial calculation", FD_None) \
    FIELD(Amt, line440, "44000", "Refundable Quebec abatement", FD_None) \
    FIELD(Amt, foreignTaxCredit, "40500", "Federal foreign tax credit", FD_None) \
    FIELD(Amt, federalTaxAfterForeign, "40600", "Federal tax", FD_Calculated) \
    FIELD(Amt, politicalContributions, "40900", "Federal political contributions", FD_None) \
    FIELD(Amt, politicalCredit, "41000", "Federal political contribution tax credit", FD_Calculated) \
    FIELD(Amt, investmentTaxCredit, "41200", "Investment tax credit", FD_None) \
    FIELD(Amt, labourSponsoredCredit, "41400", "Labour-sponsored funds tax credit", FD_None) \
    FIELD(Amt, line41600, "41600", "Federal tax after credits", FD_Calculated) \
    FIELD(Amt, line41700, "41700", "Federal tax before special taxes", FD_Calculated) \
    FIELD(Amt, minimumTaxAmount, "", "Minimum tax (Form T691)", FD_Calculated | FD_Hidden | FD_NotStored) \
    FIELD(Amt, specialTaxesLine, "41800", "Special taxes", FD_Calculated) \
    FIELD(Amt, netFederalTax, "42000", "Net federal tax", FD_Calculated) \
    FIELD(Amt, netFederalTaxProv, "", "Net federal tax for the provincial calculation", FD_Calculated) \
    FIELD(Amt, nonResidentSurtax, "", "Federal surtax on income not taxable in a province (48%)", FD_Calculated) \
    FIELD(Amt, t691Needed, "", "Minimum tax marker", FD_None) \
    SECTION("Refund or balance owing") \
    FIELD(Amt, cppPayableSelfEmployment, "42100", "CPP contributions payable on self-employment", FD_None) \
    FIELD(Amt, eiPayableSelfEmployment, "42120", "EI premiums payable on self-employment", FD_None) \
    FIELD(Amt, socialBenefitsRepaymentLine, "42200", "Social benefits repayment", FD_Calculated) \
    FIELD(Amt, provincialTax, "42800", "Provincial or territorial tax", FD_None) \
    FIELD(Amt, totalPayable, "43500", "Total payable", FD_Calculated) \
    FIELD(Amt, taxDeducted, "", "Income tax deducted on slips", FD_None) \
    FIELD(Amt, taxDeductedPension, "", "Income tax deducted from pension income", FD_None) \
    FIELD(Amt, taxDeductedOther, "", "Other income tax deducted", FD_None) \
    FIELD(Amt, totalTaxDeducted, "43700", "Total income tax deducted", FD_Calculated) \
    FIELD(Amt, quebecTaxDeducted, "", "Quebec income tax deducted", FD_None) \
    FIELD(Amt, quebecTaxIncome, "", "Income on which Quebec tax was deducted", FD_None) \
    FIELD(Amt, taxTransferQuebec, "43800", "Tax transfer for residents of Quebec (line 438)", FD_None) \
    FIELD(Amt, cppOverpayment, "44800", "CPP overpayment", FD_None) \
    FIELD(Amt, eiOverpayment, "45000", "Employment insurance overpayment", FD_None) \
    FIELD(Amt, medicalSupplement, "45200", "Refundable medical expense supplement", FD_None) \
    FIELD(Amt, canadaWorkersBenefit, "45300", "Canada workers benefit", FD_None) \
    FIELD(Amt, cwbOther, "", "Canada workers benefit: further amount", FD_None) \
    FIELD(Amt, multigenCredit, "45355", "Multigenerational home renovation tax credit", FD_None) \
    FIELD(Amt, itcRefund, "45400", "Refund of investment tax credit", FD_None) \
    FIELD(Amt, gst370Rebate, "45700", "Employee and partner GST/HST rebate", FD_None) \
    FIELD(Amt, balanceCreditCopy, "", "Balance-section credit", FD_None) \
    FIELD(Amt, instalmentsPaid, "47600", "Tax paid by instalments", FD_None) \
    FIELD(Amt, provincialCredits, "47900", "Provincial or territorial credits", FD_None) \
    FIELD(Amt, totalCredits, "48200", "Total credits", FD_Calculated) \
    FIELD(Amt, balance, "", "Balance (positive: balance owing)", FD_Calculated) \
    FIELD(Amt, refund, "48400", "Refund", FD_Calculated) \
    FIELD(Amt, balanceOwing, "48500", "Balance owing", FD_Calculated) \
    FIELD(Amt, averageRateTax, "", "Total tax for the average rate", FD_Calculated) \
    FIELD(Amt, hbpRepaymentRequired, "", "HBP required repayment", FD_None) \
    FIELD(Amt, llpRepaymentRequired, "", "LLP required repayment", FD_None) \
    SECTION("Carry-forward amounts") \
    FIELD(Amt, lastYearAmount1, "", "Last year's amount 1", FD_None) \
    FIELD(Amt, lastYearAmount2, "", "Last year's amount 2", FD_None) \
    FIELD(Amt, lastYearAmount3, "", "Last year's amount 3", FD_None) \
    FIELD(Amt, lastYearAmount4, "", "Last year's amount 4", FD_None) \
    FIELD(Amt, provTuitionCarryForward, "", "Provincial tuition carry-forward", FD_None) \
    FIELD(Amt, plannerIncome, "", "Planned income", FD_None) \
    FIELD(Amt, plannerDeduction, "", "Planned deduction", FD_None)

// T1 return (type 1).
class TaxData_T1New : public CTaxData_Form
{
    Q_OBJECT
public:
    // The status codes need care at the start: 0 in maritalStatus means married, so a return on
    // which nothing has been answered must hold -1 there. With 0 in its place HasSpouse() would
    // say yes for a person who never gave a status.
    TaxData_T1New();

    // Expands the table above into this class; names used below, such as deathDate and
    // disabilityClaim, are its entries, so renaming an entry means renaming those uses too. Each
    // table line but the last must end in a backslash: without it the macro stops there. A //
    // comment inside the table would swallow the entries after it, because lines are joined before
    // comments are removed. The arrays further down are not table entries, so code that walks the
    // table does not meet them and must handle them by name.
    FT_DECLARE(TAXDATA_T1NEW_FIELDS)

    static constexpr int kDependants = 12;
    // Second dimension of dependantMedical: the number of medical amounts kept for one dependant,
    // valid indexes 0 to 4.
    static constexpr int kDependantMedical = 5;
    // Size of adoptionPerChild, valid indexes 0 to 5. Use the constant as the loop bound, so that
    // a change here carries through.
    static constexpr int kAdoptionChildren = 6;
    // Number of values GetCreditLines() hands out. An array parameter is only a pointer in C++, so
    // the compiler does not check the length: a caller that passes fewer than 38 doubles has
    // memory beyond its array overwritten. Declare the buffer with this constant, and change it
    // together with the list of lines that fills it.
    static constexpr int kCreditLines = 38;
    // Medical expenses as the medical wizard enters them; line 33099 and 33199
    // hold what is claimed.
    CFloatField medicalSelf[3];
    // Two amounts only, while medicalSelf and spouseMedical have three each. A shared loop from 0
    // to 2 over these arrays would run one past the end here.
    CFloatField spouseMedicalAmounts[2];
    // Same length as medicalSelf, valid indexes 0 to 2. The bound is a plain number, so loops over
    // it have to be changed by hand if the size changes.
    CFloatField spouseMedical[3];
    // The first index is the dependant (0 to 11), the second the amount (0 to 4), which makes 12 x
    // 5 = 60 fields; the last one is dependantMedical[11][4]. Swapping the two indexes still
    // compiles, but from dependant 5 on it runs out of the second dimension.
    CFloatField dependantMedical[kDependants][kDependantMedical];
    CFloatField adoptionPerChild[kAdoptionChildren];

    // The credit lines from line 30000 to the minimum tax carryover (40427),
    // in the order of the return: 38 amounts.
    void GetCreditLines(double out[kCreditLines]) const;
    // The credit amounts of lines 30000 to 31900 (what tuition is measured against).
    double CreditAmountsBeforeTuition() const;
    // The credit amounts Schedule B keeps below 90% besides tuition (Income
    // Tax Act s. 118.94): lines 30800, 31000, 31200, 31217 (CPP/QPP and EI,
    // employment and self-employment), 31600 (disability, own) and 31900
    // (student loan interest).
    double NonResidentCreditBaseAmounts() const;

    // The brackets of the federal tax, for the spouse transfer.
    static const STRUCT_TAX_STAIRS_JURISDICTION m_taxStairs;

    // --- identity and status ---
    QDate GetDOB() const { return dateOfBirth; }
    // December 31 is the last day of the year, so each birthday in 2024 has passed by then and the
    // age is 2024 less the year of birth: born December 31, 1959 gives 65, born January 1, 1960
    // gives 64. Test for -1 before comparing, since a missing birth date otherwise looks like a
    // very young person.
    int GetAge() const;          // age at December 31, 2024; -1 without a birth date
    // The 0 for a missing birth date is not a month. Check for it before using the result to count
    // months or as an index, for instance when contributions start or stop in the month of a
    // birthday.
    int GetBirthMonth() const;   // 1..12, 0 without a birth date
    // Writing GetAge() < 18 in its place would also count a return without a birth date as a
    // minor, because the age is then -1.
    bool IsAgeUnder18() const;
    bool IsAgeNotUnder65() const;
    // Returns the raw code, where 0 is a real answer (married) and -1 means not given. Do not use
    // it as a truth value: a married person would read as false and an unanswered question as
    // true. HasSpouse() is the test for a partner.
    int GetMaritalStatus() const { return maritalStatus; }
    // The body is a single assignment: it checks no range and touches neither maritalChange,
    // maritalChangeDate nor the spouse fields. A caller that moves from code 0 or 1 to another one
    // has to deal with the spouse's data itself, see clearSpouseInfo().
    void SetMaritalStatus(int s) { maritalStatus = s; }
    // The table keeps the change as two entries, the check box maritalChange and the date
    // maritalChangeDate, so one can be filled in without the other. Ask here instead of testing
    // one of them directly.
    bool HasMaritalChange() const;
    // Both bounds are needed. The lower one keeps out -1, which is below 2 and would otherwise
    // pass as a partner; the upper one lets only 0 (married) and 1 (common-law) through. So 1
    // gives true, while 4 (separated) and -1 give false.
    bool HasSpouse() const { return maritalStatus >= 0 && maritalStatus < 2; }
    // Not the same question as HasSpouse(), which looks at the marital code and nothing else.
    // Having a partner on December 31 does not settle whether a claim is allowed, so do not put
    // one in place of the other.
    bool CanClaimSpouse() const;
    bool canClaimSch2() const;
    bool canClaimT1032() const;
    // Marital code 2 says that a person is widowed but not since when, so the code alone cannot
    // answer for the tax year. HasSpouse() is already false for code 2, even where the partner was
    // alive for part of the year.
    bool IsWidowedInTaxYear() const;
    // Asks about the person, while KnowDeceasedDate() asks only whether there is a usable date.
    // Code that goes on to calculate with deathDate needs the second test as well.
    bool IsDeceased() const;
    // A separate answer for electronic filing. Keep it apart from IsDeceased(), so that a change
    // to what is reported does not alter the tax calculation, and the other way round.
    bool IsDeceasedForEfileReporting() const;
    // True only when deathDate holds a real calendar date; an empty QDate is not valid. Use it as
    // the guard before counting days or comparing dates, since arithmetic on an invalid QDate
    // gives no meaningful result.
    bool KnowDeceasedDate() const { return deathDate.isValid(); }
    // A year with a bankruptcy is reported in parts, with one return up to the bankruptcy and
    // another for the time after it. This test and IsPostBankrupt() tell those situations apart,
    // and the credits that depend on the length of the period follow from them.
    bool IsBankrupt() const;
    // The return for the time after the bankruptcy has its own marker, postBankruptReturn, and its
    // own income figures in the table. The bankruptcy date alone does not say which of the two
    // returns this is.
    bool IsPostBankrupt() const;
    // 2024 is a leap year, so the parts of a split year must add up to 366. A bankruptcy on March
    // 1, 2024 leaves 60 days before it (31 + 29) and 306 from that day on. Divide by the length of
    // the same year when prorating, otherwise the two returns together give more or less than one
    // full credit.
    int GetBankruptDaysInTaxYear() const;
    // Counts months for rules that work by the month. It cannot be had by dividing the day count
    // by 30: 366 days would come to 12.2 months.
    int GetBankruptMonthsInTaxYear() const;
    // Concerns arrival in Canada; the table has entryDate for it. Income and credits of such a
    // person are measured over the part of the year spent in the country, so the answer reaches
    // the day counts as well as the credits.
    bool IsImmigrant() const;
    // The counterpart for leaving Canada, for which the table has departureDate. It is independent
    // of IsImmigrant(): someone can arrive and leave in the same year.
    bool IsEmmigrant() const;
    // Covers people who leave as well as people who arrive, although the name mentions only one
    // group. One of the two is enough, and a person who did both in the same year still gets a
    // single yes, so the day count has to take account of both dates.
    bool shouldProrateAsImmigrant() const { return IsImmigrant() || IsEmmigrant(); }
    bool IsDisabled() const { return disabilityClaim != 0; }
    // Decided by the jurisdiction code and not by the entry and departure dates. A person who
    // moved in or out during the year is a part-year resident, which is what
    // shouldProrateAsImmigrant() asks about.
    bool isNonResident() const;  // jurisdictions 14 and 16
    // Net income used for credits; the same figure in every jurisdiction.
    double getNetIncForCredit(int jurisdiction) const;
    // The promise of -1 for a missing birth date is made for GetAge() only. Look at how an empty
    // spouseDateOfBirth is handled before comparing this result with a limit.
    int GetSpouseAge() const;
    // A spouse of exactly 65 counts. The spouse's age matters on this return because an unused age
    // amount can be transferred through Schedule 2.
    bool IsSpouseAgeNotUnder65() const;
    // A spouse of exactly 18 counts and one of 17 does not. The negated form of the name makes
    // double negatives easy to misread: !IsSpouseAgeNotUnder18() is the case below 18.
    bool IsSpouseAgeNotUnder18() const;
    // The table holds several income figures for the spouse, among them spouseNetIncome and
    // spouseTotal, which adds split income: 10,000 and 2,000 make 12,000. The flag separates the
    // claim for the spouse amount from other uses. A bare true or false says little at the call,
    // so check which use is meant before copying one.
    double getSpouseNetIncForSpouseCredit(bool forSpouseAmount) const;
    // True means hands off: a nonzero spouseAgeAmountOwnEntry marks the spouse's age amount as
    // typed in by the user. Code that works out that amount must ask first, or it replaces the
    // user's figure.
    bool canNotOverwriteSpouseAgeAmount() const { return spouseAgeAmountOwnEntry != 0; }
    // SetMaritalStatus() does not call this. After a change from married to single HasSpouse() is
    // false, yet the spouse's name, number and income stay in their fields until something clears
    // them.
    void clearSpouseInfo();
    bool isDonorInfoNeeded() const;
    bool isProvEligibleForCAI() const;
    // The table has separate climate action incentive answers for the spouse and for residence
    // (caiSpouseAnswer, caiResidenceAnswer), so the province by itself does not decide a person's
    // case. Use isProvEligibleForCAI() where only the province is in question.
    bool isEligibleForCAI() const;

    // The result comes back through out, and the return itself stays as it is. The firstName field
    // may hold more than one given name; GetFirstName() is the method that splits it.
    void ConstructFullName(CString &out) const;
    // Splits the trimmed first name at its last space into a first and a second given name.
    void GetFirstName(CString &first, CString &second) const;
    // mode 0: one line "street, city, province" (state and country for a
    // foreign address); 10: street on the first line, city and province on
    // the second; 11: the street lines only.
    void GetFullAddressWithoutPostcode(int mode, CString &out) const;
    // Takes the mailing address of the spouse's T1.
    void SyncWithSpouseMailingAddr(const TaxData_T1New *spouse);

    // --- income ---
    double CalculateTotalIncome(bool store = true);
    // Two figures are needed, so they come back through the references and not as a return value.
    // The method is const: it does not update selfEmploymentIncome, and a caller that wants to
    // keep the figures has to store them.
    void getSelfEmploymentIncomeForCPP(double &a, double &b) const;
    // Profits and losses can cancel out: a business profit of 5,000 and a fishing loss of 5,000
    // add up to 0. A zero total is therefore no proof that a person had no self-employment.
    bool HasSelfEmploymentIncome() const;
    // The kind is a plain int, so the compiler accepts each number, including one that stands for
    // no activity. Compare the argument with the definition before adding a call.
    bool HasSelfEmploymentIncome2(int kind) const;
    double getSelfEmploymentIncomeWithoutLoss() const;
    double CalculateLine213ByWorkSheet();
    // Form CPT30 is the election by which an employee aged 65 to 69 who already draws a CPP or QPP
    // retirement pension stops contributing. The question makes no sense for younger people or for
    // those without such a pension.
    bool isCPT30AnswerNeeded() const;
    bool isField372Allowed(int x) const;
    // Like 372, a number without a matching T1 line in the table. The two tests are separate, and
    // a yes from one says nothing about the other.
    bool isField374Allowed(int x) const;
    double getBill51AmountK() const;

    // --- net and taxable income ---
    double CalculateNetIncomeBeforeF21700();
    double CalculateNetIncomeBeforeCCT();
    double CalculateNetIncomeBeforeF23500();
    double CalculateNetIncomeAfterCCT(bool store = true);
    double CalculateTaxableIncome(bool store = true);

    // --- credits and tax ---
    static double CalculateAgeAmount(bool allow, double netIncome, int daysPart, int daysYear,
                                     double amount, double threshold, double rate);
    // Needs the final net income, because several amounts shrink or start with it. The medical
    // threshold is the lesser of 2,759 and 3% of net income: at 60,000 it is 1,800, while at
    // 100,000 the 3% would be 3,000 and the cap of 2,759 applies. Only the expenses above the
    // threshold count.
    void CalculateCreditAmounts();
    double CalculateLine314ByWorkSheet();
    void CalculateField350AndField410_414();
    // The credits a non-resident keeps when less than 90% of world net income
    // is reported in Canada (Schedule B; the section 217 part is Schedule B's).
    double RestrictedNonResidentCredits() const;
    // The limit is 90% of world net income, and reaching it is enough: with 100,000 worldwide,
    // 90,000 reported in Canada passes and 89,000 does not. A no leads to the restricted credits
    // of RestrictedNonResidentCredits(). The world figure comes from Schedule A, so it has to be
    // filled in before the question is asked.
    bool PassesWorldIncomeTest() const;
    // Applies the brackets to taxable income, each rate only to the slice inside its bracket. With
    // the 2024 rates, 60,000 gives 15% of 55,867 (8,380.05) plus 20.5% of the remaining 4,133
    // (847.27), together 9,227.32. Credits are not part of this step.
    void CalculateFedTax1stStep();
    void CalculateField404();
    void CalculateField429AndNonResiSurTax();
    void CalculateLine440ByWorkSheet();
    void CalculateField406();
    void CalculateField417(bool minimumTax);
    void CalculateFedTax();
    void CalculateBeforeLine437(bool store = true);
    void CalculateBalance(bool store = true);
    // Non-refundable credits can bring the tax down to zero but pay nothing out. With a tax of
    // 2,000 and credits of 2,500, 500 stay unused, and more credits would change nothing. The
    // answer is only as fresh as the last tax calculation.
    bool IsNonRefTaxCreditAllUsed() const;
    // The values go into the caller's list. Pass an empty one, so that nothing already in it can
    // be taken for a threshold.
    void GetIncomeThresholds(std::list<double> &out) const;

    // The whole T1 from its own fields: income, deductions, credits, federal tax
    // (with the non-resident surtax and credit restriction) and the balance.
    void Calculate() override;
    // A second virtual entry beside Calculate(). Code that holds the return as a CTaxData_Form
    // reaches this version too, so a change here also affects callers that do not know they are
    // dealing with a T1.
    void CalculatePass() override;
    // Not const, unlike ConstructFullName(), so it cannot be called on a const T1. The text comes
    // back through out.
    void GetDisplayName(CString &out) override;
    void AdjustImportedData(bool keep) override;
    void FillTestValues() override;
    // The T1's own free-format fields: every figure with a line code, less
    // those the return's free-format writer derives itself. The number written.
    int WriteNetfileRecords(unsigned char mode, NetfileGenObjParamStru &param) override;

private:
    // The table holds several provinces that may differ: residence on December 31, current
    // residence, self-employment and mailing address. Tax rules should take the jurisdiction from
    // here and not pick one of those fields, since a person can get mail in one province and be
    // taxed in another.
    int taxJurisdiction() const;
};
