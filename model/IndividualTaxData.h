#pragma once
// One person's return: the forms, slips, notes and wizard records it holds,
// the next unique item ID, the jurisdiction and the person's plug-ins.
#include <QDate>
#include <list>
#include <memory>
#include <optional>
#include <set>
#include <vector>
#include "CEnumTaxFormObj.h"
#include "CEnumTaxNoteObj.h"
#include "CEnumTaxSlipObj.h"
#include "CEnumTaxWizardObj.h"
#include "CMultiProvsTaxMgr.h"
#include "CReservedArea.h"
#include "CString.h"
#include "TaxDataItems.h"
#include "TaxEnums.h"
#include <QDate>

class CCalcPipeline;
class CSlipTotals;
class MyDataStream;
struct DependantInfoStruct;
struct STRUCT_SLIPDATA_CALCULATION;
struct STRUCT_IMPORT_LASTYEAR_PARAM;
struct STRUCT_SLIPDATA_CALCULATION;
class QTextStream;
class TaxData_TaxNote;
class TaxData_T2209_2036;

class IndividualTaxData
{
public:
    static constexpr int kDataVersion = 66098;
    static constexpr int kFirstUniqueId = 100;
    // A file whose next unique ID is above this is damaged: IDs must be able
    // to grow for every item a session may still add.
    static constexpr int kMaxNextUniqueId = 0x3fffffff;

    IndividualTaxData(ENUM_MultiProvsTaxMgrMode mode, DependantInfoStruct *dependants);
    virtual ~IndividualTaxData();
    IndividualTaxData(const IndividualTaxData &) = delete;

    void FreeData();

    // Factories: a new object the caller owns, or null.
    static CTaxData_Form *AllocFedFormData(ENUMTYPE_FORM type);
    static CTaxData_Form *AllocSlipData(ENUMTYPE_SLIP type);
    static TaxData_TaxNote *AllocNoteData();

    // Developer print data: the print engine's constant classes
    // ("TaxFormType.java", "SlipDataType.java", "NoteDataType.java") written
    // into javaFolder, with every form's and slip's own descriptions (XML
    // descriptions into xmlFolder, construction descriptions into
    // bformFolder). An empty javaFolder writes nothing.
    static void WriteJavaXMLFile(const QString &javaFolder, const QString &xmlFolder, const QString &bformFolder);
    static void WriteJavaSlipFile(const QString &javaFolder, const QString &bformFolder);
    static void WriteJavaNoteFile(const QString &javaFolder);

    // Forms.
    STRUCT_FORMDATA_ITEM_2004 *NewFormDataItem(ENUMTYPE_FORM type, int id, bool append, int sharedId, bool init);
    STRUCT_FORMDATA_ITEM_2004 *GetFormDataItem(ENUMTYPE_FORM type, bool create)
    {
        if (STRUCT_FORMDATA_ITEM_2004 *it = singleFormItem(type))
            return it;
        return create ? createFormItem(type) : nullptr;
    }
    CTaxData_Form *GetFormData(ENUMTYPE_FORM type, bool create)
    {
        STRUCT_FORMDATA_ITEM_2004 *it = GetFormDataItem(type, create);
        return it ? it->pForm : nullptr;
    }
    void GetFormDataList(ENUMTYPE_FORM type, std::list<STRUCT_FORMDATA_ITEM_2004 *> &out);
    bool HasForm(ENUMTYPE_FORM type) const
    {
        if (!indexedFormType(type))
            return hasFormInList(type);
        const std::vector<FormSlot> &index = formIndex();
        return size_t(type) < index.size() && index[size_t(type)].any;
    }
    int GetCountOfForm(ENUMTYPE_FORM type) const;
    CTaxData_Form *GetMainFormData();
    // The single form of the type, or null (none or several); never creates.
    CTaxData_Form *singleForm(ENUMTYPE_FORM type) const
    {
        STRUCT_FORMDATA_ITEM_2004 *it = singleFormItem(type);
        return it ? it->pForm : nullptr;
    }
    void RemoveFormData(CTaxData_Form *form, bool fromList, bool withRelated);
    bool SetSharedForm(CTaxData_Form *form, int sharedId);
    int GetFormID(CTaxData_Form *form) const;
    int GetSharedFormID(CTaxData_Form *form) const;
    STRUCT_FORMDATA_ITEM_2004 *FindFormItem(CTaxData_Form *form) const;
    STRUCT_FORMDATA_ITEM_2004 *FindFormItemById(int id) const;

