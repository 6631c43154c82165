#pragma once
// A header of the shell, which the model must not know.
#include <QWidget>
