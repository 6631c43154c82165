#pragma once
// The return window's print command: validation, the print options, the
// save and recalculation before the print, the print engine's job and its
// outcome shown to the user.
#include "CString.h"

class Form_Return;
class JavaVMEnv;

class ReturnPrintCommand
{
public:
    // The print command of the window.
    static void run(Form_Return &window);
    // Prints through the engine; every outcome is shown. pdfPathOut, when
    // given, receives the written PDF's path with native separators.
    static void createPDF(Form_Return &window, int category, int itemKind, int formType, int formId, int flags,
                          CString *pdfPathOut);

    // The engine's settings as the settings record holds them.
    static void applySettings(JavaVMEnv &env);
    // The text shown for a failed engine job.
    static QString jobErrorText(int code);
};
