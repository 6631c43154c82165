#pragma once
#include <vector>
// The base of every form, slip, note and wizard data object.
#include <QObject>
#include <list>
#include "CFieldList.h"
#include "CString.h"
#include "TaxEnums.h"

class BaseTaxPage;
class Form_Return;
class MyDataStream;
struct DependantInfoStruct;
struct NetfileGenObjParamStru;

class CTaxData_Form : public QObject, public CFieldList
{
    Q_OBJECT
public:
    // Bits of the flag byte.
    enum : quint8 { FLAG_AUTOFILLED = 0x01 };

    CTaxData_Form(int kind, qint16 type);
    ~CTaxData_Form() override;

    int getKind() const { return m_iKind; }
    qint16 getType() const { return m_sType; }

    quint8 getFlags() const { return m_byFlags; }
    void setFlags(quint8 f) { m_byFlags = f; }
    bool isAutoFilled() const { return m_byFlags & FLAG_AUTOFILLED; }
    void setAutoFilled(bool on) { m_byFlags = on ? quint8(m_byFlags | FLAG_AUTOFILLED) : quint8(m_byFlags & ~FLAG_AUTOFILLED); }
    bool isRemovable() const { return !m_bNoRemove; }
    void setNoRemove(bool on) { m_bNoRemove = on; }

    void setCoupledReturn(bool b) { m_bCoupled = b; }
    bool isCoupledReturn() const { return m_bCoupled; }
    ENUMTYPE_PROVINCE getMainTaxProvince() const { return m_eMainProv; }
    void setMainTaxProvince(ENUMTYPE_PROVINCE p) { m_eMainProv = p; }

    // Same class only: copies every declared field and the flag byte.
    CTaxData_Form &operator=(const CTaxData_Form &o);

    virtual void CreatePages(std::list<BaseTaxPage *> &pages, Form_Return *ret);
    virtual void CopyFrom(CTaxData_Form *source);
    virtual bool IsDifferent(CTaxData_Form *other);
    virtual bool ImportLastYear(unsigned char purpose, int jurisdiction);
    virtual void AdjustImportedData(bool keep);
    virtual void SyncSharedCopy(CTaxData_Form *changedTwin);
    virtual bool HasSharedComponent();
    // Writes or reads this object's record; returns false when reading failed.
    virtual bool Serialize(int version, const CString &fileText, MyDataStream &ar);
    virtual void GetDisplayName(CString &out);
    // Roles its generic page shows first, under pageLeadTitle(), before the
    // rest of the fields in their declared order. None by default.
    virtual std::vector<const char *> pageLeadFields() const { return {}; }
    virtual QString pageLeadTitle() const { return QString(); }
    virtual void Calculate();
    virtual void CalculateSlip();
    virtual void AnyMsgBeforeNetfile(std::list<CString> &out);
    // Appends findings; non-zero when there are any.
    virtual int Validate(int kind, std::list<CString> &out);
    virtual void CalculatePass();
    virtual int WriteNetfileRecords(unsigned char kind, NetfileGenObjParamStru &param);
    virtual void SetDependantInfo(DependantInfoStruct *deps);
    // The print engine's description of the object (developer print data):
    // its Java declaration into a folder under a constant name (0 lets the
    // XML descriptions follow), its XML description and its construction
    // description under a description file name and the data version.
    virtual int WriteJavaFileDeclaration(const QString &folder, const QString &name, int flag);
    virtual int WriteJavaXMLDescription(const QString &folder, const QString &name, const QString &descFile,
                                        int version);
    virtual int WriteJavaFileContruction(const QString &folder, const QString &name, const QString &descFile,
                                         int version);
    // Fills every field with a plausible value (the all-forms test return).
    virtual void FillTestValues();

protected:
    DependantInfoStruct *m_pDeps = nullptr;

private:
    int m_iKind;
    qint16 m_sType;
    quint8 m_byFlags = 0;
    bool m_bNoRemove = false;
    bool m_bCoupled = false;
    ENUMTYPE_PROVINCE m_eMainProv = PROV_NONE;
};
