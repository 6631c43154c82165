#pragma once
// Social insurance numbers.
#include <QString>
#include <string>

// True for a valid S.I.N.: exactly nine digits that pass the Luhn check and are
// not all zeros. allowSeparators true first takes out blanks and hyphens
// ("046 454 286"); false takes the text exactly as given.
bool CheckSIN(const char *utf8, bool allowSeparators = false);
bool CheckSIN(const QString &sin, bool allowSeparators = false);
bool CheckSIN(const std::string &utf8, bool allowSeparators = false);
