#pragma once
// Where a download reports its progress: the download's progress dialog, or
// a test's recorder. Reports come from worker threads; an implementation takes
// them from any thread. The S.I.N. list is the list of the download, fixed
// before it starts.
#include "CString.h"
#include <QStringList>

class TddProgressSink
{
public:
    virtual ~TddProgressSink() = default;
    // False when the sink takes no reports (a closing dialog).
    virtual bool isEnabled() const { return true; }
    virtual void PostMessage(int percent, int code) = 0;
    // The S.I.N.s of the download, in the order the user gave them.
    virtual QStringList sinList() const = 0;
    // The number of records the download read.
    virtual void setRecordCount(int count) = 0;
    // The message kept for one S.I.N. (a notice without a T1 notice).
    virtual void setMessageForSIN(const QString &sin, const QString &message) = 0;
};
