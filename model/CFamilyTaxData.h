#pragma once
// The open return: the taxpayer's and the spouse's returns, the dependants
// they share, the person currently shown and the remembered form position.
#include <list>
#include "CPersonalSettings.h"
#include "DependantInfoStruct.h"
#include "IndividualTaxData.h"
#include <QList>
#include <QPair>
#include <QString>
#include <vector>

class MyDataStream;
class QString;
struct STRUCT_IMPORT_LASTYEAR_PARAM;
class DataNewReturnBasic;
class QTextStream;

// A short result line: "Ann [Bal. Due: 12.00]" or "Ann [Refund: 120.50]".
void getShortResult(const CString &name, double balance, CString &out);

class CFamilyTaxData
{
public:
    static constexpr int kPersonSlots = 14;
    static constexpr int kTaxpayer = -2;
    static constexpr int kSpouse = -1;

    explicit CFamilyTaxData(ENUM_MultiProvsTaxMgrMode mode);
    ~CFamilyTaxData();
    CFamilyTaxData(const CFamilyTaxData &) = delete;

    void FreeData();
    bool softCopy(CFamilyTaxData &other);
    CFamilyTaxData &operator=(CFamilyTaxData &other);
    bool operator==(CFamilyTaxData &other);
    // Asks about unsaved changes: the persons and the dependants.
    bool operator!=(CFamilyTaxData &other) { return !(*this == other); }

    ENUM_MultiProvsTaxMgrMode getMode() const { return m_eMode; }

    // Current person: -2 taxpayer, -1 spouse; no other index is taken.
    int setCurIndv(int index);
    int getCurIndv() const { return m_iCurIndv; }
    IndividualTaxData *getCurIndvTaxData() const { return _getIndvTaxData(m_iCurIndv); }
    IndividualTaxData *getNonCurIndvTaxData() const;
    IndividualTaxData *_getIndvTaxData(int index) const;
    IndividualTaxData *getTaxpayer() const { return m_persons[0]; }
    IndividualTaxData *getSpouse() const { return m_persons[1]; }

    // Forwarders to the current person.
    bool HasForm(ENUMTYPE_FORM type) const;
    CTaxData_Form *GetFormData(ENUMTYPE_FORM type, bool create);
    STRUCT_FORMDATA_ITEM_2004 *GetFormDataItem(ENUMTYPE_FORM type, bool create);
    int GetCountOfForm(ENUMTYPE_FORM type) const;
    STRUCT_SLIPDATA_ITEM_2004 *NewSlipData(ENUMTYPE_SLIP type, int id, int sharedId);
    STRUCT_NOTEDATA_ITEM_2004 *NewNoteData(int id);
    void RemoveNoteData(CTaxData_Form *note);
    void RemoveSlipData(CTaxData_Form *slip);
    // A new T1032 on a coupled return also gives the other person one.
    STRUCT_FORMDATA_ITEM_2004 *NewFormDataItem(ENUMTYPE_FORM type, int id, bool append, int sharedId, bool init);
    void RemoveFormData(CTaxData_Form *form, bool fromList, bool withRelated);

    // The spouse return holds a T1 while the taxpayer's does, or a T1159 when
    // the taxpayer's holds no T1. Tested afresh each time.
    bool IsCoupledReturn() const;

    bool IsTaxFormSharedWithSpouse(CTaxData_Form *form) const;
    bool IsTaxSlipSharedWithSpouse(CTaxData_Form *slip) const;
    void ShareTaxFormWithSpouse(CTaxData_Form *form, int otherId);
    void ShareTaxSlipWithSpouse(CTaxData_Form *slip, int otherId);
    void UnShareTaxFormWithSpouse(CTaxData_Form *form);
    void UnShareTaxSlipWithSpouse(CTaxData_Form *slip);

    // ---- new return, province change, coupling ----
    int NewData(DataNewReturnBasic *wizard);
    // Only this edition's jurisdictions (14 to 16) are taken.
    bool ChangeProvince(ENUMTYPE_PROVINCE oldCode, ENUMTYPE_PROVINCE newCode, int both);
    ENUMTYPE_FORM FindExtraFormToBeAdded(ENUMTYPE_FORM type);
    // Links between the persons' items are not carried over: each person's
    // shared IDs are cleared, since IDs of two returns made apart collide.
    bool CoupleTaxReturn(CFamilyTaxData *other);
    // Makes a coupled return single: the taxpayer stays (keepSpouse false) or
    // the spouse takes the taxpayer's place; the other person's record is
    // freed and replaced by an empty one, and the remaining person's shared
    // IDs are cleared. The remaining person becomes current. False (nothing
    // changed) when the return is not coupled.
    bool DeCoupleReturn(bool keepSpouse);
    int SyncT778ToSpouseReturn();
    int SyncMailingAddrToSpouseReturn();
    int CopyTaxPreparerInfo();
    void getFamilyFullName(CString &taxpayer, CString &spouse);
    void GetActiveProvinces(std::list<unsigned int> &out);
    // The all-forms test return (jurisdiction 14, so that it can be saved and read).
    void CreateTestPrintFile();

