#include "CsvUtil.h"

namespace {
// One parser for both text kinds: Str is the text, Cell one cell.
template <typename Str, typename Ch, typename Rows, typename Row, typename Cell>
void parse(const Str &text, qsizetype size, Ch sep, Ch quote, Ch cr, Ch lf, Rows &rows)
{
    Row row;
    Cell cell;
    bool inQuotes = false;
    bool rowHasContent = false; // any cell, separator or quote seen on this row
    auto endRow = [&]() {
        if (rowHasContent) {
            row.push_back(cell);
            rows.push_back(row);
        }
        row = Row();
        cell = Cell();
        rowHasContent = false;
    };
    for (qsizetype i = 0; i < size; ++i) {
        const Ch c = text[i];
        if (inQuotes) {
            if (c == quote) {
                if (i + 1 < size && text[i + 1] == quote) {
                    cell.push_back(quote);
                    ++i;
                } else {
                    inQuotes = false;
                }
            } else {
                cell.push_back(c);
            }
            continue;
        }
        if (c == quote) {
            inQuotes = true;
            rowHasContent = true;
        } else if (c == sep) {
            row.push_back(cell);
            cell = Cell();
            rowHasContent = true;
        } else if (c == cr || c == lf) {
            if (c == cr && i + 1 < size && text[i + 1] == lf)
                ++i;
            endRow();
        } else {
            cell.push_back(c);
            rowHasContent = true;
        }
    }
    endRow();
}
}

int ParseCSV(const std::string &text, std::vector<std::vector<std::string>> &rows, char sep)
{
    rows.clear();
    parse<std::string, char, std::vector<std::vector<std::string>>, std::vector<std::string>, std::string>(
        text, qsizetype(text.size()), sep, '"', '\r', '\n', rows);
    return int(rows.size());
}

QList<QStringList> ParseCSV(const QString &text, QChar sep)
{
    QList<QStringList> rows;
    parse<QString, QChar, QList<QStringList>, QStringList, QString>(
        text, text.size(), sep, QLatin1Char('"'), QLatin1Char('\r'), QLatin1Char('\n'), rows);
    return rows;
}
