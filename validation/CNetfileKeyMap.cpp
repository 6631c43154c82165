/*
 * Fills the parameter map for filing a person's return and hands the email and balance back
 * through the caller's variables. A returning filer is described by an access code, anyone else by
 * names.
 */
#include "CNetfileKeyMap.h"
#include "DateUtil.h"
#include "IndividualTaxData.h"
#include "TaxData_T1New.h"
#include <QDate>

namespace {
// The answers of the T1's "filed a return before" question.
constexpr int kReturningFilerYes = 1;
} // namespace

bool CNetfileKeyMap::isReturningFiler(IndividualTaxData &person)
{
    const auto *t1 = dynamic_cast<const TaxData_T1New *>(person.getT1());
    // A person without a T1 counts as a first-time filer.
    return t1 && int(t1->returningFiler) == kReturningFilerYes;
}

void CNetfileKeyMap::getNetfileDataInfo(IndividualTaxData &person, FilingParamMap &params, int agreement,
                                        CString &email, double &balance, int testCase)
{
    CString sin, givenName, secondName, familyName;
    QDate birthDate;
    person.GetPersonalBasicInfo(sin, givenName, secondName, familyName, email, birthDate, balance);
    email = email.trimmed();

    params["sin"] = sin;
    params["bod"] = GetDateStr(birthDate, 2);
    params["agreement"] = CString(QString::number(agreement));

    if (isReturningFiler(person)) {
        params["firsttime"] = "0";
        // Needs no null test, because isReturningFiler is true only when this same cast succeeds.
        const auto *t1 = dynamic_cast<const TaxData_T1New *>(person.getT1());
        const QString accessCode = t1->netfileAccessCode.value();
        // Spaces are removed only for the test: a code of blanks adds no entry, while "AB 12" is
        // sent with its space.
        if (!QString(accessCode).remove(QLatin1Char(' ')).isEmpty())
            params["accesscode"] = accessCode;
    } else {
        params["firsttime"] = "1";
        params["givenname"] = givenName.isEmpty() ? CString("X") : givenName;
        params["secondname"] = secondName.isEmpty() ? CString("X") : secondName;
        params["familyname"] = familyName;
    }

    // Zero or a negative number leaves the key out altogether.
    if (testCase > 0)
        params["testcaseID"] = CString(QString::number(testCase));
}