    // Slips.
    STRUCT_SLIPDATA_ITEM_2004 *NewSlipData(ENUMTYPE_SLIP type, int id, int sharedId);
    CTaxData_Form *GetSlipData(ENUMTYPE_SLIP type, int id, bool create);
    void GetSlipDataList(ENUMTYPE_SLIP type, std::list<STRUCT_SLIPDATA_ITEM_2004 *> &out);
    int GetCountOfSlip(ENUMTYPE_SLIP type) const;
    void RemoveSlipData(CTaxData_Form *slip);
    bool SetSharedSlip(CTaxData_Form *slip, int sharedId);
    int GetSlipID(CTaxData_Form *slip) const;
    int GetSharedSlipID(CTaxData_Form *slip) const;
    STRUCT_SLIPDATA_ITEM_2004 *FindSlipItem(CTaxData_Form *slip) const;
    STRUCT_SLIPDATA_ITEM_2004 *FindSlipItemById(int id) const;
    bool HasSharedComponent();

    // Notes. A note given an ID below 1 takes the next unique ID, like every item.
    STRUCT_NOTEDATA_ITEM_2004 *NewNoteData(int id);
    TaxData_TaxNote *GetNoteData(int id, bool create);
    void RemoveNoteData(CTaxData_Form *note);

    // Wizard records (never stored in the return file).
    STRUCT_WIZDATA_ITEM_2004 *NewWizData(ENUMTYPE_TAXWIZARD type);
    CTaxData_Form *GetWizData(ENUMTYPE_TAXWIZARD type, bool create);

    void SetCoupledReturn(bool coupled);
    bool IsCoupled() const { return m_bCoupled; }
    bool AllowForPrint(unsigned char) const { return true; }
    void AdjustT1KSToFrontPage();

    bool EnumTaxForms(CEnumTaxFormObj *v, void *context);
    bool EnumTaxSlips(CEnumTaxSlipObj *v, void *context);
    void EnumTaxNotes(CEnumTaxNoteObj *v, void *context);
    void EnumTaxWizards(CEnumTaxWizardObj *v, void *context);

    bool softCopy(IndividualTaxData &other);
    IndividualTaxData &operator=(IndividualTaxData &other);
    bool operator==(IndividualTaxData &other);
    bool operator!=(IndividualTaxData &other) { return !(*this == other); }

    int GetNextUniqueID() { return m_iNextUniqueId++; }
    int PeekNextUniqueID() const { return m_iNextUniqueId; }
    void SetNextUniqueID(int id) { m_iNextUniqueId = id; }

    // New-form pre-fill: the values a new form takes from the rest of the return.
    void InitNewFormData(CTaxData_Form *form);

    // ---- new return, required forms and province change ----
    void NewData(ENUMTYPE_PROVINCE code, const CString &firstName, const CString &lastName, const CString &sin,
                 QDate birthDate, ENUMTYPE_MARITAL_STATUS status, const CString &spouseFirstName,
                 const CString &spouseLastName, const CString &spouseSin, QDate spouseBirthDate);
    void SetTaxReturnDefaultValues();
    void DoSthAfterReading(unsigned char purpose);
    void MakeSureSomeFormsExist(unsigned char purpose, ENUMTYPE_PROVINCE code);
    bool IsFormNeeded(ENUMTYPE_FORM type);
    void CanAddNewForm(ENUMTYPE_FORM type, std::list<CString> &messages);
    ENUMTYPE_FORM FindExtraFormToBeAdded(ENUMTYPE_FORM type);
    CTaxData_Form *_FindExtraFormToBeRemoved(CTaxData_Form *form);
    // Only this edition's jurisdictions (14 to 16) are taken; any other code
    // is refused with false and nothing changes.
    bool ChangeProvince(ENUMTYPE_PROVINCE oldCode, ENUMTYPE_PROVINCE newCode);
    static bool isEditionJurisdiction(int code) { return code >= PROV_NR && code <= PROV_NR_217; }
    bool _isNonResidentReturn() const { return m_iProvince > PROV_YT; }
    void findAddFormForProv(ENUMTYPE_PROVINCE code, std::list<STRUCT_FORMDATA_ITEM_2004 *> &out);
    void findRemoveFormForProv(ENUMTYPE_PROVINCE code, std::list<STRUCT_FORMDATA_ITEM_2004 *> &out);
    void ResetFormData(ENUMTYPE_FORM type);
    // Schedule 11 and Schedule 2 with the jurisdiction's own form of the set.
    void GetS11FormData();
    void GetS2FormData();

