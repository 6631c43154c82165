#pragma once
// The findings of a validation, one tab per person: each person's records
// grouped by kind under a heading, a count line per slip or form and the
// numbered messages. The records stay the caller's.
#include "BaseDialog.h"
#include "STRUCT_FORM_VALIDATE_INFO.h"

class Ui_DlgValidationMsgs;

class DlgValidationMsgs : public BaseDialog
{
    Q_OBJECT
public:
    explicit DlgValidationMsgs(QWidget *parent = nullptr);
    ~DlgValidationMsgs() override;

    // Clears every tab, adds the first person's and, for a coupled return,
    // the second person's.
    void loadValErrors(const QString &name1, const ValidateRecordList &records1, bool coupled, const QString &name2,
                       const ValidateRecordList &records2);
    void makeOnePersonTab(const QString &name, const ValidateRecordList &records);

    static QString countColor() { return QStringLiteral("#ff3566"); }

private:
    Ui_DlgValidationMsgs *ui;
};
