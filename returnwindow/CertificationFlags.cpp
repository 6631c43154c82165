#include "CertificationFlags.h"

void CertificationFlags::enableAll()
{
    s_bT1NetfileCert = s_bT1ReFileCert = s_bT1013Cert = s_bEfilePAD = true;
    s_bT1135EfileCert = s_bT1135NetfileCert = true;
    s_bTDDEfileCert = s_bTDDNetfileCert = s_bNOAEfileCert = s_bNOANetfileCert = true;
}

bool CertificationFlags::allEnabled()
{
    return s_bT1NetfileCert && s_bT1ReFileCert && s_bT1013Cert && s_bEfilePAD && s_bT1135EfileCert
        && s_bT1135NetfileCert && s_bTDDEfileCert && s_bTDDNetfileCert && s_bNOAEfileCert && s_bNOANetfileCert;
}
