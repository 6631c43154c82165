#pragma once
// The stored downloads as a table: "S.I.N.", "Update Time", "Tax Year". The
// model owns its entries.
#include <QAbstractTableModel>
#include <QList>

class TDDDataEntry;

class TDDDataEntriesModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit TDDDataEntriesModel(QObject *parent = nullptr);
    ~TDDDataEntriesModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Adds a row at the end and takes the entry.
    void append(TDDDataEntry *entry);
    // Removes the index's row and deletes its entry; false when there is none.
    bool remove(const QModelIndex &index);
    void clear();
    // The entry of a row, or null past the end.
    TDDDataEntry *getElementData(int row) const;

private:
    QList<TDDDataEntry *> m_entries;
};
