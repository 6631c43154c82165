#pragma once
#include "CTaxData_Form.h"
#include "CFloatField.h"

// T2017, summary of reserves on dispositions of capital property (type 37).
class TaxData_T2017New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T2017New();

    void Calculate() override;
    void FillTestValues() override;

    // Computes the form; always true.
    bool Calculate01();

    // Reserves
    CFloatField priorReserveOther;
    CFloatField currentReserveOther;
    CFloatField priorReserveSmallBusiness;
    CFloatField currentReserveSmallBusiness;
    CFloatField giftReserve;
    // To Schedule 3
    CFloatField amountOther;
    CFloatField amountSmallBusiness;
};
