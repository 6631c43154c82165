#include "CAppConfig.h"
#include "FileUtil.h"
#include <QDebug>

CAppConfig::CAppConfig() = default;
CAppConfig::~CAppConfig() = default;

bool CAppConfig::readConfigFile(const char *utf8Path)
{
    return readConfigFile(QString::fromUtf8(utf8Path ? utf8Path : ""));
}

bool CAppConfig::readConfigFile(const QString &path)
{
    bool ok = false;
    const QString text = loadFileToQString(path, 64, &ok);
    if (!ok)
        return false;
    readConfigText(text);
    afterReadConfigFile();
    return true;
}

void CAppConfig::readConfigText(const QString &text)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        line = line.trimmed(); // also takes off a CR of a CR LF line
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char(';'))
            || line.startsWith(QLatin1Char('[')))
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed();
        QString value = line.mid(eq + 1).trimmed();
        if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
            value = value.mid(1, value.size() - 2);
        if (!key.isEmpty())
            assign(key, value);
    }
}

void CAppConfig::afterReadConfigFile() {}

void CAppConfig::bindString(const QString &key, CString *member)
{
    if (member)
        m_strMap[key.toLower()] = member;
}

void CAppConfig::bindBool(const QString &key, bool *member)
{
    if (member)
        m_boolMap[key.toLower()] = member;
}

void CAppConfig::setStringValIfNotSet(CString &member, const CString &value)
{
    if (member.isEmpty())
        member = value;
}

bool CAppConfig::hasKey(const QString &key) const
{
    return m_values.count(key.toLower()) != 0;
}

CString CAppConfig::getString(const QString &key, const CString &def) const
{
    auto it = m_values.find(key.toLower());
    return it == m_values.end() ? def : CString(it->second);
}

bool CAppConfig::getBool(const QString &key, bool def) const
{
    auto it = m_values.find(key.toLower());
    bool v = def;
    if (it == m_values.end() || !parseYesNo(it->second, v))
        return def;
    return v;
}

bool CAppConfig::parseYesNo(const QString &text, bool &value)
{
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("yes") || t == QLatin1String("y") || t == QLatin1String("true")
        || t == QLatin1String("on") || t == QLatin1String("1")) {
        value = true;
        return true;
    }
    if (t == QLatin1String("no") || t == QLatin1String("n") || t == QLatin1String("false")
        || t == QLatin1String("off") || t == QLatin1String("0")) {
        value = false;
        return true;
    }
    return false;
}

void CAppConfig::assign(const QString &key, const QString &value)
{
    const QString k = key.toLower();
    m_values[k] = value;
    if (auto it = m_strMap.find(k); it != m_strMap.end()) {
        *it->second = value;
        return;
    }
    if (auto it = m_boolMap.find(k); it != m_boolMap.end()) {
        bool v = false;
        if (parseYesNo(value, v))
            *it->second = v;
        else
            qWarning().noquote() << "configuration key" << key << "wants yes or no, not" << value;
    }
}
