#include "CoreThing.h"
#include "ShellThing.h"
#include <QComboBox>
#include <QList>
