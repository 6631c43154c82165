#include "ReturnWindowHost.h"

ReturnWindowHost::~ReturnWindowHost() = default;
