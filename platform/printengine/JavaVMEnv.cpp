/*
 * Runs a Java virtual machine inside the process through JNI and drives a Java engine class that
 * reads a data file and produces a PDF. Init() copies the settings, finds and loads the JVM
 * library, obtains a VM and checks the engine class; doJob() refuses to work until that has
 * succeeded. The VM, its environment pointer and the library object are held by one shared
 * instance. A JNIEnv is valid only on its own thread, so jobs must run on the thread that called
 * Init(). A return of 0 means success, and other codes tell which step failed.
 */
#include "JavaVMEnv.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStandardPaths>
#include <cstdio>

namespace {
using GetDefaultArgsFn = jint (*)(void *);
using GetCreatedVMsFn = jint (*)(JavaVM **, jsize, jsize *);
using CreateVMFn = jint (*)(JavaVM **, void **, void *);

// FindClass takes the class name with slashes between the packages, not dots.
const char *const kEngineClass = "a/b/g6";
}

JavaVMEnv JavaVMEnv::s_javaVMEnv;

JavaVMEnv &JavaVMEnv::getInstance()
{
    return s_javaVMEnv;
}

JavaVMEnv::JavaVMEnv() = default;

// The VM's own threads run until the process ends; unmapping libjvm.so under
// them would crash the exit, so the library is left loaded.
JavaVMEnv::~JavaVMEnv() = default;

// Uses JAVA_HOME, or else the java program on the search path with its links resolved:
// /opt/jdk/bin/java leads to /opt/jdk/bin/.. and, once cleaned, to /opt/jdk/lib/server/libjvm.so.
// Whether that file exists is left for DetectJRE() to check.
CString JavaVMEnv::defaultJvmPath()
{
    QString home = qEnvironmentVariable("JAVA_HOME");
    if (home.isEmpty()) {
        const QString java = QStandardPaths::findExecutable(QStringLiteral("java"));
        if (!java.isEmpty()) // <home>/bin/java, usually through links
            home = QFileInfo(QFileInfo(java).canonicalFilePath()).dir().absoluteFilePath(QStringLiteral(".."));
    }
    if (home.isEmpty())
        return CString();
    return QDir::cleanPath(home + QStringLiteral("/lib/server/libjvm.so"));
}

CString JavaVMEnv::builtClassPath()
{
#ifdef CORVELLA_ENGINE_CLASSPATH
    return CString(CORVELLA_ENGINE_CLASSPATH);
#else
    return CString();
#endif
}

// A runtime shipped beside the application wins over the configured path. The default path is
// tried only when JVMPATH is empty, so a configured path that is not a file gives -21 with no
// further search. The path argument is written only when 0 is returned.
int JavaVMEnv::DetectJRE(CString &path)
{
    const QString own = QStringLiteral("%1/../Frameworks/openjdk/jre/lib/jli/libjli.dylib")
                            .arg(QCoreApplication::applicationDirPath());
    if (QFileInfo(own).isFile()) {
        path = own;
        return 0;
    }
    const CString configured = m_settings.JVMPATH.isEmpty() ? defaultJvmPath() : m_settings.JVMPATH;
    if (!configured.isEmpty() && QFileInfo(configured).isFile()) {
        path = configured;
        return 0;
    }
    return -21;
}

// Does nothing once a start has succeeded. A failed start leaves m_bReady false, so the call can
// be repeated and then reads the settings afresh.
int JavaVMEnv::Init()
{
    if (m_bReady)
        return 0;
    m_strPdfPath = m_settings.PDFPATH;
    m_strXmlPath = m_settings.XMLPATH;
    m_strClassPath = m_settings.JAVACLASSPATH;
    CString path;
    const int found = DetectJRE(path);
    if (found != 0)
        return found;
    // A library object of an earlier failed start is kept (it is never
    // unloaded) and a new one made on the path found now.
    m_pLibrary = new QLibrary(path);
    const int rc = GetJavaEnvironment();
    if (rc != 0)
        return rc;
    m_bReady = true;
    return 0;
}

