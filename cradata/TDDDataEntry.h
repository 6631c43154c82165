#pragma once
// One stored download in the list: its row id, S.I.N., update time and tax
// year.
#include <QString>

class TDDDataEntry
{
public:
    TDDDataEntry(int id, const QString &sin, const QString &time, int taxYear)
        : m_id(id), m_sin(sin), m_time(time), m_taxYear(taxYear)
    {
    }

    int getId() const { return m_id; }
    const QString &getName() const { return m_sin; }
    const QString &getTime() const { return m_time; }
    int getTaxyear() const { return m_taxYear; }

private:
    int m_id;
    QString m_sin;
    QString m_time;
    int m_taxYear;
};
