#pragma once
// The user's choice of what an auto-fill may write into the return: either
// everything the download holds (fill option 0) or only the ticked kinds of
// slips and CRA figures. The option page binds its widgets to these fields by
// name.
#include "CBoolField.h"
#include "CIntField.h"
#include "CWSBaseData.h"
#include "FormTypes.h"

class DataAFR : public CWSBaseData
{
public:
    DataAFR();

    int Calculate() override { return 0; }

    // Whether slips of the type may be filled: always with fill option 0,
    // else when the type's box is ticked (false for types without a box).
    bool allowApplySlip(ENUMTYPE_SLIP type) const;
    bool allowRRSPContribution() const { return all() || fld_bRRSPContribution; }
    bool allowRRSPLimit() const { return all() || fld_bRRSPLimit; }
    bool allowHBPLLP() const { return all() || fld_bHBPLLP; }
    bool allowTuition() const { return all() || fld_bTuition; }
    bool allowInstalment() const { return all() || fld_bInstalment; }

    CIntField fld_iFillOption{-1};
    CBoolField fld_bT4{false};
    CBoolField fld_bT4A{false};
    CBoolField fld_bT4AOAS{false};
    CBoolField fld_bT4AP{false};
    CBoolField fld_bT4E{false};
    CBoolField fld_bT4FHSA{false};
    CBoolField fld_bT4RIF{false};
    CBoolField fld_bT1204{false};
    CBoolField fld_bT3{false};
    CBoolField fld_bT5{false};
    CBoolField fld_bPRPP{false};
    CBoolField fld_bRC62{false};
    CBoolField fld_bRC210{false};
    CBoolField fld_bT5007{false};
    CBoolField fld_bT5008{false};
    CBoolField fld_bTuition{false};
    CBoolField fld_bT2202{false};
    CBoolField fld_bMBSB{false};
    CBoolField fld_bInstalment{false};
    CBoolField fld_bRRSPLimit{false};
    CBoolField fld_bT4RSP{false};
    CBoolField fld_bRRSPContribution{false};
    CBoolField fld_bHBPLLP{false};

private:
    // Any option but 0 (the initial -1 too) means only the ticked items.
    bool all() const { return fld_iFillOption.value() == 0; }
};
