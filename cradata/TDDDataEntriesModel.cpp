/*
 * Serves a list of stored downloads to Qt views as a read-only table of three columns. Changes to
 * the list are wrapped in Qt's begin and end calls, so that attached views stay in step with the
 * rows.
 */
#include "TDDDataEntriesModel.h"
#include "TDDDataEntry.h"

TDDDataEntriesModel::TDDDataEntriesModel(QObject *parent) : QAbstractTableModel(parent) {}

TDDDataEntriesModel::~TDDDataEntriesModel()
{
    qDeleteAll(m_entries);
}

int TDDDataEntriesModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells of a table have no children.
    return parent.isValid() ? 0 : int(m_entries.size());
}

int TDDDataEntriesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant TDDDataEntriesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const TDDDataEntry *e = getElementData(index.row());
    if (!e)
        return {};
    switch (index.column()) {
    case 0: return e->getName();
    case 1: return e->getTime();
    case 2: return e->getTaxyear();
    default: return {};
    }
}

QVariant TDDDataEntriesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case 0: return QStringLiteral("S.I.N.");
    case 1: return QStringLiteral("Update Time");
    case 2: return QStringLiteral("Tax Year");
    default: return {};
    }
}

void TDDDataEntriesModel::append(TDDDataEntry *entry)
{
    // The new row's index is the old size: with 3 entries, row 3 is announced before the list
    // grows.
    const int row = int(m_entries.size());
    beginInsertRows(QModelIndex(), row, row);
    m_entries.append(entry);
    endInsertRows();
}

bool TDDDataEntriesModel::remove(const QModelIndex &index)
{
    const int row = index.row();
    if (!index.isValid() || row < 0 || row >= m_entries.size())
        return false;
    beginRemoveRows(QModelIndex(), row, row);
    // The entry leaves the list and is deleted, so pointers got from getElementData for it end
    // here.
    delete m_entries.takeAt(row);
    endRemoveRows();
    return true;
}

void TDDDataEntriesModel::clear()
{
    // An empty list would announce the range 0 to -1, which Qt does not accept.
    if (m_entries.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, int(m_entries.size()) - 1);
    qDeleteAll(m_entries);
    m_entries.clear();
    endRemoveRows();
}

TDDDataEntry *TDDDataEntriesModel::getElementData(int row) const
{
    return row >= 0 && row < m_entries.size() ? m_entries.at(row) : nullptr;
}
