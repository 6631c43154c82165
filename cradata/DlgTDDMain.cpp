/*
 * Lists the stored downloads of one table, starts new ones and opens or removes the selected one.
 * Rows pass from the SQL query through m_pModel and the sorting m_pProxy to the table view, so a
 * selected view row must be mapped back to the source before use. m_mode picks the table and the
 * meaning of the stored report: HTML text in mode 1, a file path or a message starting with "For "
 * in mode 2. Viewing reads the report by the entry's id, as the list entries are built without it.
 */
#include "DlgTDDMain.h"
#include "AFR_Data.h"
#include "AFR_Message.h"
#include "AFR_Option.h"
#include "DataAFR.h"
#include "DlgTDDEnterSin.h"
#include "DlgTDDProgressWait.h"
#include "MyWaitCursor.h"
#include "ReturnWindowBase.h"
#include "TDDDataEntriesModel.h"
#include "TDDDataEntry.h"
#include "TDDTaxDataOnePerson.h"
#include "TabWndApp.h"
#include "TddAutoFill.h"
#include "WizardBase.h"
#include "ui_DlgTDDMain.h"
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QSortFilterProxyModel>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>
#include <exception>

namespace {
// Until the shell gives the terms dialog, the terms are shown in a question.
bool askTermsInQuestion(QWidget *parent, const QString &title, const QString &resource)
{
    QFile f(resource);
    // A resource that cannot be opened leaves the text empty; the question is still asked, with
    // the title and the agreement line only.
    QString text = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    return TabWndApp::gAppQuestion(
        title + QStringLiteral("\n\n") + text + QStringLiteral("\n\nI agree to the terms and conditions"), parent);
}
} // namespace

DlgTDDMain::TermsAsker DlgTDDMain::s_termsAsker = askTermsInQuestion;

void DlgTDDMain::setTermsAsker(TermsAsker asker)
{
    // An empty asker brings back the question box, so on_btnNew_clicked can call s_termsAsker
    // without testing it.
    s_termsAsker = asker ? std::move(asker) : TermsAsker(askTermsInQuestion);
}

DlgTDDMain::DlgTDDMain(short mode, QSqlDatabase &db, const CString &sin, ReturnWindowBase *window, QWidget *parent)
    : QDialog(parent), m_pModel(new TDDDataEntriesModel(this)), m_pProxy(new QSortFilterProxyModel(this)), m_sin(sin),
      m_db(db), m_mode(mode), m_pWindow(window), ui(new Ui::DlgTDDMain)
{
    ui->setupUi(this);
    if (mode != 1)
        setWindowTitle(tr("Express Notice of Assessment"));
    ui->tableView->verticalHeader()->hide();
    ui->tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->tableView->setStyleSheet(
        QStringLiteral("QHeaderView::section {background-color:cyan; font-weight:bold; height:22;}"));
    ui->tableView->horizontalHeader()->setStretchLastSection(true);
    ui->tableView->setSortingEnabled(true);
    ui->btnClose->setDefault(true);
}

DlgTDDMain::~DlgTDDMain()
{
    delete ui;
}

void DlgTDDMain::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    RefillItems();
    // The rows are reloaded on each show, but the proxy, sort indicator and column widths are set
    // only the first time, so a sort the user chose is kept.
    if (m_pProxy->sourceModel() != m_pModel) {
        m_pProxy->setSourceModel(m_pModel);
        m_pProxy->setFilterKeyColumn(2);
        ui->tableView->setModel(m_pProxy);
        // unsorted until the user clicks a header: newest first as loaded
        ui->tableView->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
        ui->tableView->setColumnWidth(0, 120);
        ui->tableView->setColumnWidth(1, 260);
        ui->tableView->setColumnWidth(2, 50);
    }
}

void DlgTDDMain::RefillItems()
{
    m_pModel->clear();
    if (m_mode == 1)
        LoadTDDDataFromDB();
    else
        LoadNOADataFromDB();
}

// Returns the number of rows appended; a failed query gives 0, the same as an empty table. Values
// are fetched by column name, so each statement passed in must yield id, sin, create_time and
// taxyear.
int DlgTDDMain::loadList(const char *sql)
{
    int n = 0;
    try {
        QSqlQuery q(m_db);
        if (!q.exec(QString::fromLatin1(sql)))
            return 0;
        while (q.next()) {
            m_pModel->append(new TDDDataEntry(q.value("id").toInt(), q.value("sin").toString(),
                                              q.value("create_time").toString(), q.value("taxyear").toInt()));
            ++n;
        }
    } catch (const std::exception &) {
    }
    return n;
}

