/*
 * Stores the four values of one recent-returns row as given.
 */
#include "ReturnFileEntry.h"

ReturnFileEntry::ReturnFileEntry(int id, const QString &name, const QString &time, const QString &filepath)
    : m_id(id), m_name(name), m_time(time), m_filepath(filepath)
{
}
