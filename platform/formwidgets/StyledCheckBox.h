#pragma once
// The check box of forms and dialogs: takes focus by tab and click.
#include <QCheckBox>

class StyledCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit StyledCheckBox(QWidget *parent = nullptr);
    explicit StyledCheckBox(const QString &text, QWidget *parent = nullptr);
};
