#pragma once
// The print description the print engine reads beside the saved return file
// (the return file's path with ".prn" appended): each person, each form and
// slip with its filled lines (CRA line, label, amount or text) in XML.
#include <QString>

class CFamilyTaxData;
class IndividualTaxData;

class PrintDescription
{
public:
    static QString pathFor(const QString &returnFile);
    // Writes the description of every person of the return; false with error
    // set when the file cannot be written (no partial file is left).
    static bool write(CFamilyTaxData &family, const QString &returnFile, QString *error = nullptr);
    // The XML text of the description.
    static QByteArray text(CFamilyTaxData &family);
};
