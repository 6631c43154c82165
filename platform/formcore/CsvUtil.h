#pragma once
// Comma-separated text into rows of cells.
#include <QList>
#include <QStringList>
#include <string>
#include <vector>

// Splits text into rows: cells are separated by sep; a cell in double quotes may
// hold separators, line breaks and doubled quotes (""); rows end at "\r\n",
// "\n" or "\r" outside quotes. Blank lines give no row; a last line without a
// line end is a row. Cells are not trimmed. Bytes are kept as they are (any
// 8-bit code page). Returns the number of rows.
int ParseCSV(const std::string &text, std::vector<std::vector<std::string>> &rows, char sep = ',');
// The same for a decoded text.
QList<QStringList> ParseCSV(const QString &text, QChar sep = QLatin1Char(','));
