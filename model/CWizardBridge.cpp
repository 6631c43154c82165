#include "CWizardBridge.h"

void CWizardBridge::writeAll() {}
void CWizardBridge::read(int) {}
