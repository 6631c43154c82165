/*
 * Declares a Qt table model over entry pointers, with one row per entry. Callers hand entries over
 * through append and read them back by row or by index; a pointer lent by getElementData dangles
 * once its row is removed, the list is cleared or the model is destroyed.
 */
#pragma once
// The recent-returns table of the start page: owns its entries, in load order.
#include <QAbstractTableModel>
#include <QList>

class ReturnFileEntry;

class ReturnFileEntriesModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // Numbered from 0 without gaps, so ColumnCount must stay one above the last column.
    enum Column { ColName = 0, ColTime = 1, ColPath = 2, ColumnCount = 3 };

    explicit ReturnFileEntriesModel(QObject *parent = nullptr);
    ~ReturnFileEntriesModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    int count() const { return int(m_entries.size()); }
    ReturnFileEntry *getElementData(int row) const;
    QString getFilePath(const QModelIndex &index) const;
    QString getFilePath(int row) const;

    // Takes ownership; the entry becomes the last row.
    void append(ReturnFileEntry *entry);
    bool remove(const QModelIndex &index);
    void clear();

private:
    QList<ReturnFileEntry *> m_entries;
};