// Prints a pending Java exception to the error stream, clears it and reports that there was one.
// Clearing matters because JNI allows very few calls while an exception is pending.
bool JavaVMEnv::exceptionPending()
{
    if (!m_pEnv || !m_pEnv->ExceptionCheck())
        return false;
    m_pEnv->ExceptionDescribe();
    m_pEnv->ExceptionClear();
    return true;
}

int JavaVMEnv::GetJavaEnvironment()
{
    auto getDefault = reinterpret_cast<GetDefaultArgsFn>(m_pLibrary->resolve("JNI_GetDefaultJavaVMInitArgs"));
    if (!getDefault) {
        fputs("JVM library did not contain JNI_GetDefaultJavaVMInitArgs entry point.\n", stderr);
        return -3;
    }
    auto getCreated = reinterpret_cast<GetCreatedVMsFn>(m_pLibrary->resolve("JNI_GetCreatedJavaVMs"));
    if (!getCreated) {
        fputs("JVM library did not contain JNI_GetCreatedJavaVMs entry point.\n", stderr);
        return -4;
    }
    auto create = reinterpret_cast<CreateVMFn>(m_pLibrary->resolve("JNI_CreateJavaVM"));
    if (!create) {
        fputs("JVM library did not contain JNI_CreateJavaVM entry point.\n", stderr);
        return -5;
    }

    m_vmArgs = JavaVMInitArgs{};
    // The version must be filled in before the call, because the VM reads it to decide whether it
    // supports that JNI level.
    m_vmArgs.version = JNI_VERSION_1_2;
    if (getDefault(&m_vmArgs) != 0)
        return -7;

    // Only one VM can be made per process: a retry after a start that made
    // the VM but failed later takes that VM again.
    JavaVM *existing = nullptr;
    jsize count = 0;
    if (getCreated(&existing, 1, &count) == JNI_OK && count > 0 && existing) {
        void *env = nullptr;
        // GetEnv succeeds only on a thread already attached to the VM, so a retry from an
        // unattached thread ends here.
        if (existing->GetEnv(&env, JNI_VERSION_1_2) != JNI_OK)
            return -10;
        m_pJvm = existing;
        m_pEnv = static_cast<JNIEnv *>(env);
    } else {
        // The option text lives until the VM is made; any class-path length fits.
        QByteArray option = QByteArrayLiteral("-Djava.class.path=") + m_strClassPath.toUtf8();
        JavaVMOption options[1];
        options[0].optionString = option.data();
        options[0].extraInfo = nullptr;
        m_vmArgs.version = JNI_VERSION_1_2;
        m_vmArgs.nOptions = 1;
        m_vmArgs.options = options;
        m_vmArgs.ignoreUnrecognized = JNI_FALSE;
        void *env = nullptr;
        const jint rc = create(&m_pJvm, &env, &m_vmArgs);
        // The options array is local to this block, so the member must not keep pointing at it.
        m_vmArgs.options = nullptr;
        m_vmArgs.nOptions = 0;
        if (rc != 0) {
            m_pJvm = nullptr;
            return -10;
        }
        m_pEnv = static_cast<JNIEnv *>(env);
    }

    JNIEnv *e = m_pEnv;
    // The frame collects the class references made by the check, and the pop below frees them
    // whatever the result.
    if (e->PushLocalFrame(16) != 0) {
        exceptionPending();
        return kJavaException;
    }
    int rc = 0;
    jclass cls = e->FindClass(kEngineClass);
    if (!cls || exceptionPending()) {
        // A null class short-circuits the condition above before the exception is looked at, so it
        // is cleared here.
        exceptionPending();
        rc = -101;
    } else {
        // Method names are overloaded, so the signature is what tells them apart. Code 0 marks a
        // method that may be absent at this point; runJob() looks it up again and then fails with
        // -106 or -107.
        const struct { const char *name, *sig; int code; } probe[] = {
            {"<init>", "()V", -102},
            {"if", "(Ljava/lang/String;)V", -103},
            {"a", "(Ljava/lang/String;)V", -104},
            {"a", "([B)V", -105},
            {"if", "([B)I", 0},
            {"a", "(III)I", 0},
        };
        for (const auto &p : probe) {
            const jmethodID id = e->GetMethodID(cls, p.name, p.sig);
            if (!id) {
                // A failed lookup leaves an exception pending, which must go before the next
                // lookup even when the absence is tolerated.
                exceptionPending();
                if (p.code != 0) {
                    rc = p.code;
                    break;
                }
            }
        }
    }
    e->PopLocalFrame(nullptr);
    return rc;
}

