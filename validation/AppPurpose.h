#pragma once
// The application purpose handed to validation and the pre-filing walk: bit 0
// the preparer's electronic filing (EFILE), bit 1 the taxpayer's own Internet
// filing (NETFILE). This edition runs with NETFILE.
namespace AppPurpose {
constexpr unsigned char Efile = 1;
constexpr unsigned char Netfile = 2;
constexpr unsigned char ThisEdition = Netfile;
} // namespace AppPurpose
