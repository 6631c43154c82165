/*
 * Builds the header by appending fields in order: 21 from a table, then three identical partner
 * groups.
 */
#include "SFDBarcodeFixedData.h"

SFDBarcodeFixedData::SFDBarcodeFixedData()
{
    struct Layout
    {
        int width;
        const char *defaultText;
    };
    static const Layout kLayout[21] = {
        {2, "03"}, {2, nullptr}, {2, nullptr},  {2, "  "},        {1, nullptr},  {6, nullptr},   {9, nullptr},
        {30, nullptr}, {30, nullptr}, {6, nullptr}, {8, nullptr}, {8, nullptr},  {9, "000000000"}, {4, "0000"},
        {8, "        "}, {1, nullptr}, {15, nullptr}, {4, "    "}, {96, nullptr}, {96, nullptr},  {3, "   "},
    };
    // A null default becomes a null QString; the other defaults fill their field's width exactly.
    for (const Layout &l : kLayout)
        addItem(l.width, QString::fromLatin1(l.defaultText));
    // Each group adds 30 + 30 + 8 + 6 = 74 characters: 342 + 3 * 74 = 564.
    for (int partner = 0; partner < 3; ++partner) {
        addItem(30);
        addItem(30);
        addItem(8);
        addItem(6);
    }
}
