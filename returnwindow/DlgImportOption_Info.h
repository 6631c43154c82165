#pragma once
// Options of a prior-year import, edited in place of the caller's record
// when "Import Return" is pressed; Cancel leaves the record as it was.
#include <QDialog>

struct STRUCT_IMPORT_LASTYEAR_PARAM;
class QCheckBox;
class QPushButton;
class QRadioButton;

class DlgImportOption_Info : public QDialog
{
    Q_OBJECT
public:
    DlgImportOption_Info(STRUCT_IMPORT_LASTYEAR_PARAM *param, QWidget *parent);

public Q_SLOTS:
    void on_btnImport_clicked();
    void on_btnCancel_clicked();

private:
    STRUCT_IMPORT_LASTYEAR_PARAM *m_pParam;
    QCheckBox *m_keepNotes;
    QCheckBox *m_includeSFD;
    QCheckBox *m_keepForms;
    QRadioButton *m_copy0;
    QRadioButton *m_copy1;
    QCheckBox *m_makeCoupled;
};