    // ---- person data by field number and named getters ----
    bool getFedStringClaimed(int field, CString &out);
    bool getFedAmountClaimed(int field, double &out);
    bool getFedAmountClaimed(int field, int &out);
    bool setFedAmount(int field, int value, double amount);
    bool setFedString(int field, const CString &text);
    CString GetFirstName();
    CString GetLastName();
    void GetFirstName(CString &first, CString &second);
    CString GetSIN();
    QDate GetDOB();
    CString GetSpouseSIN();
    CString GetSpouseFirstName();
    CString GetSpouseLastName();
    QDate GetSpouseDOB();
    void GetPersonalBasicInfo(CString &sin, CString &givenName, CString &secondName, CString &familyName,
                              CString &email, QDate &birthDate, double &balance);
    ENUMTYPE_MARITAL_STATUS GetMaritalStatus();
    void SetMaritalStatus(ENUMTYPE_MARITAL_STATUS status);
    bool isSpouseRelated();
    bool canBeCoupledReturn();
    // The single T1 (type 1) of the person, or null.
    CTaxData_Form *getT1();

    // ---- status, file names, slip summary, filing record ----
    CString GetReturnStatusString(int);
    CString GetNetfileNameWithoutSuffix();
    CString GetReturnFileNameWithoutSuffix() { return GetNetfileNameWithoutSuffix(); }
    int getSlipSummary(QTextStream &out);
    void updateFilingStatus(ENUMTYPE_FORM type, int status, const CString &text);


    int getProvince() const { return m_iProvince; }
    void setProvince(int p) { m_iProvince = p; }
    bool IsT1159Only() const { return m_iProvince == PROV_NR_T1159; }
    CMultiProvsTaxMgr &getProvMgrs() { return m_provMgr; }
    DependantInfoStruct *getDependants() const { return m_pDeps; }

    // The caller may change the list it gets: the lookups by type look at it
    // afresh afterwards. Code that only reads it takes the const list.
    std::list<STRUCT_FORMDATA_ITEM_2004 *> &forms()
    {
        m_formIndexValid = false;
        return m_forms;
    }
    std::list<STRUCT_SLIPDATA_ITEM_2004 *> &slips() { return m_slips; }
    std::list<STRUCT_NOTEDATA_ITEM_2004 *> &notes() { return m_notes; }
    std::list<STRUCT_WIZDATA_ITEM_2004 *> &wizards() { return m_wizards; }
    const std::list<STRUCT_FORMDATA_ITEM_2004 *> &forms() const { return m_forms; }
    const std::list<STRUCT_SLIPDATA_ITEM_2004 *> &slips() const { return m_slips; }
    const std::list<STRUCT_NOTEDATA_ITEM_2004 *> &notes() const { return m_notes; }

    // ---- calculation: driver entry, preamble, step 0 and automatic forms ----
    enum EnumCalculateStep {
        CalcStep_Prepare = 0,
        CalcStep_Income = 1,
        CalcStep_TaxableIncome = 2,
        CalcStep_SpouseCredits = 3,
        CalcStep_FederalTax = 4,
        CalcStep_ProvincialTax = 5,
        CalcStep_Finish = 6,
    };
    // Runs one step for this person: forms added (steps 0 and 1) or removed
    // (step 6); 0 for the other steps and on a T1159-only return. The steps
    // and their order are CCalcPipeline's, which keeps what one pass (steps 0
    // to 6) hands from step to step.
    int Calculate(bool fromWizard, int changedType, EnumCalculateStep step, bool isSpouse);
    int _autoAddSomeForms();
    int _autoAddOneRelatedForm(ENUMTYPE_FORM type);
    int _autoCreateSch8RC381(int kind);
    int _autoRemoveSomeForms();
    void ExchangeDataBeforeCalc(bool fromWizard, int changedType);
    // Day counts of 2024 worked out by the preamble of the last step run.
    int getDaysInYear() const { return m_iDaysInYear; }
    int getBankruptDays() const { return m_iBankruptDays; }
    int getDaysInCanada() const { return m_iDaysInCanada; }
    void setDayCounts(int daysInYear, int bankruptDays, int daysInCanada);

