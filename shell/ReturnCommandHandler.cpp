#include "ReturnCommandHandler.h"

ReturnCommandHandler::~ReturnCommandHandler() = default;
