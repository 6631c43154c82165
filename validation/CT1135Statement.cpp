/*
 * Builds the T1135 statement for a person by filling four templates in sequence. One parameter map
 * runs through the whole job: it first takes the raw template texts under their keys, then the
 * values that fill them, so it must be loaded before any part is written. The opening and closing
 * parts are filled here and the person's form supplies the middle; the first non-zero result ends
 * the run.
 */
#include "CT1135Statement.h"
#include "FileUtil.h"
#include "FormTypes.h"
#include "IndividualTaxData.h"
#include "TaxData_T1135New.h"
#include "TaxDataItems.h"
#include <list>

namespace {
const char *const kTemplates[][2] = {
    {"t1135part1", ":/net/net/t1135part1.xmt"},
    {"t1135part2", ":/net/net/t1135part2.xmt"},
    {"t1135part3", ":/net/net/t1135part3.xmt"},
    {"t1135partend", ":/net/net/t1135partend.xmt"},
};

// Fills the template text held under key; every value is escaped for XML.
int fillPart(const char *key, CString &xml, const FilingParamMap &params)
{
    // find, unlike [], adds no empty entry to the map when the key is missing.
    const auto it = params.find(key);
    if (it == params.end() || it->second.isEmpty())
        return TEMPLATE_ERR_READ;
    QString part;
    const int rc = processTemplateText(it->second, params, part);
    if (rc == TEMPLATE_OK)
        xml += part;
    return rc;
}

TaxData_T1135New *singleT1135(IndividualTaxData &person)
{
    std::list<STRUCT_FORMDATA_ITEM_2004 *> items;
    person.GetFormDataList(FORM_T1135, items);
    // No T1135 and several of them both give null, as does a single item whose form is of another
    // class.
    if (items.size() != 1)
        return nullptr;
    return dynamic_cast<TaxData_T1135New *>(items.front()->pForm);
}
} // namespace

const char *CT1135Statement::softwareRevisionDate()
{
    return "2025-03-27";
}

int CT1135Statement::getT1135XMLPart1(CString &xml, FilingParamMap &params, const CString &softwareCode)
{
    // The value stays in the shared map, so the later parts receive it too.
    params["swcode"] = CString(softwareCode.trimmed() + QLatin1Char('M'));
    params["swrevdate"] = softwareRevisionDate();
    return fillPart("t1135part1", xml, params);
}

int CT1135Statement::getT1135XMLPartEnd(CString &xml, FilingParamMap &params)
{
    return fillPart("t1135partend", xml, params);
}

int CT1135Statement::getT1135XMLContent(IndividualTaxData &person, CString &xml, const CString &softwareCode)
{
    TaxData_T1135New *form = singleT1135(person);
    if (!form)
        return ERR_NO_T1135;

    // A statement built from a missing template would be sent incomplete:
    // every template must load before anything is written.
    FilingParamMap params;
    for (const auto &t : kTemplates) {
        bool ok = false;
        const QString text = loadFileToQString(QString::fromLatin1(t[1]), 64, &ok);
        if (!ok || text.isEmpty())
            return TEMPLATE_ERR_READ;
        params[t[0]] = text;
    }

    int rc = getT1135XMLPart1(xml, params, softwareCode);
    if (rc != 0)
        return rc;
    CString body;
    rc = form->getT1135XMLContent(body, params);
    // The body is appended before its result is tested, so a failure here can leave partial text
    // in xml.
    xml += body;
    if (rc != 0)
        return rc;
    return getT1135XMLPartEnd(xml, params);
}
