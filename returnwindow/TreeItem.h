#pragma once
// An item of the navigation tree: a heading, or a slip, note or Brisk Wizard
// record of the return (the record belongs to the return, not to the item).
#include <QTreeWidgetItem>

class TreeItem : public QTreeWidgetItem
{
public:
    TreeItem();
    explicit TreeItem(const QString &text);
    ~TreeItem() override;

    void *getItemData() const { return m_pData; }
    void setItemData(void *data) { m_pData = data; }

private:
    void *m_pData = nullptr;
};
