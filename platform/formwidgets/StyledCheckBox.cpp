/*
 * Both constructors end in the text one, which sets the focus policy.
 */
#include "StyledCheckBox.h"

StyledCheckBox::StyledCheckBox(QWidget *parent) : StyledCheckBox(QString(), parent) {}

StyledCheckBox::StyledCheckBox(const QString &text, QWidget *parent) : QCheckBox(text, parent)
{
    setFocusPolicy(Qt::StrongFocus);
}
