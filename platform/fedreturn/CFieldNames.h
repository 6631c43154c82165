#pragma once
// Lasting texts for the role names and labels of numbered fields ("partnerName2").
// The field table keeps plain pointers, so every text made here lives as long
// as the process.

class CFieldNames
{
public:
    // stem followed by n, e.g. numbered("section", 3) -> "section3".
    static const char *numbered(const char *stem, int n);
};
