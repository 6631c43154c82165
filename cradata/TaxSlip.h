#pragma once
// One information slip of a person's Auto-fill download: the boxes its element
// carries, by box number, and the few fields of its kind that come without a
// box number. Each kind of slip is a subclass; the record reads its element
// once, writes its part of the Auto-fill report and copies its values into a
// slip object of the return.
#include "CString.h"
#include "XmlUtil.h"
#include <map>
#include <string>

class CTaxData_Form;

class TaxSlip
{
public:
    explicit TaxSlip(int slipType);
    virtual ~TaxSlip();
    TaxSlip(const TaxSlip &) = delete;
    TaxSlip &operator=(const TaxSlip &) = delete;

    // The kind's name in the slip table.
    virtual CString getName() const;
    // Called for each child element that has a text but no box number; here
    // a name ending "IssuerName" gives the issuer name.
    virtual void parseNoneBoxTagValue(const std::string &name, const std::string &text);
    // The kind's own reading, after parseXMLDataBasic; nothing here. 0.
    virtual int parseXMLData(const TiXmlElement *slip);
    // Appends the kind's own report lines; number is the slip's number in the
    // report (from 1). 0.
    virtual int toHtml(CString &out, int number) = 0;
    // Copies the record into a slip object of the return when the object is
    // of the kind's class; nothing otherwise. The result means nothing.
    virtual int copyToSlipData(CTaxData_Form *slip) = 0;

    // The common reading: tax year, box values, texts without a box number,
    // version description. 0.
    int parseXMLDataBasic(const TiXmlElement *slip);
    // The slip's heading and the tax year and version lines. 0.
    int toHtmlBasic(CString &out, int number) const;
    // One line per labelled box that has a value, in box order; returns the
    // number of boxes the record holds.
    int toHtmlDefault(CString &out) const;
    // "label: value<br>\n" for the box's trimmed value, unless it is empty or
    // equals suppress ignoring case. 1 when the line was written.
    int toHtmlOneLineByKey(CString &out, const std::string &box, const QString &label,
                           const QString &suppress) const;

    // The box's value trimmed (UTF-8); empty when the record has no such box.
    std::string getNumberedBoxStrValue(const std::string &box) const;
    CString getNumberedBoxCStrValue(const std::string &box) const;
    // The box's untrimmed value read as a number; 0 when absent.
    double getNumberedBoxValue(const std::string &box) const;

    int getSlipType() const { return m_slipType; }

    // Texts are the element texts as read (UTF-8), neither trimmed nor converted.
    std::string m_taxYear;
    std::string m_versionDescription;
    std::string m_issuerName;
    // Ordered by the box-number text byte by byte: "104" < "14" < "16" < "16A".
    std::map<std::string, CString> m_boxValues;
    std::map<std::string, CString> m_boxLabels;

protected:
    // Fills the box labels from a list of (box, label) pairs.
    void setBoxLabels(std::initializer_list<std::pair<const char *, const char *>> labels);

private:
    int m_slipType;
};

// Helpers the slip kinds share.
namespace TaxSlipText {
// The element's name, or "" for none.
std::string name(const TiXmlElement *e);
// The element's text, or "" when it has none.
std::string text(const TiXmlElement *e);
// True when the element has a text (possibly blank).
bool hasText(const TiXmlElement *e);
// The element's box number, or null when it has none.
const char *boxNumber(const TiXmlElement *e);
// True when name ends with suffix (exact case).
bool endsWith(const std::string &name, const char *suffix);
// A record's own text as CString (UTF-8).
inline CString cstr(const std::string &s) { return CString(s); }
// Sets payerName to the text of the last child without a box number whose
// name ends "PayerName"; leaves it alone when there is none.
void readPayerName(const TiXmlElement *slip, std::string &payerName);
// Appends "<h4>", the payer line ("label: payer<br>", left out when the
// trimmed name is empty) and "</h4>".
void payerNameToHtml(CString &out, const std::string &payerName, const QString &label);
} // namespace TaxSlipText

// Copies the record's box n, read as a number, into the slip object's field
// box<n> (the slip classes name their box fields so).
#define TAXSLIP_COPY_BOX(slip, n) ((slip)->box##n = getNumberedBoxValue(#n))
