#include "STRUCT_SLIPDATA_CALCULATION.h"
#include "HtmlUtil.h"
#include "NumberUtil.h"

namespace {
struct Row
{
    const char *label;
    double amount;
};

int writeTable(CString &out, std::initializer_list<Row> rows)
{
    out.clear();
    toHtmlTableStart(out);
    toHtmlOneTableRow(out, QStringLiteral("Amounts"), QStringLiteral("Totalled into"), QString());
    for (const Row &r : rows) {
        CString amount;
        myDoubleToString(r.amount, -2, amount);
        toHtmlOneTableRow(out, amount, QString::fromUtf8(r.label), QString());
    }
    toHtmlTableEnd(out);
    return 0;
}
} // namespace

int STRUCT_SLIPDATA_CALCULATION::getSlipSummary_T4(CString &out) const
{
    return writeTable(out, {{"Total Income", dT4Box14},
                            {"CPP Payment", dT4Box16},
                            {"QPP Payment", dT4Box17},
                            {"EI Payment", dT4Box18},
                            {"Income Tax Withheld", dT4Box22}});
}

int STRUCT_SLIPDATA_CALCULATION::getSlipSummary_T5(CString &out) const
{
    return writeTable(out, {{"Actual non-eligible dividend", dT5Box10},
                            {"Taxable non-eligible dividend", dT5Box11},
                            {"Tax credit of non-eligible dividend", dT5Box12},
                            {"Interest income", dT5Box13},
                            {"Actual eligible dividend", dT5Box24},
                            {"Taxable eligible dividend", dT5Box25},
                            {"Tax credit of eligible dividend", dT5Box26}});
}

int STRUCT_SLIPDATA_CALCULATION::getSlipSummary_T3(CString &out) const
{
    double total = dT3Box22 + dT3Box26Net + dT3Box31;
    if (isPresent(dT3Box35 - 10000))
        total += dT3Box35 - 10000;
    return writeTable(out, {{"Actual non-eligible dividend", dT3Box23},
                            {"Taxable non-eligible dividend", dT3Box32},
                            {"Tax credit of non-eligible dividend", dT3Box39},
                            {"Total Income", total},
                            {"Actual eligible dividend", dT3Box49},
                            {"Taxable eligible dividend", dT3Box50},
                            {"Tax credit of eligible dividend", dT3Box51}});
}

int STRUCT_SLIPDATA_CALCULATION::getSlipSummary_T4A(CString &out) const
{
    const double f10400 = dT4ABox107 + dT4ABox104Net + dT4ABox118 + dT4ABox119 + dT4ABox127 + dT4AAmtJ
                          + dT4AAmtO + dT4AAmtQ;
    const double f11500 = dT4ABox16 + dT4ABox24Over65 + dT4AAmtKOver65 + dT4AAmtROver65;
    return writeTable(out, {{"Field 10400", f10400}, {"Field 11500", f11500}});
}
