#include "ReturnWindowBase.h"
#include "ActionShowReturn.h"

ReturnWindowBase::ReturnWindowBase(QWidget *parent) : QWidget(parent)
{
}

ReturnWindowBase::~ReturnWindowBase() = default;

QString ReturnWindowBase::getTitle() const
{
    return QStringLiteral("Untitled (unsaved)");
}

bool ReturnWindowBase::onCloseReturn(QString &path)
{
    path.clear();
    return true;
}

void ReturnWindowBase::setShowAction(ActionShowReturn *a)
{
    m_showAction = a;
    updateShowActionText();
}

void ReturnWindowBase::updateShowActionText()
{
    if (m_showAction)
        m_showAction->setText(showActionText());
}
