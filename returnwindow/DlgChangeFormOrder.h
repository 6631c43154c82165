#pragma once
// Reorders a person's forms: every form but the summaries (types 93, 159 and
// 165) is listed in the return's order and moved with Up and Down; OK puts
// the listed forms back in the chosen order, the summaries keep their places.
#include <QDialog>
#include <vector>

namespace Ui {
class DlgChangeFormOrder;
}
class IndividualTaxData;
struct STRUCT_FORMDATA_ITEM_2004;

class DlgChangeFormOrder : public QDialog
{
    Q_OBJECT
public:
    DlgChangeFormOrder(IndividualTaxData *person, QWidget *parent = nullptr);
    ~DlgChangeFormOrder() override;

    // The form types in the order now listed.
    std::vector<int> listedTypes() const;

    static bool isFixedType(int type) { return type == 93 || type == 159 || type == 165; }

public Q_SLOTS:
    void on_buttonBox_accepted();
    void on_btnUp_clicked();
    void on_btnDown_clicked();

private:
    void swapRows(int from, int to);

    Ui::DlgChangeFormOrder *ui;
    IndividualTaxData *m_pPerson;
    int m_iCount = 0;
    std::vector<STRUCT_FORMDATA_ITEM_2004 *> m_forms;
};
