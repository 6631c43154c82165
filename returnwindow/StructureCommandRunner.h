#pragma once
// Carries out the structure commands of one return window: it checks, asks,
// changes the return through the family return, brings the tree up to date
// and recalculates where the figures change. Refusals are information boxes
// that change nothing. After every command the shown object is checked, so a
// form that is gone is never shown or written into.
#include <QString>

class CFamilyTaxData;
class FolderView;
class Form_Return;
class QWidget;

class StructureCommandRunner
{
public:
    explicit StructureCommandRunner(Form_Return &window);

    void addTaxForm();
    int addTaxSlip(int slipType);
    void addTaxNote();
    int shareSelectedForm();
    int unshareSelectedForm();
    int shareSelectedSlip();
    int unshareSelectedSlip();
    void removeSelected();
    int changeFormsOrder();
    void taxReturnChangeProvince();
    void deCoupleReturn();
    int getSlipSummary();
    QString slipSummaryPath();

private:
    QWidget *mainWidget() const;
    void inform(QWidget *parent, const QString &text) const;
    // Runs a tree update with the window's rebuilding flag set, so that a
    // moved selection shows nothing on its own.
    template <typename F>
    void quietly(F update);
    void afterChange();

    Form_Return &m_w;
    CFamilyTaxData *m_doc;
    FolderView *m_tree;
};
