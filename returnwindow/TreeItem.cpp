#include "TreeItem.h"

TreeItem::TreeItem() : QTreeWidgetItem(0) {}

TreeItem::TreeItem(const QString &text) : QTreeWidgetItem(0)
{
    setText(0, text);
}

TreeItem::~TreeItem() = default;
