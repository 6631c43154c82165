/*
 * Totals the cost of foreign property, checks the filer's entries and fills the XML templates of
 * the statement. Calculate, Validate and getT1135XMLContent work directly on the fields and do not
 * call one another. Producing the XML therefore does not check the data; a caller that wants the
 * findings runs Validate itself.
 */
#include "TaxData_T1135New.h"
#include "SinUtil.h"
#include "CFormTestValues.h"

TaxData_T1135New::TaxData_T1135New() : CTaxData_Form(FROM_FORM, 101)
{
    FT_REGISTER(TAXDATA_T1135NEW_FIELDS);
    // The dates default to the full calendar year, so the start and end dates in the XML have
    // values from the outset.
    country = "CAN";
    startDate = QDate(2024, 1, 1);
    endDate = QDate(2024, 12, 31);
}

void TaxData_T1135New::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    filerKind = 0;
    selfEmployed = 0;
    amended = 0;
    overwriteFlag = 0;
    currency = "";
    initial = "Q";
    province = "ON";
    startDate = QDate(2024, 1, 1);
    endDate = QDate(2024, 12, 31);
    fundsAbroad = 90000.0;
    sharesNonResident = 40000.0;
    debtsOwed = 0.0;
    trustInterests = 0.0;
    realProperty = 0.0;
    otherProperty = 0.0;
    incomeFromProperty = 2100.0;
    Calculate();
}

void TaxData_T1135New::Calculate()
{
    // incomeFromProperty stays out of the sum, as it is income and not cost.
    totalCost = fundsAbroad + sharesNonResident + debtsOwed + trustInterests + realProperty + otherProperty;
}


int TaxData_T1135New::getT1135XMLContent(CString &out, FilingParamMap &params)
{
    // Uses find because operator[] would insert empty entries into the caller's map.
    const auto part2 = params.find("t1135part2");
    const auto part3 = params.find("t1135part3");
    if (part2 == params.end() || part3 == params.end() || part2->second.isEmpty() || part3->second.isEmpty())
        return -1;

    FilingParamMap values;
    // Stores the trimmed text under the key. A blank optional value gets no key at all, while a
    // blank required one is stored as an empty string.
    auto put = [&values](const char *key, const QString &v, bool optional) {
        const QString t = v.trimmed();
        if (optional && t.isEmpty())
            return;
        values[key] = t;
    };
    const QString dateFmt = QStringLiteral("yyyy-MM-dd");
    put("currency", currency.value(), true);
    // Present only for an amended statement, whereas selfemp is written either way, as 1 or 2.
    put("amended", amended ? QStringLiteral("1") : QString(), true);
    put("firstname", firstName.value(), false);
    put("lastname", lastName.value(), false);
    // remove changes a string in place, so it works on a copy and the field keeps its punctuation:
    // 123 456-789 goes out as 123456789.
    put("sin", QString(sin.value()).remove(QLatin1Char(' ')).remove(QLatin1Char('-')), true);
    put("selfemp", selfEmployed ? QStringLiteral("1") : QStringLiteral("2"), false);
    // The outer trim drops the joining space when either address line is blank.
    put("street", (address1.value().trimmed() + QLatin1Char(' ') + address2.value().trimmed()).trimmed(), false);
    put("city", city.value(), false);
    put("prov", province.value(), false);
    put("postcode", QString(postalCode.value()).remove(QLatin1Char(' ')), false);
    put("country", country.value(), true);
    put("startdate", startDate.value().toString(dateFmt), false);
    put("enddate", endDate.value().toString(dateFmt), false);
    put("certpos", certifierPosition.value(), true);
    put("certphone", certifierPhone.value(), true);
    put("certdate", certificationDate.isValid() ? certificationDate.value().toString(dateFmt) : QString(), true);
    put("preparername", preparerName.value(), true);
    put("prepareraddr", preparerAddress.value(), true);
    put("preparerpostcode", QString(preparerPostalCode.value()).remove(QLatin1Char(' ')), true);
    put("preparerphone", preparerPhone.value(), true);

    // The filler escapes every value for XML and leaves out the line of an
    // optional element whose value is absent.
    QString body;
    // Both parts are gathered in body, so a failure in the second leaves out untouched.
    int rc = processTemplateText(part2->second, values, body);
    if (rc == TEMPLATE_OK)
        rc = processTemplateText(part3->second, values, body);
    if (rc != TEMPLATE_OK)
        return rc;
    out += body;
    return 0;
}

int TaxData_T1135New::Validate(int, std::list<CString> &out)
{
    // The list may already hold findings from elsewhere; only those added here are counted.
    const size_t before = out.size();
    // Name and number are checked for individuals only; the address and cost checks apply to every
    // filer.
    if (isIndividual()) {
        if (firstName.value().trimmed().isEmpty() || lastName.value().trimmed().isEmpty())
            out.push_back(CString("Please enter the first name and last name of the filer in form T1135."));
        if (!CheckSIN(sin.value().trimmed()))
            out.push_back(CString("Please enter a valid social insurance number of the filer in form T1135."));
    }
    if (address1.value().trimmed().isEmpty() || city.value().trimmed().isEmpty())
        out.push_back(CString("Please complete the filer's address in form T1135."));
    // The statement is due when the cost of the property was more than
    // $100,000 at any time in the year.
    const double cost = fundsAbroad.value() + sharesNonResident.value() + debtsOwed.value() + trustInterests.value()
        + realProperty.value() + otherProperty.value();
    // Exactly 100,000 is still too low. The cost is summed afresh, so the check does not depend on
    // Calculate having updated totalCost.
    if (cost <= 100000.0)
        out.push_back(CString("The total cost of specified foreign property in form T1135 must be more than $100,000 for the form to be filed."));
    return int(out.size() - before);
}
