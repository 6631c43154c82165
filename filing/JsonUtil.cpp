/*
 * Holds one JSON object that is either parsed from text or built up key by key. parseString must
 * come before the getters, which look keys up in that object and report through the last code. The
 * add and output methods work on the same object, so added keys join parsed ones.
 */
#include "JsonUtil.h"

#include <QJsonDocument>

int JsonUtil::parseString(const QString &text)
{
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    // Malformed or empty text gives a null document; the object held before is then kept.
    if (doc.isNull()) {
        m_iCode = 99;
        return m_iCode;
    }
    m_iCode = 0;
    if (doc.isObject())
        m_obj = doc.object();
    return m_iCode;
}

// A missing key leaves out untouched. A value that is not a string gives an empty string, still
// with code 0.
int JsonUtil::getStrParam(const QString &key, QString &out)
{
    if (!m_obj.contains(key))
        return m_iCode = 99;
    out = m_obj.value(key).toString();
    return m_iCode = 0;
}

int JsonUtil::getIntParam(const QString &key, int &out)
{
    if (!m_obj.contains(key))
        return m_iCode = 99;
    // A value that is no whole number reads as 0, so 2.5 and "7" both give 0.
    out = m_obj.value(key).toInt();
    return m_iCode = 0;
}

bool JsonUtil::getBoolParam(const QString &key)
{
    if (!m_obj.contains(key)) {
        m_iCode = 99;
        return false;
    }
    return m_obj.value(key).toBool();
}

// A missing key or another type gives an empty object, and the last code stays as it was.
QJsonObject JsonUtil::getSubObj(const QString &key) const
{
    return m_obj.value(key).toObject();
}

QJsonArray JsonUtil::getSubArray(const QString &key) const
{
    return m_obj.value(key).toArray();
}

int JsonUtil::addStringVal(const char *key, const QString &value)
{
    if (!key)
        return 99;
    m_obj.insert(QString::fromUtf8(key), value);
    return 0;
}

int JsonUtil::outputToQString(QString &out) const
{
    // With no keys the result is "{}".
    out = QString::fromUtf8(QJsonDocument(m_obj).toJson(QJsonDocument::Compact));
    return 0;
}
