#pragma once
// The list file of the batch mode, read line by line. Only a regular file is
// opened (a FIFO or a device would block or never end), and every line is
// read whole, whatever its length.
#include <QByteArray>
#include <QFile>
#include <QString>

class CBatchListReader
{
public:
    // Longest part of a line that is kept; no path is that long.
    static constexpr qint64 kMaxLine = 64 * 1024;

    // False when path is not a regular file that can be read.
    bool open(const QString &path);

    // The next line with its line feed (none on a last line without one);
    // empty at the end. A line longer than kMaxLine is kept up to kMaxLine
    // bytes, the rest of it is read past, and cut is set.
    QByteArray readLine(bool &cut);

private:
    QFile m_file;
    QByteArray m_buffer;
};
