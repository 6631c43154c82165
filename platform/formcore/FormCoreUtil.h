#pragma once
#include "DateUtil.h"
// File-name, library-path and time helpers of the base library.
#include <QString>
#include "CString.h"

// The absolute path of the shared library named `name` inside the installation:
// "<folder of the executable>/../lib/lib<name>.so", cleaned. False (and an empty
// path) when the name is empty or holds a path separator, or when no
// application object exists yet; the library is never looked up anywhere else.
bool getOSLibFilename(const QString &name, QString &path);


// Makes `name` usable as one file name inside a folder, in place: control
// characters are dropped, '/' and '\' become '_', every ".." is removed,
// leading dots and surrounding blanks go, and the result is cut to at most
// 200 UTF-8 bytes. A name with nothing left becomes "unknown".
void makeValidFilename(CString &name);
