#include "BaseDialog.h"

BaseDialog::BaseDialog(const QString &title, QWidget *parent) : QDialog(parent), m_title(title)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    if (!title.isEmpty())
        setWindowTitle(title);
}

void BaseDialog::afterCreateUI()
{
    if (!m_title.isEmpty())
        setWindowTitle(m_title);
    // A size the form gave is kept unless the content needs more.
    if (testAttribute(Qt::WA_Resized))
        resize(size().expandedTo(sizeHint()));
    else
        adjustSize();
}