int DlgTDDMain::LoadTDDDataFromDB()
{
    return loadList("select p.sin, d.id, d.create_time, d.taxyear from tb_taxdata d, tb_taxpayers p "
                    "where d.uid=p.id order by create_time desc");
}

int DlgTDDMain::LoadNOADataFromDB()
{
    return loadList("select p.sin, d.id, d.create_time, d.taxyear from tb_taxnoa d, tb_taxpayers p "
                    "where d.uid=p.id order by create_time desc");
}

TDDDataEntry *DlgTDDMain::getSelEntry() const
{
    const QItemSelectionModel *sel = ui->tableView->selectionModel();
    // The view has no selection model until showEvent has given it the proxy.
    if (!sel)
        return nullptr;
    const QModelIndexList rows = sel->selectedRows();
    if (rows.isEmpty())
        return nullptr;
    // After a sort, view row 0 may be source row 5, so the index goes through the proxy before the
    // model is asked.
    return m_pModel->getElementData(m_pProxy->mapToSource(rows.first()).row());
}

bool DlgTDDMain::LoadHtmlByIDFromDB(int id, CString &sin, int &unused, CString &report)
{
    Q_UNUSED(unused);
    // Cleared first, so a failed query or a missing row leaves both strings empty; viewAutoFill
    // and viewNotice rely on this and do not test the result.
    sin.clear();
    report.clear();
    QSqlQuery q(m_db);
    if (m_mode == 1)
        q.prepare(QStringLiteral("select p.sin, html1, create_time, taxyear from tb_taxdata d, tb_taxpayers p "
                                 "where d.id=:id and p.id=d.uid order by create_time desc"));
    else
        q.prepare(QStringLiteral("select p.sin, htmlfile, create_time from tb_taxnoa d, tb_taxpayers p "
                                 "where d.id=:id and p.id=d.uid order by create_time desc"));
    q.bindValue(QStringLiteral(":id"), id);
    if (!q.exec() || !q.next())
        return false;
    sin = q.value(0).toString();
    report = q.value(1).toString();
    return true;
}

// Reads the XML in data1, which the fill uses, not the html1 report shown to the user. The table
// is tb_taxdata whatever m_mode is, so the id must come from a mode 1 list.
int DlgTDDMain::LoadPersonDataByIDFromDB(int id, TDDTaxDataOnePerson &person)
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("select data1, create_time from tb_taxdata where id=:id order by create_time desc"));
    q.bindValue(QStringLiteral(":id"), id);
    if (!q.exec() || !q.next())
        return 0;
    CString message;
    const int r = person.parseXMLText(q.value(0).toByteArray().toStdString(), message);
    return r == 0 ? 1 : -2;
}

int DlgTDDMain::removeByIDFromDB(int id)
{
    // The notice's path is read from its row, so the file is dealt with before the row is deleted.
    // Mode 1 keeps its report inside the row and has no file to remove.
    if (m_mode == 2) {
        CString sin, report;
        int unused = 0;
        // a message text names no file and deletes nothing
        if (LoadHtmlByIDFromDB(id, sin, unused, report) && !report.startsWith(QLatin1String("For "))
            && QFileInfo(report).isFile())
            QFile::remove(report);
    }
    QSqlQuery q(m_db);
    q.prepare(m_mode == 1 ? QStringLiteral("delete from tb_taxdata where id=:uid")
                          : QStringLiteral("delete from tb_taxnoa where id=:uid"));
    q.bindValue(QStringLiteral(":uid"), id);
    return q.exec() ? 0 : -1;
}

void DlgTDDMain::on_btnClose_clicked()
{
    reject();
}

