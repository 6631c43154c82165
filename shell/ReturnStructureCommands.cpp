#include "ReturnStructureCommands.h"

ReturnStructureCommands::~ReturnStructureCommands() = default;
