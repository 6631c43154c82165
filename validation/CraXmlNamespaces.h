#pragma once
// The namespace names of the CRA's 2025 schemas that the electronic return,
// the T1135 statement and their envelopes use, each in one place. Templates
// take them through the keys below rather than spelling them out.
namespace CraXmlNamespaces {
// The T1135 statement (form-filing service, schema version 2025).
constexpr const char *kT1135 = "http://www.cra-arc.gc.ca/xmlns/efes/t1135/2025";
// The common components shared by the CRA's schemas (S.I.N., addresses).
constexpr const char *kCcms = "http://www.cra-arc.gc.ca/xmlns/ccms/1-0";
} // namespace CraXmlNamespaces
