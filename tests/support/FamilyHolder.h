#pragma once
// A return a test owns: Family frees the return's forms and the return itself
// when it goes out of scope.
#include "CFamilyTaxData.h"
#include "support/ReturnBuilder.h"
#include <QDebug>
#include <QString>
#include <memory>

struct FamilyDeleter
{
    void operator()(CFamilyTaxData *f) const
    {
        if (f) {
            f->FreeData();
            delete f;
        }
    }
};
using Family = std::unique_ptr<CFamilyTaxData, FamilyDeleter>;

// The return the text describes; null, with the builder's error as a
// warning, when the text does not build.
inline Family buildFamily(const QString &text)
{
    QString error;
    Family f(ReturnBuilder::build(text, &error));
    if (!f)
        qWarning() << error;
    return f;
}