void DlgTDDMain::on_btnNew_clicked()
{
    const QString title = m_mode == 1 ? QStringLiteral("Auto-Fill Tax Return") : QStringLiteral("View NOA");
    const QString terms = m_mode == 1 ? QStringLiteral(":/tdd/tdd/tdd_netfile.txt")
                                      : QStringLiteral(":/tdd/tdd/noa_netfile.txt");
    if (!s_termsAsker(this, title, terms))
        return;
    std::vector<std::string> sins;
    {
        DlgTDDEnterSin dlg(sins, this);
        if (dlg.exec() != QDialog::Accepted)
            return;
    }
    int count = 0;
    std::map<std::string, CString> messages;
    {
        // The results are copied out before the block ends, because the dialog is destroyed there.
        // The value of exec is not used; the record count decides what the user is told.
        DlgTDDProgressWait dlg(m_mode == 1 ? 1 : 2, sins, m_db, this);
        dlg.exec();
        count = dlg.recordCount();
        messages = dlg.messages();
    }
    if (count > 0) {
        RefillItems();
        for (const auto &m : messages)
            TabWndApp::gAppInformation(m.second);
    } else {
        TabWndApp::gAppInformation(QStringLiteral("No record is found at the CRA system, please try later!"));
    }
}

void DlgTDDMain::on_btnView_clicked()
{
    const TDDDataEntry *e = getSelEntry();
    if (!e)
        return;
    if (m_mode == 1)
        viewAutoFill(e->getId());
    else
        viewNotice(e->getId());
}

void DlgTDDMain::viewAutoFill(int id)
{
    CString storedSin, report;
    int unused = 0;
    LoadHtmlByIDFromDB(id, storedSin, unused, report);
    // A missing row gives an empty storedSin, and m_sin is empty without a person shown; both make
    // this false, and the wizard then has the report page alone.
    const bool fillAllowed = !m_sin.isEmpty() && m_sin == storedSin;

    // The pages keep pointers or references to options and report, so both are declared before the
    // wizard: locals are destroyed in reverse order and the wizard goes first.
    DataAFR options;
    WizardBase wizard(this, QStringLiteral("Auto-Fill Tax Return"));
    auto *data = new AFR_Data(report, &wizard);
    wizard.addPage(data);
    if (fillAllowed) {
        wizard.addPage(new AFR_Message(&options, &wizard));
        wizard.addPage(new AFR_Option(&options, &wizard));
        wizard.setButtonText(QWizard::FinishButton, tr("Auto-Fill Return"));
    }
    wizard.initUI(740, 600);
    wizard.setWizardStyle(QWizard::ClassicStyle);
    // Finishing a wizard with only the report page also ends here, so nothing is written unless
    // the stored S.I.N. matched.
    if (wizard.exec() != QDialog::Accepted || !fillAllowed || !m_pWindow || !m_pWindow->getFamilyData())
        return;

    bool filled = false;
    {
        MyWaitCursor wait;
        TDDTaxDataOnePerson person(0);
        // a download that cannot be read fills nothing, so that the slips of
        // an earlier fill are not taken out for nothing
        if (LoadPersonDataByIDFromDB(id, person) == 1) {
            TddAutoFill::AutoFillReturn(*m_pWindow->getFamilyData(), person, &options);
            if (m_afterFill)
                m_afterFill();
            filled = true;
        }
    }
    if (!filled) {
        TabWndApp::gAppInformation(
            QStringLiteral("The stored tax data cannot be read; the return was not changed."), this);
        return;
    }
    // The list closes only after a fill; the returns above leave it open.
    accept();
}

void DlgTDDMain::viewNotice(int id)
{
    CString storedSin, report;
    int unused = 0;
    LoadHtmlByIDFromDB(id, storedSin, unused, report);
    // NOATaxDataOnePerson::summaryMessage writes these texts; the leading "For " is what tells
    // them from a path, so both places must change together.
    if (report.startsWith(QLatin1String("For "))) {
        TabWndApp::gAppInformation(report, this);
        return;
    }
    if (!report.isEmpty() && QFileInfo(report).isFile())
        QDesktopServices::openUrl(QUrl::fromLocalFile(report));
    else
        TabWndApp::gAppInformation(QStringLiteral("cannot find the file for viewing"), this);
}

void DlgTDDMain::on_btnRemove_clicked()
{
    const QItemSelectionModel *sel = ui->tableView->selectionModel();
    if (!sel || sel->selectedRows().isEmpty())
        return;
    // The entry and the later remove both need the source index; once the view is sorted, its own
    // row could name another entry.
    const QModelIndex source = m_pProxy->mapToSource(sel->selectedRows().first());
    const TDDDataEntry *e = m_pModel->getElementData(source.row());
    if (!e)
        return;
    // the list keeps a row whose download is still stored
    if (removeByIDFromDB(e->getId()) == 0)
        m_pModel->remove(source);
}
