#pragma once
// The bridge to the Java print engine: loads the runtime's libjvm.so at run
// time, starts one Java VM per process on the GUI thread and drives the
// engine class "a/b/g6" through a fixed sequence of JNI calls per print job.
// The VM and its library stay loaded until the process ends.
#include "CString.h"
#include <jni.h>

class QLibrary;

class JavaVMEnv
{
public:
    // What the bridge takes from the settings; handed in by the print command
    // before Init (the bridge knows no settings object of its own).
    struct Settings
    {
        CString JAVACLASSPATH; // class path the VM is started with
        CString PDFPATH;       // the engine's PDF folder
        CString XMLPATH;       // the engine's XML folder
        CString JVMPATH;       // libjvm.so; empty: the JDK's own (defaultJvmPath)
        CString RetPdfPath;    // output folder when a job names none
        bool PrintHeader = true;
    };

    // Codes beyond the engine's own: a Java exception left pending by an
    // engine call or a JNI function (cleared and described on stderr).
    enum { kJavaException = -140 };

    static JavaVMEnv &getInstance();

    void setSettings(const Settings &s) { m_settings = s; }
    const Settings &settings() const { return m_settings; }

    int Init();
    int DetectJRE(CString &path);
    int GetJavaEnvironment();
    int doJob(CString &retFilePath, bool spouse, int category, int itemKind, int formId, int flags,
              const char *outFolder, CString &pdfPath);
    void Release();
    void ClearVar();

    bool isReady() const { return m_bReady; }
    // The texts taken by the last start attempt.
    const CString &classPath() const { return m_strClassPath; }
    const CString &enginePdfFolder() const { return m_strPdfPath; }
    const CString &engineXmlFolder() const { return m_strXmlPath; }

    // libjvm.so of the JDK: JAVA_HOME's, else the one beside the "java" on PATH.
    static CString defaultJvmPath();
    // The class path of the engine class built with this tree and PDFBox;
    // empty when the build made no engine class.
    static CString builtClassPath();

    JavaVMEnv(const JavaVMEnv &) = delete;
    JavaVMEnv &operator=(const JavaVMEnv &) = delete;

private:
    JavaVMEnv();
    ~JavaVMEnv();

    // True (and the exception described and cleared) when one is pending.
    bool exceptionPending();
    int runJob(JNIEnv *env, CString &retFilePath, bool spouse, int category, int itemKind, int formId,
               int flags, const char *outFolder, CString &pdfPath);
    jbyteArray utf8Bytes(JNIEnv *env, const QByteArray &utf8);

    static JavaVMEnv s_javaVMEnv;

    QLibrary *m_pLibrary = nullptr;
    bool m_bAttached = false;
    JavaVM *m_pJvm = nullptr;
    JNIEnv *m_pEnv = nullptr;
    JavaVMInitArgs m_vmArgs{};
    bool m_bReady = false;
    CString m_strClassPath;
    CString m_strPdfPath;
    CString m_strXmlPath;
    Settings m_settings;
};