// Returns a local reference that belongs to the caller's frame, or null with the exception already
// cleared or still pending for doJob() to clear.
jbyteArray JavaVMEnv::utf8Bytes(JNIEnv *env, const QByteArray &utf8)
{
    // Sized by the UTF-8 bytes, so a path holding letters outside ASCII
    // reaches the engine whole.
    jbyteArray array = env->NewByteArray(jsize(utf8.size()));
    if (!array || exceptionPending())
        return nullptr;
    env->SetByteArrayRegion(array, 0, jsize(utf8.size()), reinterpret_cast<const jbyte *>(utf8.constData()));
    if (exceptionPending())
        return nullptr;
    return array;
}

int JavaVMEnv::doJob(CString &retFilePath, bool spouse, int category, int itemKind, int formId, int flags,
                     const char *outFolder, CString &pdfPath)
{
    if (!m_bReady || !m_pEnv)
        return -101;
    JNIEnv *env = m_pEnv;
    // Every local reference of the job is freed with its frame.
    if (env->PushLocalFrame(32) != 0) {
        exceptionPending();
        return kJavaException;
    }
    const int rc = runJob(env, retFilePath, spouse, category, itemKind, formId, flags, outFolder, pdfPath);
    // Some early returns of runJob() follow a null result without clearing the exception, so it is
    // cleared here before it can disturb the next job.
    exceptionPending();
    env->PopLocalFrame(nullptr);
    return rc;
}