    // ---- calculation: T1159-only return, thresholds, optimisation hint ----
    void _calculateForT1159Purpose();
    void GetIncomeThresholds(std::list<double> &out);
    void GetSingleReturnOptimize(std::list<CString> &out);

    // ---- calculation: slip totals ----
    // Recalculates every slip, adds the slips' amounts into totals (which the
    // caller initialised), creates the forms the slips call for and inserts
    // their types into forms. (The calculation itself totals the slips once
    // per pass, in step 0; IsFormNeeded and the slip summary total them
    // without creating forms: CSlipTotals.)
    void PrepareSlipsBeforeCalculate(STRUCT_SLIPDATA_CALCULATION &totals, std::set<ENUMTYPE_FORM> &forms);

    // ---- calculation helpers ----
    double getF50329(double cap);
    double getF50339(double unused);
    void CalculateT2209Adjust15Percent();
    void CalculateT2209FedPart();
    void CalculateT2209FromFedToProv();
    void PrepareT2209List(std::list<TaxData_T2209_2036 *> &out);
    double CalculatedSelfEmpIncomeForF5532();
    double CalcF5532ForSch6OrRefMedSupp(double amount);
    double CalculatedEarnedIncomeForT778();
    double CalculateF5530ForT778();
    void _calculateT2203BusiIncome();
    void _calculateT1032_step1();
    void _calculateT1032_step2();
    void CalculateAdjustment();
    void syncMultiProvFromT2203();
    void SyncDepSelAcrossMultiProvinces(int selection, int jurisdiction);
    void SyncDepInfo(int formType, DependantInfoStruct *deps);

    // ---- wizard bridge ----
    void WriteDataToWizards(bool unused);
    void ReadDataFromWizards(int type);

    // ---- new-form pre-fill and tax-preparer copy ----
    void CopyTaxPreparerInfo();
    static void setStringValueIfNotEmpty(CString &target, CString &value);
    bool CopyT1013Pref1() { return false; }
    bool CopyT1013Pref2() { return false; }

    // ---- T1 summary update ----
    void UpdateT1KS(bool first, IndividualTaxData *other);
    // ---- return file ----
    // Result codes of a person record besides the data version (success):
    // 111 malformed or later version, 119 a jurisdiction of another edition,
    // -3 a form / -4 a slip that cannot be made, kResultDamaged a record cut
    // short or unreadable, kResultWriteFailed the stream refused a write.
    static constexpr int kResultDamaged = -5;
    static constexpr int kResultWriteFailed = 108;
    // The text every written file carries in reserved slot 2 and hands to the
    // item records.
    static const char *const kFileText;
    enum : int { kSlotPassword = 1, kSlotFileText = 2 };

    int serialize(unsigned char purpose, MyDataStream &ar);
    void WriteBarcode(bool, MyDataStream &ar);
    void ReadBarcode(MyDataStream &ar);
    // A type dropped when read: retired types, the old forms 19, 22 and 33 of
    // a record after 2007, expired forms. (A second summary is dropped too;
    // that depends on what was read before, so the reader checks it itself.)
    bool isDataTypeSerializationSkipped(ENUMTYPE_FORM type) const;
    // The file password kept in memory (never written) and the form it takes
    // in reserved slot 1 (a salted hash, or a legacy plain slot as read).
    bool hasFilePassword() const { return !m_strPasswordStored.isEmpty(); }
    const CString &storedFilePassword() const { return m_strPasswordStored; }
    bool matchFilePassword(const CString &typed) const;
    const CString &fileText() const { return m_strFileText; }

    // ---- prior-year import ----
    void Build2003DataTo2004(STRUCT_IMPORT_LASTYEAR_PARAM *param);


    // ---- benefit estimates and the Schedule 6 hint ----
    void CalculateOtherBenefits(bool flag, IndividualTaxData *unused);
    bool isBenefitEligible(IndividualTaxData *) const { return false; }
    bool isFHSAEligible();
    bool hasS6Dependants() const;
    bool IsDisabled();
    // The table test (per-jurisdiction boundaries) and the test with the
    // current constants.
    bool MaySchedule6Needed();
    bool MaySchedule6Needed_v2();

