#pragma once
// The fixed header of one selected-financial-data part of a barcode: 33
// fields, 564 characters; fields 22 to 33 are three partners of four fields.
#include "List_FixedBarcodeItem.h"

class SFDBarcodeFixedData : public List_FixedBarcodeItem
{
public:
    enum { kFields = 33, kWidth = 564 };
    SFDBarcodeFixedData();
};
