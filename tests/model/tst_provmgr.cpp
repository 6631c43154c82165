#include <QtTest>
#include <dlfcn.h>
#include "CFamilyTaxData.h"
#include "CMessageHook.h"
#include "CMultiProvsTaxMgr.h"
#include "CProvincialTaxManager.h"
#include "DependantInfoStruct.h"
#include "FormTypes.h"
#include "IndividualTaxData.h"

namespace {
QString pluginPath(int code)
{
    QString path;
    CMultiProvsTaxMgr::getProvLibFilePath(ENUMTYPE_PROVINCE(code), path);
    return path;
}

// Whether the process has the library mapped, without loading it.
bool isMapped(const QString &path)
{
    void *h = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_NOLOAD);
    if (h)
        dlclose(h);
    return h != nullptr;
}

QList<unsigned> active(const CMultiProvsTaxMgr &m)
{
    std::list<unsigned> out;
    m.GetActiveProvinces(out);
    return QList<unsigned>(out.begin(), out.end());
}
} // namespace

class TestProvMgr : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { CMessageHook::setMode(CMessageHook::Scripted); }
    void init() { CMessageHook::clearShown(); }

    void libraryPathsStayInsideTheInstallation_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("has");
        QTest::newRow("none") << 0 << false;
        QTest::newRow("AB") << 1 << true;
        QTest::newRow("ON") << 9 << true;
        QTest::newRow("QC") << 11 << false;
        QTest::newRow("YT") << 13 << true;
        QTest::newRow("NR") << 14 << false;
        QTest::newRow("outside") << 99 << false;
    }
    void libraryPathsStayInsideTheInstallation()
    {
        QFETCH(int, code);
        QFETCH(bool, has);
        QString path;
        QCOMPARE(CMultiProvsTaxMgr::getProvLibFilePath(ENUMTYPE_PROVINCE(code), path), has);
        if (!has)
            return;
        QVERIFY(QFileInfo(path).isAbsolute());
        const QString lib = QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../lib"));
        QCOMPARE(QFileInfo(path).absolutePath(), lib);
        QVERIFY(QFileInfo::exists(path));
    }

    void aPluginLoadsOnceAndAReloadKeepsOnlyTheOneAsked()
    {
        DependantInfoStruct deps;
        CMultiProvsTaxMgr m(MODE_FROM_FILE, &deps);
        QVERIFY(!m.getProvMgr(PROV_QC, false));
        QVERIFY(!m.getProvMgr(PROV_NR, false));
        QVERIFY(!m.getProvMgr(ENUMTYPE_PROVINCE(-1), false));
        CProvincialTaxManager *on = m.getProvMgr(PROV_ON, false);
        QVERIFY(on);
        QCOMPARE(on->province(), PROV_ON);
        QCOMPARE(on->getDepInfo(), &deps);
        QCOMPARE(m.getProvMgr(PROV_ON, false), on);
        QVERIFY(m.getProvMgr(PROV_BC, false));
        QCOMPARE(active(m), (QList<unsigned>{2, 9}));
        QCOMPARE(m.getModeOneProvMgr()->province(), PROV_BC);

        // Main-jurisdiction rule: only a manager of the main jurisdiction answers.
        double v = 0;
        m.setMainProvince(PROV_NR);
        QVERIFY(!m.getProvAmountClaimed(11001, v));

        QVERIFY(m.getProvMgr(PROV_AB, true));
        QCOMPARE(active(m), (QList<unsigned>{1}));
        QVERIFY(!isMapped(pluginPath(PROV_ON)));
        QVERIFY(!isMapped(pluginPath(PROV_BC)));
        QVERIFY(isMapped(pluginPath(PROV_AB)));
        m.FreeData();
        QVERIFY(active(m).isEmpty());
        QVERIFY(!isMapped(pluginPath(PROV_AB)));
        QVERIFY(CMessageHook::shown().isEmpty());
    }

    void pluginObjectsAreFreedBeforeTheirLibraryGoes()
    {
        DependantInfoStruct deps;
        CMultiProvsTaxMgr m(MODE_NEW_RETURN, &deps);
        // Mode 1: a provincial form comes from its own jurisdiction's plug-in.
        CTaxData_Form *s2 = m.NewFormData(FORM_ON_S2, true);
        QVERIFY(s2);
        QCOMPARE(active(m), (QList<unsigned>{9}));
        CTaxData_Form *wiz = m.NewWizardData();
        QVERIFY(wiz);
        QCOMPARE(m.liveObjectCount(), 2);

        // A reload takes the manager out of its slot, but its library stays
        // while its objects live.
        QVERIFY(m.getProvMgr(PROV_BC, true));
        QCOMPARE(active(m), (QList<unsigned>{2}));
        QVERIFY(isMapped(pluginPath(PROV_ON)));
        QVERIFY(m.FreeFormData(s2, true));
        QVERIFY(isMapped(pluginPath(PROV_ON)));
        QVERIFY(m.FreeWizardData());
        QCOMPARE(m.liveObjectCount(), 0);
        QVERIFY(!isMapped(pluginPath(PROV_ON)));
        QVERIFY(isMapped(pluginPath(PROV_BC)));
    }

    void aReturnFreesItsProvincialFormsThroughThePlugin()
    {
        const QString on = pluginPath(PROV_ON);
        {
            CFamilyTaxData f(MODE_NEW_RETURN);
            IndividualTaxData *tp = f.getTaxpayer();
            tp->setProvince(PROV_NR);
            STRUCT_FORMDATA_ITEM_2004 *item = tp->NewFormDataItem(FORM_ON_S11, 0, true, 0, false);
            QVERIFY(item && item->pForm);
            QVERIFY(tp->NewWizData(WIZ_PROVINCIAL));
            QVERIFY(isMapped(on));

            // A copy of the return loads its own hold on the plug-in.
            CFamilyTaxData copy(MODE_NEW_RETURN);
            copy = f;
            QVERIFY(copy == f);
            tp->RemoveFormData(item->pForm, true, false);
            QCOMPARE(tp->getProvMgrs().liveObjectCount(), 1);
            QVERIFY(isMapped(on));
        }
        QVERIFY(!isMapped(on));
    }

    void testPrintReturnTakesProvincialFormsThroughItsOwnManager()
    {
        {
            CFamilyTaxData f(MODE_FROM_FILE);
            f.CreateTestPrintFile();
            IndividualTaxData *tp = f.getTaxpayer();
            QVERIFY(tp->HasForm(FORM_ON_S2));
            QVERIFY(tp->HasForm(FORM_YT_S11));
            QVERIFY(tp->HasForm(FORM_T1));
            QVERIFY(tp->getProvMgrs().liveObjectCount() > 0);
            // Read back in mode 0, a provincial form still finds its plug-in.
            CMultiProvsTaxMgr reader(MODE_FROM_FILE, &f.dependants());
            CTaxData_Form *again = reader.NewFormData(FORM_ON_S2, true);
            QVERIFY(again);
            QVERIFY(reader.FreeFormData(again, true));
        }
        QVERIFY(!isMapped(pluginPath(PROV_ON)));
        QVERIFY(CMessageHook::shown().isEmpty());
    }
};

QTEST_MAIN(TestProvMgr)
#include "tst_provmgr.moc"
