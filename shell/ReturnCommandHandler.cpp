#include "ReturnCommandHandler.h"
#include "ReturnWindowBase.h"

ReturnCommandHandler::~ReturnCommandHandler() = default;

void ReturnCommandHandler::runCraDataDialog(short kind, const CString &sin, ReturnWindowBase *window,
                                            QWidget *parent)
{
    Q_UNUSED(sin);
    Q_UNUSED(window);
    ReturnWindowBase::notAvailableYet(parent, kind == 1 ? QStringLiteral("Auto-Fill (AFR)") : QStringLiteral("View NOA"));
}
