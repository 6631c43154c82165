#pragma once
// The commands of a return window that change what its return holds or how
// it is arranged. The main window reaches them on the current return window
// (which implements this class), after the visible page was stored.
class ReturnStructureCommands
{
public:
    virtual ~ReturnStructureCommands();

    // Stores the visible page into the return and recalculates.
    virtual void saveCurFormDataToDoc() = 0;

    virtual void addTaxForm() = 0;
    virtual int addTaxSlip(int slipType) = 0;
    virtual void addTaxNote() = 0;
    virtual int shareSelectedForm() = 0;
    virtual int unshareSelectedForm() = 0;
    virtual int shareSelectedSlip() = 0;
    virtual int unshareSelectedSlip() = 0;
    virtual void removeSelected() = 0;

    virtual int changeFormsOrder() = 0;
    virtual void taxReturnChangeProvince() = 0;
    virtual void deCoupleReturn() = 0;
    virtual int getSlipSummary() = 0;
};
