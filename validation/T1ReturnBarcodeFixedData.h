#pragma once
// The fixed T1 header of a return's barcode: 49 fields, 484 characters.
// Field 32 takes the NETFILE software code given at construction.
#include "List_FixedBarcodeItem.h"

class T1ReturnBarcodeFixedData : public List_FixedBarcodeItem
{
public:
    enum { kFields = 49, kWidth = 484 };
    explicit T1ReturnBarcodeFixedData(const QString &softwareCode);
};
