#pragma once
// What every information slip shares: its kind, the payer name shown beside
// the slip's name, and, for the slips a couple may hold jointly, the sharing
// percentage that turns the slip's boxes into this person's part.
#include "CTaxData_Form.h"
#include "FieldTable.h"

class CSlipDataBase : public CTaxData_Form
{
    Q_OBJECT
public:
    explicit CSlipDataBase(qint16 type);

    // The payer (employer, trust, issuer) name, trimmed; empty when none.
    void GetDisplayName(CString &out) override;
    // True when the slip holds a sharing percentage other than 100.
    bool HasSharedComponent() override;
    // Takes the twin's entries but keeps this person's own sharing
    // percentage, then recomputes this person's part.
    void SyncSharedCopy(CTaxData_Form *changedTwin) override;

    // The base's test values, percentages at 50, then the slip's own figures.
    void FillTestValues() override;

    // The sharing percentage, or 100 for a slip that cannot be shared.
    double sharePercent() const { return m_pShare ? m_pShare->value() : 100.0; }
    bool isSharable() const { return m_pShare != nullptr; }

protected:
    void setNameField(CStringField *f) { m_pName = f; }
    void setShareField(CFloatField *f) { m_pShare = f; }
    // Amount x this person's share.
    double share(double amount) const { return amount * sharePercent() / 100.0; }

private:
    CStringField *m_pName = nullptr;
    CFloatField *m_pShare = nullptr;
};
