#pragma once
// The namespace names of the CRA's 2025 schemas that the electronic return,
// the T1135 statement and their envelopes use, each in one place. Templates
// take them through the keys below rather than spelling them out.
namespace CraXmlNamespaces {
// The T1135 statement (form-filing service, schema version 2025).
constexpr const char *kT1135 = "http://www.cra-arc.gc.ca/xmlns/efes/t1135/2025";
// The common components shared by the CRA's schemas (S.I.N., addresses).
constexpr const char *kCcms = "http://www.cra-arc.gc.ca/xmlns/ccms/1-0";

// The T1 return (t1:T1Return) and the schemas it draws on.
constexpr const char *kT1Ccms = "http://www.cra-arc.gc.ca/xmlns/ccms/1-1-0";
constexpr const char *kT1Comm = "http://www.cra-arc.gc.ca/xmlns/comm/2025/1-0-0";
constexpr const char *kT1Sfd = "http://www.cra-arc.gc.ca/xmlns/sfd/2025/1-0-0";
constexpr const char *kT1 = "http://www.cra-arc.gc.ca/xmlns/t1/2025/1-0-0";
constexpr const char *kT1T1134 = "http://www.cra-arc.gc.ca/xmlns/t1134/2021/1-0-0";
constexpr const char *kT1T1135 = "http://www.cra-arc.gc.ca/xmlns/t1135/2021/1-0-0";
constexpr const char *kT1Tp = "http://www.cra-arc.gc.ca/xmlns/tp/2025/1-0-0";
// The request schema: NETFILE and EFILE each have their own.
constexpr const char *kT1RequestNetfile = "http://www.cra-arc.gc.ca/xmlns/request/1-0-0";
constexpr const char *kT1RequestEfile = "http://www.cra-arc.gc.ca/xmlns/efilerequest/1-0-0";
// EFILE only.
constexpr const char *kT1Ef = "http://www.cra-arc.gc.ca/xmlns/ef/2025/1-0-0";
constexpr const char *kT1Sdt = "http://www.cra-arc.gc.ca/xmlns/sdt/2-2-0";
// The free-format fields (ffd:LineNNNNN) that the record writers name.
constexpr const char *kT1Ffd = "http://www.cra-arc.gc.ca/xmlns/ffd/2025/1-0-0";
} // namespace CraXmlNamespaces
