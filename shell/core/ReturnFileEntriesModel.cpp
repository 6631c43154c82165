/*
 * Serves a list of heap-allocated entries to Qt views as a flat, read-only table with one column
 * each for name, time and path. Lookups go through getElementData, which turns a row out of range
 * into null, so that data and getFilePath can answer with an empty value. The methods that change
 * the list do so between the matching begin and end calls of the base class, which keeps attached
 * views and persistent indexes in step.
 */
#include "ReturnFileEntriesModel.h"
#include "ReturnFileEntry.h"

ReturnFileEntriesModel::ReturnFileEntriesModel(QObject *parent) : QAbstractTableModel(parent)
{
}

ReturnFileEntriesModel::~ReturnFileEntriesModel()
{
    qDeleteAll(m_entries);
}

int ReturnFileEntriesModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells have no children here.
    return parent.isValid() ? 0 : count();
}

int ReturnFileEntriesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ReturnFileEntriesModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    const ReturnFileEntry *e = index.isValid() ? getElementData(index.row()) : nullptr;
    if (!e)
        return QVariant();
    switch (index.column()) {
    case ColName:
        return e->getName();
    case ColTime:
        return e->getTime();
    case ColPath:
        return e->getFilepath();
    default:
        return QVariant();
    }
}

QVariant ReturnFileEntriesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case ColName:
        return QStringLiteral("Tax Payer's Name");
    case ColTime:
        return QStringLiteral("Last Open Time");
    case ColPath:
        return QStringLiteral("Return File Path");
    default:
        return QVariant();
    }
}

ReturnFileEntry *ReturnFileEntriesModel::getElementData(int row) const
{
    return row >= 0 && row < count() ? m_entries.at(row) : nullptr;
}

QString ReturnFileEntriesModel::getFilePath(const QModelIndex &index) const
{
    // An index of another model, such as a sorting proxy, may carry a row number that means a
    // different entry here, so it gives an empty path.
    return index.isValid() && index.model() == this ? getFilePath(index.row()) : QString();
}

QString ReturnFileEntriesModel::getFilePath(int row) const
{
    const ReturnFileEntry *e = getElementData(row);
    return e ? e->getFilepath() : QString();
}

void ReturnFileEntriesModel::append(ReturnFileEntry *entry)
{
    if (!entry)
        return;
    // The new row's number is the count before the append: with two entries both ends are 2.
    beginInsertRows(QModelIndex(), count(), count());
    m_entries.append(entry);
    endInsertRows();
}

bool ReturnFileEntriesModel::remove(const QModelIndex &index)
{
    if (!index.isValid() || index.model() != this || !getElementData(index.row()))
        return false;
    const int row = index.row();
    beginRemoveRows(QModelIndex(), row, row);
    delete m_entries.takeAt(row);
    endRemoveRows();
    return true;
}

void ReturnFileEntriesModel::clear()
{
    if (m_entries.isEmpty())
        return;
    // The end of the range is inclusive, so three entries give 0 to 2. An empty list would give 0
    // to -1, hence the early return.
    beginRemoveRows(QModelIndex(), 0, count() - 1);
    qDeleteAll(m_entries);
    m_entries.clear();
    endRemoveRows();
}
