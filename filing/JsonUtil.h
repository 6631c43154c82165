#pragma once
// Reads the JSON object of a web reply; every getter sets the last code
// (0 found, 99 missing key or unreadable text).
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

class JsonUtil
{
public:
    JsonUtil() = default;

    int parseString(const QString &text);
    int getStrParam(const QString &key, QString &out);
    int getIntParam(const QString &key, int &out);
    bool getBoolParam(const QString &key);
    QJsonObject getSubObj(const QString &key) const;
    QJsonArray getSubArray(const QString &key) const;
    int addStringVal(const char *key, const QString &value);
    int outputToQString(QString &out) const;

    int lastCode() const { return m_iCode; }

private:
    QJsonObject m_obj;
    int m_iCode = 0;
};
