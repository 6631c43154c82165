/*
 * Keeps one process-wide, mutex-guarded registry of page makers and uses a type's own maker before
 * the default.
 */
#include "CTaxPageMakers.h"
#include "CTaxData_Form.h"
#include <QHash>
#include <QMutex>

namespace {
struct Makers
{
    QMutex lock;
    CTaxPageMakers::Maker fallback = nullptr;
    QHash<int, CTaxPageMakers::Maker> byType;
};
Makers &makers()
{
    // Built on first use, so makers can register during static initialisation.
    static Makers m;
    return m;
}
}

void CTaxPageMakers::setDefaultMaker(Maker maker)
{
    QMutexLocker l(&makers().lock);
    makers().fallback = maker;
}

void CTaxPageMakers::setMaker(int formType, Maker maker)
{
    QMutexLocker l(&makers().lock);
    if (maker)
        makers().byType.insert(formType, maker);
    else
        makers().byType.remove(formType);
}

void CTaxPageMakers::makePages(CTaxData_Form &form, std::list<BaseTaxPage *> &pages, Form_Return *ret)
{
    Maker maker = nullptr;
    {
        // The lock covers the lookup only: the maker runs unlocked, so it may call back into this
        // registry without a deadlock.
        QMutexLocker l(&makers().lock);
        maker = makers().byType.value(form.getType(), makers().fallback);
    }
    if (maker)
        maker(form, pages, ret);
}
