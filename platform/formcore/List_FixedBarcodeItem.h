#pragma once
// The fields of a barcode header, in creation order; the list owns them.
#include "FixedBarcodeItem.h"
#include <memory>
#include <vector>

class CMemoryBlock;

class List_FixedBarcodeItem
{
public:
    List_FixedBarcodeItem() = default;
    virtual ~List_FixedBarcodeItem() = default;
    List_FixedBarcodeItem(const List_FixedBarcodeItem &) = delete;
    List_FixedBarcodeItem &operator=(const List_FixedBarcodeItem &) = delete;

    // A new field at the end of the list.
    FixedBarcodeItem &addItem(int width, const QString &defaultText = QString());
    // Field n, counted from 1 as the layouts number them.
    FixedBarcodeItem &item(int n) { return *m_items.at(size_t(n - 1)); }
    const FixedBarcodeItem &item(int n) const { return *m_items.at(size_t(n - 1)); }
    int count() const { return int(m_items.size()); }
    // The sum of the widths.
    int totalWidth() const;

    // Every field's text, in order.
    QString text() const;
    // Appends text() to the block.
    void OutputToMemoryBlock(CMemoryBlock &out) const;

private:
    std::vector<std::unique_ptr<FixedBarcodeItem>> m_items;
};
