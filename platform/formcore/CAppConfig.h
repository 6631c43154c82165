#pragma once
// Configuration files: "key=value" lines read into a key -> text map and into
// the members bound to the keys.
//
// File form (UTF-8, a BOM is dropped): one "key=value" per line; blanks around
// key and value are taken off, and a value in double quotes loses the quotes;
// the first "=" splits, so values may hold "=". Empty lines, lines starting with
// "#" or ";" and "[section]" lines are skipped, as is any line without "=". Keys
// match without regard to case; a key given twice takes its last value, and a
// later file read over an earlier one replaces the values it names.
//
// Yes/no values: "yes", "y", "true", "on", "1" and "no", "n", "false", "off",
// "0", in any case. A bound yes/no key with another value leaves its member as
// it was (and is reported on the warning channel).
#include "CString.h"
#include <map>

class CAppConfig
{
public:
    CAppConfig();
    virtual ~CAppConfig();

    // Reads one file; false (and nothing changed) when it cannot be read. After
    // a file has been read, afterReadConfigFile() runs.
    bool readConfigFile(const char *utf8Path);
    bool readConfigFile(const QString &path);
    // Reads configuration text as if from a file.
    void readConfigText(const QString &text);
    // Hook for subclasses, run after each file read.
    virtual void afterReadConfigFile();

    // Binds a key to a text or yes/no member: reading a file that names the key
    // assigns the member. The member must outlive this object.
    void bindString(const QString &key, CString *member);
    void bindBool(const QString &key, bool *member);

    // Assigns value to member only when member is empty.
    static void setStringValIfNotSet(CString &member, const CString &value);

    // Every key read so far (in lower case) and its text.
    const std::map<QString, QString> &values() const { return m_values; }
    bool hasKey(const QString &key) const;
    CString getString(const QString &key, const CString &def = CString()) const;
    // The key's yes/no value; def when missing or not a yes/no text.
    bool getBool(const QString &key, bool def = false) const;
    // A yes/no text read: true with value set when recognised.
    static bool parseYesNo(const QString &text, bool &value);

    // The variant number of this build (0 unless the application sets it).
    int variant() const { return m_iVariant; }
    void setVariant(int v) { m_iVariant = v; }

protected:
    std::map<QString, CString *> m_strMap; // key in lower case -> member
    std::map<QString, bool *> m_boolMap;
    std::map<QString, QString> m_values;
    int m_iVariant = 0;

private:
    void assign(const QString &key, const QString &value);
};
