#include "ReturnWindowBase.h"
#include "ActionShowReturn.h"

ReturnWindowBase::ReturnWindowBase(QWidget *parent) : QWidget(parent)
{
}

ReturnWindowBase::~ReturnWindowBase() = default;

QString ReturnWindowBase::getTitle()
{
    return QStringLiteral("Untitled (unsaved)");
}

bool ReturnWindowBase::onCloseReturn(CString &path)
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
    if (!m_showAction)
        return;
    m_showAction->setObjectName(displayName());
    m_showAction->setText(showActionText());
}
