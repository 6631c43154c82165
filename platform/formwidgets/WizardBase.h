#pragma once
// The base of the system's wizards: a title, a size, pages added with
// addPage (ids from 0) and exec() (1 when finished, 0 when cancelled).
#include <QWizard>

class WizardBase : public QWizard
{
    Q_OBJECT
public:
    WizardBase(QWidget *parent, const QString &title);

    // Sets the size (the wizard may grow to fit its pages) and the title.
    void initUI(int width, int height);

protected:
    // Binds a page's widgets before the page is first initialised.
    void initializePage(int id) override;

private:
    QString m_title;
};
