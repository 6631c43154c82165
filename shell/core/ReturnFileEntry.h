#pragma once
// One row of the recent-returns list: the tb_retfile row's id, the display
// name (taxpayer, or "taxpayer & spouse"), the last open time and the path.
#include <QString>

class ReturnFileEntry
{
public:
    ReturnFileEntry(int id, const QString &name, const QString &time, const QString &filepath);

    int getId() const { return m_id; }
    QString getName() const { return m_name; }
    QString getTime() const { return m_time; }
    QString getFilepath() const { return m_filepath; }

private:
    int m_id;
    QString m_name;
    QString m_time;
    QString m_filepath;
};
