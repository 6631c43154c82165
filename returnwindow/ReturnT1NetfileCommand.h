#pragma once
// The return window's T1 NETFILE submission: the certification switches and
// the filing season, re-file and NETFILE eligibility, validation, the
// return's XML, the online-mail sign-up, the multi-year question, the
// pre-filing warnings and the re-file notice, the taxpayer register and the
// event history, the submission dialog and the outcome stored in the return.
#include <QDate>
#include <QString>

class Form_Return;

class ReturnT1NetfileCommand
{
public:
    // Where a run ended (the tests read it; the window ignores it).
    enum Outcome {
        NotCertified = 1,
        SeasonNotStarted,
        NoReturn,
        NotEligible,
        HasFindings,
        CopyNotWritable,
        XmlFailed,
        SignupCancelled,
        SignupWanted,
        WarningDeclined,
        RefileDeclined,
        NotSaved,
        Submitted, // the dialog ran; the outcome is in the return
    };

    static Outcome run(Form_Return &window);

    // The day the filing season opens.
    static QDate seasonStart() { return QDate(2025, 2, 24); }
    static QString seasonStartText() { return QStringLiteral("2025-02-24"); }
    static QString notCertifiedText();
    static QString notStartedText();
    static QString multiYearQuestion();
    static QString enterEmailText();
    static QString copyFailedText();
    static QString refileNotice();
};
