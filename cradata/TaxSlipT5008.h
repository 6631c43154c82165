#pragma once
#include "TaxSlip.h"

// T5008 slip (element "T5008Slip"). The return gets no slip of it: the
// auto-fill makes capital-gain rows from its own box texts.
class TaxSlipT5008 : public TaxSlip
{
public:
    TaxSlipT5008();
    int parseXMLData(const TiXmlElement *slip) override;
    int toHtml(CString &out, int number) override;
    int copyToSlipData(CTaxData_Form *slip) override;

    // Boxes 11, 13, 15, 16, ..., 23 in that order.
    static const char *const kOwnBoxes[11];
    std::string m_box[11];
    // The own text of a box of kOwnBoxes; "" for any other box.
    std::string ownBox(const char *box) const;
};
