#pragma once
// A header of the lowest library: every folder may include it.
#include <QString>
