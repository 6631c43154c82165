#pragma once
// Process-wide switches that allow the CRA filing and download kinds not yet
// certified. The T1135 filing's are on in this edition, the others start
// off; a return window in test mode turns them all on.
class CertificationFlags
{
public:
    inline static bool s_bT1NetfileCert = false;
    inline static bool s_bT1ReFileCert = false;
    inline static bool s_bT1013Cert = false;
    inline static bool s_bEfilePAD = false;
    inline static bool s_bT1135EfileCert = true;
    inline static bool s_bT1135NetfileCert = true;
    inline static bool s_bTDDEfileCert = false;
    inline static bool s_bTDDNetfileCert = false;
    inline static bool s_bNOAEfileCert = false;
    inline static bool s_bNOANetfileCert = false;

    static void enableAll();
    static bool allEnabled();
};