// Works strictly in order: look up the methods, make the engine, hand over folders and flags, run
// the preparing calls, then read the data and write the result. The first failing step ends the
// job with its own code, and doJob() frees whatever references exist by then.
int JavaVMEnv::runJob(JNIEnv *env, CString &retFilePath, bool spouse, int category, int itemKind, int formId,
                      int flags, const char *outFolder, CString &pdfPath)
{
    jclass cls = env->FindClass(kEngineClass);
    if (!cls || exceptionPending())
        return -101;

    // Clears the exception of a failed lookup, so the caller needs only a null test and may go on
    // to further JNI calls.
    auto method = [&](const char *name, const char *sig) -> jmethodID {
        const jmethodID id = env->GetMethodID(cls, name, sig);
        if (!id)
            exceptionPending();
        return id;
    };
    const jmethodID init = method("<init>", "()V");
    if (!init)
        return -102;
    const jmethodID setPdfFolder = method("if", "(Ljava/lang/String;)V");
    if (!setPdfFolder)
        return -103;
    const jmethodID setXmlFolder = method("a", "(Ljava/lang/String;)V");
    if (!setXmlFolder)
        return -104;
    const jmethodID setOutFolder = method("a", "([B)V");
    if (!setOutFolder)
        return -105;
    const jmethodID getPdfPath = method("a", "()Ljava/lang/String;"); // optional
    const jmethodID setFlags = method("if", "(I)V");
    if (!setFlags)
        return -112;
    const jmethodID readData = method("if", "([B)I");
    if (!readData)
        return -106;
    const jmethodID writeData = method("a", "(III)I");
    if (!writeData)
        return -107;

    jobject engine = env->NewObject(cls, init);
    if (!engine || exceptionPending())
        return -108;

    // An engine call that leaves an exception pending ends the job.
    auto call = [&](jmethodID id, auto... args) -> bool {
        // The arguments travel as C variadic arguments, unchecked against the method's signature,
        // so callers must pass exact JNI types; hence the jint casts.
        env->CallVoidMethod(engine, id, args...);
        return !exceptionPending();
    };

    const jmethodID run = method("do", "()V");
    if (!run)
        return -124;

    jstring pdfFolder = env->NewStringUTF(m_strPdfPath.toUtf8().constData());
    if (!pdfFolder || exceptionPending())
        return -109;
    if (!call(setPdfFolder, pdfFolder))
        return kJavaException;

    jstring xmlFolder = env->NewStringUTF(m_strXmlPath.toUtf8().constData());
    if (!xmlFolder || exceptionPending())
        return -111;
    if (!call(setXmlFolder, xmlFolder))
        return kJavaException;

    // A null or empty outFolder falls back to the folder from the settings.
    const QByteArray folder = (outFolder && *outFolder) ? QByteArray(outFolder) : m_settings.RetPdfPath.toUtf8();
    jbyteArray folderBytes = utf8Bytes(env, folder);
    if (!folderBytes)
        return -111;
    if (!call(setOutFolder, folderBytes))
        return kJavaException;

    if (!call(setFlags, jint(flags)))
        return kJavaException;
    if (!call(run))
        return kJavaException;

    const jmethodID prepare = method("int", "()V");
    if (!prepare)
        return -120;
    if (!call(prepare))
        return kJavaException;

    if (!m_settings.PrintHeader) {
        // Looked up only when the header is switched off, so an engine without this method still
        // works with headers on.
        const jmethodID noHeader = method("new", "()V");
        if (!noHeader)
            return -121;
        if (!call(noHeader))
            return kJavaException;
    }

    const jmethodID layout = method("for", "()V");
    if (!layout)
        return -122;
    if (!call(layout))
        return kJavaException;

    // Category 0 makes no call at all, and the method is then not required either.
    if (category != 0) {
        const jmethodID setCategory = method("a", "(I)V");
        if (!setCategory)
            return -123;
        if (!call(setCategory, jint(category)))
            return kJavaException;
    }

    jbyteArray pathBytes = utf8Bytes(env, retFilePath.toUtf8());
    if (!pathBytes)
        return -130;
    const jint readResult = env->CallIntMethod(engine, readData, pathBytes);
    if (exceptionPending())
        return kJavaException;
    qInfo().noquote() << "read data: " << readResult;
    // Only 0, 5166 and 5167 let the job continue; any other result stops it before anything is
    // written.
    if (readResult != 0 && readResult != 5166 && readResult != 5166 + 1)
        return -116;

    const jint writeResult = env->CallIntMethod(engine, writeData, jint(spouse ? 1 : 0), jint(itemKind), jint(formId));
    if (exceptionPending())
        return kJavaException;
    qInfo().noquote() << "write data: " << writeResult;
    if (writeResult != 0)
        return -117;

    // This is the only place that sets pdfPath, so it keeps the caller's value when the method is
    // absent or returns null, and the job still succeeds.
    if (getPdfPath) {
        jobject result = env->CallObjectMethod(engine, getPdfPath);
        if (exceptionPending())
            return kJavaException;
        if (result) {
            jstring text = static_cast<jstring>(result);
            const char *utf8 = env->GetStringUTFChars(text, nullptr);
            if (!utf8) {
                exceptionPending();
                return kJavaException;
            }
            pdfPath = CString(utf8);
            // The characters belong to the VM and are given back only after pdfPath has been built
            // from them.
            env->ReleaseStringUTFChars(text, utf8);
        }
    }
    return 0;
}

void JavaVMEnv::Release()
{
    // After a failed start there may be no VM, and then only the library object is deleted and the
    // state reset.
    if (m_pJvm) {
        if (m_bAttached)
            m_pJvm->DetachCurrentThread();
        // This call waits for the remaining non-daemon Java threads to end, so it can block.
        m_pJvm->DestroyJavaVM();
    }
    // The library object goes, the mapping of libjvm.so stays (see the destructor).
    delete m_pLibrary;
    ClearVar();
}

// Frees nothing itself, so the VM and the library object must be dealt with first. The path
// strings stay, since Init() overwrites them.
void JavaVMEnv::ClearVar()
{
    m_pLibrary = nullptr;
    m_bAttached = false;
    m_bReady = false;
    m_pJvm = nullptr;
    m_pEnv = nullptr;
}
