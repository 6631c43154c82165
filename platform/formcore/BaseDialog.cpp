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
    resize(size().expandedTo(sizeHint()));
}
