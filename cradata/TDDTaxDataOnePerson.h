#pragma once
// One person's Auto-fill data as the CRA's data-delivery service returns it
// (one "IndividualIncomeTaxDataItem"): the summary, client and carry-forward
// blocks and the information slips. The record is read once from its item
// element, then only read; it owns its carry-forward and slip records.
#include "CString.h"
#include "StructCarryOver.h"
#include "StructClientInfo.h"
#include "XmlUtil.h"
#include "_SummaryStruct.h"
#include <map>
#include <string>

class QFile;
class QSqlDatabase;
class TaxSlip;

class TDDTaxDataOnePerson
{
public:
    static constexpr int kMaxSlips = 2048;

    explicit TDDTaxDataOnePerson(int taxYear);
    virtual ~TDDTaxDataOnePerson();
    TDDTaxDataOnePerson(const TDDTaxDataOnePerson &) = delete;
    TDDTaxDataOnePerson &operator=(const TDDTaxDataOnePerson &) = delete;

    // Reads the item element into this fresh record: -1 (and nothing read)
    // when the item has no "IndividualTaxpayerIdentifier", else 0.
    int parseXMLData(const TiXmlElement *item);
    // Reads the slips of the "Slips" element; returns the slip count after.
    int parseXMLDataForSlips(const TiXmlElement *slips);
    // Reads an item from its XML text (a stored download). -2 when the text
    // is not well-formed XML, -1 when the item has no identifier, else 0; on
    // a failure the record stays empty and message tells the user why.
    int parseXMLText(const std::string &itemXml, CString &message);

    // The HTML report of the record; out's former content is replaced. Every
    // downloaded text is escaped. 0.
    int toHtml(CString &out, const char *sin, const char *updateTime) const;

    // Stores the download under the S.I.N. (tb_taxpayers, tb_taxdata) with
    // its HTML report, replacing the person's earlier download in one
    // transaction. 1 stored, 0 not (the earlier download is then kept).
    int saveToSqliteDB(QSqlDatabase *db, QFile *log, const std::string &sin, const std::string &itemXml) const;

    // The set-off code table: program abbreviation to telephone text.
    static void InitSetOffCodeMap();
    // The telephone text (UTF-8) of a program code, "" when the code is not
    // in the table. The table is loaded on first use, once per process.
    static std::string GetPhoneForSetOffCode(const std::string &code);

    static CString m_strSetOffCodeFilePath;
    static std::map<std::string, CString> m_SetOffCodeMap;
    static bool m_bLoadSetOffCodeMap;

    int m_taxYear;
    std::string m_identifier;
    _SummaryStruct m_summary;
    StructClientInfo m_client;
    StructCarryOver m_carryOver;
    std::string m_slipsRemark;
    int m_slipCount = 0;
    TaxSlip *m_slips[kMaxSlips] = {};

private:
    void parseSummary(const TiXmlElement *summary);
    void parseClient(const TiXmlElement *client);
    void parseCarryOver(const TiXmlElement *carryOver);
    static void ensureSetOffCodeMap();
};
