/*
 * Builds the T1 header by walking one table of widths and default texts in field order, with the
 * caller's software code put in at a single position.
 */
#include "T1ReturnBarcodeFixedData.h"

namespace {
struct Layout
{
    int width;
    const char *defaultText; // null: none
};

// Field by field; field 32 (null here) is the software code.
const Layout kLayout[T1ReturnBarcodeFixedData::kFields] = {
    {2, "01"},        {4, "2024"},      {8, "00000000"}, {9, nullptr},      {8, "00000000"}, {2, nullptr},
    {2, nullptr},     {1, nullptr},     {9, "000000000"}, {4, "    "},      {30, nullptr},   {30, nullptr},
    {26, nullptr},    {60, nullptr},    {50, nullptr},   {2, nullptr},      {6, nullptr},    {75, nullptr},
    {8, "00000000"},  {1, "0"},         {10, nullptr},   {1, nullptr},      {9, "000000000"}, {9, "000000000"},
    {9, "000000000"}, {1, "0"},         {8, "00000000"}, {1, "0"},          {9, "000000000"}, {9, "000000000"},
    {2, nullptr},     {3, nullptr},     {1, "G"},        {37, nullptr},     {8, "20250327"}, {1, nullptr},
    {1, "0"},         {2, "00"},        {1, "0"},        {1, "0"},          {1, "0"},        {5, "00000"},
    {1, "0"},         {2, nullptr},     {1, "0"},        {8, "   00000"},   {1, "0"},        {4, "0000"},
    {1, "0"},
};
} // namespace

T1ReturnBarcodeFixedData::T1ReturnBarcodeFixedData(const QString &softwareCode)
{
    // A table entry left out would still compile, as a trailing field of width 0 with null text,
    // so the table must hold exactly kFields entries.
    for (int i = 0; i < kFields; ++i) {
        const Layout &l = kLayout[i];
        // The index counts from 0, so 31 is field 32, three characters wide; its table text is
        // never used.
        addItem(l.width, i == 31 ? softwareCode : QString::fromLatin1(l.defaultText));
    }
}