    double m_dT1MAmount = 0;
    int m_iDataVersion = kDataVersion;
    int m_iTaxYear = 0;
    int m_iOpaque = -100;
    CReservedArea m_reserved;
    CString m_strPassword;

private:
    // Creates the single item of the type unless the person holds one or more.
    STRUCT_FORMDATA_ITEM_2004 *ensureForm(ENUMTYPE_FORM type);
    void createAlwaysWizards();

    // IsFormNeeded with the form types the slips call for computed at most
    // once per caller: slipForms is filled on first need and reused, so a
    // check over every form type totals the slips once, not once per type.
    bool isFormNeeded(ENUMTYPE_FORM type, std::optional<CSlipTotals> &slipForms);
    // The slips recalculated and totalled, no form created.
    CSlipTotals slipTotalsNow();

    void releaseForm(CTaxData_Form *form);
    int takeId(int id) { return id < 1 ? GetNextUniqueID() : id; }
    // The form items by type, for the lookups by type (the calculation makes
    // hundreds of them per pass, so the lookup is inline): per type its single
    // item (null for none or several) and whether the person holds any. Built
    // from m_forms at the first lookup after the list may have changed: every
    // change goes through this class or through the non-const forms(). Types
    // outside the index are looked up in the list itself.
    struct FormSlot
    {
        STRUCT_FORMDATA_ITEM_2004 *single = nullptr;
        bool any = false;
    };
    static constexpr int kIndexedFormTypes = 4096;
    static bool indexedFormType(ENUMTYPE_FORM type) { return type >= 0 && type < kIndexedFormTypes; }
    const std::vector<FormSlot> &formIndex() const
    {
        if (!m_formIndexValid)
            buildFormIndex();
        return m_formIndex;
    }
    void buildFormIndex() const;
    STRUCT_FORMDATA_ITEM_2004 *singleFormItem(ENUMTYPE_FORM type) const
    {
        if (!indexedFormType(type))
            return singleFormItemInList(type);
        const std::vector<FormSlot> &index = formIndex();
        return size_t(type) < index.size() ? index[size_t(type)].single : nullptr;
    }
    STRUCT_FORMDATA_ITEM_2004 *singleFormItemInList(ENUMTYPE_FORM type) const;
    bool hasFormInList(ENUMTYPE_FORM type) const;
    // Creates the single item of the type unless the person holds one or more
    // (the creating half of GetFormDataItem).
    STRUCT_FORMDATA_ITEM_2004 *createFormItem(ENUMTYPE_FORM type);
    mutable std::vector<FormSlot> m_formIndex;
    mutable bool m_formIndexValid = false;

    CMultiProvsTaxMgr m_provMgr;
    int m_iProvince = PROV_NONE;
    int m_iNextUniqueId = kFirstUniqueId;
    std::list<STRUCT_FORMDATA_ITEM_2004 *> m_forms;
    std::list<STRUCT_SLIPDATA_ITEM_2004 *> m_slips;
    std::list<STRUCT_NOTEDATA_ITEM_2004 *> m_notes;
    std::list<STRUCT_WIZDATA_ITEM_2004 *> m_wizards;
    DependantInfoStruct *m_pDeps;
    bool m_bCoupled = false;
    int m_iDaysInYear = 366;
    int m_iBankruptDays = 366;
    int m_iDaysInCanada = 366;
    std::unique_ptr<CCalcPipeline> m_pipeline; // made at the first step run

    // ---- return file ----
    int readRecord(unsigned char purpose, MyDataStream &ar);
    int writeRecord(MyDataStream &ar);
    int readForms(int version, MyDataStream &ar, qint64 &budget);
    CString m_strPasswordStored;
    // In memory only: a hash and the text already found to give it, so a
    // save does not work through the slow hash again for the same password.
    mutable CString m_strPasswordCheckedHash;
    mutable CString m_strPasswordCheckedText;
    CString m_strFileText;
};

// The tree label of a form item: "S-" first for a linked item when asked, then
// the name, appended to what `out` holds.
void formDisplayName(bool markShared, STRUCT_FORMDATA_ITEM_2004 *item, CString &out);

