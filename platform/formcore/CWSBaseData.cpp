/*
 * Moves the declared fields of a data object through a stream, out as text lines or in from a map
 * by name.
 */
#include "CWSBaseData.h"
#include "MyDataStream.h"

bool CWSBaseData::Serialize(MyDataStream &ar)
{
    if (ar.IsStoring()) {
        writeFields(ar);
        return ar.ok();
    }
    return readFields(ar);
}

void CWSBaseData::writeToString(CString &out) const
{
    for (const FieldDecl &d : fieldDecls()) {
        QString v = fieldOf(d)->toText();
        // Backslashes go first: in the other order the backslash of a fresh \n would be doubled.
        v.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\n'), QLatin1String("\\n"));
        out += QString::fromUtf8(d.name) + QLatin1Char('=') + v + QLatin1Char('\n');
    }
}

bool CWSBaseData::readFromStringMap(const std::map<std::string, CString> &values)
{
    bool all = true;
    for (const FieldDecl &d : fieldDecls()) {
        const auto it = values.find(d.name);
        if (it == values.end())
            continue;
        // A value that does not fit is noted, and the later fields are still set.
        if (!fieldOf(d)->fromVariant(QString(it->second)))
            all = false;
    }
    return all;
}