    // ---- person data of the current person ----
    bool getFedStringClaimed(int field, CString &out);
    bool getFedAmountClaimed(int field, double &out);
    bool getFedAmountClaimed(int field, int &out);
    bool setFedString(int field, const CString &text);
    // Fields 10321 and 10322 are written in both persons of a coupled return.
    bool setFedAmount(int field, int value, double amount);

    // ---- status, result lines, report, selector, file names ----
    CString GetReturnStatusString(int);
    CString GetFamilyReturnStatusString();
    void GetFamilyReturnStatus(double &taxpayer, double &spouse, double &family);
    void getFamilyResult(CString &taxpayer, CString &spouse, CString &family);
    void getReport(int, QString &out);
    // Fills a person selector (a combo box: clear, addItem(text, data),
    // setCurrentIndex, count) with the taxpayer and, when coupled, the spouse,
    // and makes the chosen one current; returns the number of entries.
    template <typename Box>
    int fillComboBox(Box *box, bool selectSpouse)
    {
        box->clear();
        for (const QPair<QString, int> &entry : personSelectorEntries())
            box->addItem(entry.first, entry.second);
        m_iCurIndv = selectSpouse ? kSpouse : kTaxpayer;
        box->setCurrentIndex(selectSpouse ? 1 : 0);
        return box->count();
    }
    // The selector's entries: the name shown (or a placeholder) and the
    // person's index value.
    QList<QPair<QString, int>> personSelectorEntries();
    QString GetReturnFileNameWithoutSuffix();
    CString GetNetfileNameWithoutSuffix();
    int getSlipSummary(QTextStream &out);
    void updateFilingStatus(ENUMTYPE_FORM type, int status, const CString &text);

    // ---- calculation driver ----
    // Recalculates the return after a change of `changed` (may be null): the
    // number of forms the steps added or removed (always 0 on a T1159-only
    // return).
    int Calculate(ENUMTYPE_FROM from, CTaxData_Form *changed);
    // Data the spouses of a coupled return hand each other after a step (0..5).
    void ExchangeCoupledTaxData(IndividualTaxData::EnumCalculateStep step);
    // Keeps the other person's linked copy of a changed shared item in step,
    // or clears the link when the copy is gone.
    void UpdateLinkedCopy(ENUMTYPE_FROM kind, CTaxData_Form *changed);
    // When set, every step call, exchange and summary update of Calculate is
    // appended ("tp:0", "sp:3 type=6", "exchange:2", "t1ks:tp", ...).
    void setCallLog(std::vector<QString> *log) { m_pCallLog = log; }

    // Whether Schedule 6 may be worth adding: false when the current person
    // holds it; the couple's summed incomes against the taxpayer's boundaries.
    bool MaySchedule6Needed() const;

    DependantInfoStruct &dependants() { return m_deps; }
    const DependantInfoStruct &dependants() const { return m_deps; }
    CPersonalSettings &personalSettings() { return m_settings; }

    // ---- return file ----
    // Whole-file results: 0 read or written; 107 the file cannot be opened;
    // 111, 119, -3, -4 and IndividualTaxData::kResultDamaged from a person
    // record; -1 the taxpayer's jurisdiction is 0 (read as damaged); 112 the
    // password was cancelled or refused; kResultSaveFailed nothing was saved
    // (the file could not be created, a write failed or the commit failed).
    static constexpr int kResultCannotOpen = 107;
    static constexpr int kResultPassword = 112;
    static constexpr int kResultSaveFailed = IndividualTaxData::kResultWriteFailed;

    int serialize(unsigned char purpose, MyDataStream &ar);
    int _extraSerialize(unsigned char purpose, MyDataStream &ar);
    // The file helpers hand the edition value (CModelContext::appPurpose()) to
    // serialize.
    // Reads a return file into a new return (mode 0) that the caller owns
    // whatever the result; null (result 107) when the file cannot be opened.
    static CFamilyTaxData *serializeFromFile(const CString &path, int &result);
    bool shouldCheckReadPassword() const;
    // The typed text is the taxpayer's file password, case ignored.
    bool checkReadPassword(const CString &typed) const;
    // Writes the return to path through a temporary file that replaces it
    // only when every write succeeded; on failure the previous file is left
    // as it was, error (when given) says why and the result is not 0.
    int saveToFile(const QString &path, QString *error = nullptr);

    // ---- prior-year import ----
    void Build2003DataTo2004(STRUCT_IMPORT_LASTYEAR_PARAM *param);

private:
    ENUM_MultiProvsTaxMgrMode m_eMode;
    CPersonalSettings m_settings;
    IndividualTaxData *m_persons[kPersonSlots] = {};
    DependantInfoStruct m_deps;
    int m_iCurIndv = kTaxpayer;
    std::vector<QString> *m_pCallLog = nullptr;

    int calcPerson(IndividualTaxData *p, bool fromWizard, int changedType, int step);
    void logCall(const QString &entry);
};
