/*
 * Joins the field texts of a barcode header in the order they were added, with no separator.
 */
#include "List_FixedBarcodeItem.h"
#include "CMemoryBlock.h"

FixedBarcodeItem &List_FixedBarcodeItem::addItem(int width, const QString &defaultText)
{
    m_items.push_back(std::make_unique<FixedBarcodeItem>(width, defaultText));
    // The reference survives later additions: a growing vector moves the pointers, not the fields.
    return *m_items.back();
}

int List_FixedBarcodeItem::totalWidth() const
{
    int n = 0;
    for (const auto &i : m_items)
        n += i->width();
    return n;
}

QString List_FixedBarcodeItem::text() const
{
    QString out;
    out.reserve(totalWidth());
    for (const auto &i : m_items)
        out += i->text();
    return out;
}

void List_FixedBarcodeItem::OutputToMemoryBlock(CMemoryBlock &out) const
{
    out.append(text());
}
