#pragma once
// Builds a return from a short text, so that test fixtures read as text and
// not as binaries. One statement per line; a line starting with "#" is a comment; words are
// separated by blanks, and a value holding blanks is written in double quotes.
//
//   person taxpayer|spouse    the person the next lines fill (taxpayer first)
//   jurisdiction <code>       the person's jurisdiction (taxpayer 14, spouse 0
//                             unless given)
//   nextid <n>                the person's next unique item ID
//   password <text>           the person's file password
//   form <type> [id=<n>] [shared=<n>] [flags=<n>]
//   slip <type> [id=<n>] [shared=<n>] [flags=<n>]
//   note [id=<n>] [flags=<n>] a form, slip or note of the person; without an
//                             ID it takes the next unique ID, and a given ID
//                             at or above it moves the next ID past it; flags is the
//                             object's flag byte (1 = auto-filled)
//   set <role> <value>        a field of the last form, slip or note, by its
//                             role name (the text is converted by the field)
//   dependant <0..11> [first=<text>] [last=<text>] [birth=<yyyymmdd>]
//             [sin=<n>] [rel=<n>] [infirm=<n>] [income=<amount>]
//   position <side> <type> <id>   the remembered form position of a side
//
// Example:
//   jurisdiction 14
//   form 1 id=101
//   set firstName "Marie Anne"
//   slip 1
//   set box14 52000
//   person spouse
//   jurisdiction 14
//   form 1
#include <QByteArray>
#include <QString>

class CFamilyTaxData;

class ReturnBuilder
{
public:
    // A new return in the new-return mode; null, with error "line N: ...",
    // when a statement is not understood or a value is refused.
    static CFamilyTaxData *build(const QString &text, QString *error = nullptr);
    // Builds and saves; 0 on success, else a non-zero code and error.
    static int writeFile(const QString &text, const QString &path, QString *error = nullptr);

    // The bytes of a return file for a return, and a return read back from
    // such bytes (owned by the caller whatever the result).
    static QByteArray toBytes(CFamilyTaxData &family, int *result = nullptr);
    static CFamilyTaxData *fromBytes(const QByteArray &bytes, int &result);
};
