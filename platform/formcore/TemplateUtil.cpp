#include "TemplateUtil.h"
#include "FileUtil.h"
#include "XmlUtil.h"

namespace {
const QString kOpen = QStringLiteral("$$(");

// Fills one line (its line end included) into out. Returns false when the line
// is to be left out; sets missing to the first missing non-optional key.
bool fillLine(QStringView line, const FilingParamMap &params, bool escape, QString &out,
              std::string &missing, bool &failed)
{
    QString filled;
    filled.reserve(line.size());
    qsizetype pos = 0;
    while (pos < line.size()) {
        const qsizetype open = line.indexOf(kOpen, pos);
        if (open < 0)
            break;
        const qsizetype keyStart = open + kOpen.size();
        const qsizetype close = line.indexOf(QLatin1Char(')'), keyStart);
        if (close < 0)
            break; // no closing bracket on this line: the rest stays as it is
        filled += line.mid(pos, open - pos);
        std::string key = line.mid(keyStart, close - keyStart).toString().toStdString();
        const bool optional = key.size() > 1 && key.back() == '0';
        if (optional)
            key.pop_back();
        auto it = params.find(key);
        if (it == params.end()) {
            if (optional)
                return false;
            if (!failed) {
                failed = true;
                missing = key;
            }
        } else {
            filled += escape ? QString(convertToXMLString(it->second)) : QString(it->second);
        }
        pos = close + 1;
    }
    filled += line.mid(pos);
    out += filled;
    return true;
}
}

int processTemplateText(const QString &templateText, const FilingParamMap &params, QString &out,
                        int flags, std::string *missingKey)
{
    const bool escape = !(flags & TEMPLATE_VALUES_ARE_XML);
    QString result;
    result.reserve(templateText.size());
    std::string missing;
    bool failed = false;
    const QStringView text(templateText);
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        end = end < 0 ? text.size() : end + 1;
        fillLine(text.mid(start, end - start), params, escape, result, missing, failed);
        start = end;
    }
    if (failed) {
        if (missingKey)
            *missingKey = missing;
        return TEMPLATE_ERR_MISSING_KEY;
    }
    out += result;
    return TEMPLATE_OK;
}

int processTemplatePartInString(const QString &templatePath, const FilingParamMap &params,
                                std::string &result, int flags)
{
    result.clear();
    bool ok = false;
    const QString text = loadFileToQString(templatePath, 64, &ok);
    if (!ok)
        return TEMPLATE_ERR_READ;
    QString filled;
    const int rc = processTemplateText(text, params, filled, flags);
    if (rc == TEMPLATE_OK)
        result = filled.toStdString();
    return rc;
}

int processTemplatePart(const QString &templatePath, const FilingParamMap &params, CString &out,
                        int flags)
{
    bool ok = false;
    const QString text = loadFileToQString(templatePath, 64, &ok);
    if (!ok)
        return TEMPLATE_ERR_READ;
    QString filled;
    const int rc = processTemplateText(text, params, filled, flags);
    if (rc == TEMPLATE_OK)
        out += filled;
    return rc;
}

int processTemplatePart(const QString &templatePath, const FilingParamMap &params, std::string &out,
                        int flags)
{
    std::string filled;
    const int rc = processTemplatePartInString(templatePath, params, filled, flags);
    if (rc == TEMPLATE_OK)
        out += filled;
    return rc;
}
