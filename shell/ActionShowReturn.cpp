#include "ActionShowReturn.h"
#include "ReturnWindowBase.h"

ActionShowReturn::ActionShowReturn(ReturnWindowBase *window, const QString &text, QObject *parent)
    : QAction(text, parent), m_window(window)
{
}

ActionShowReturn::~ActionShowReturn() = default;
