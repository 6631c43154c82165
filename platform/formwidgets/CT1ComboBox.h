#pragma once
// A list whose items carry a number: a jurisdiction code or a form type.
#include <QComboBox>
#include <list>

class CT1ComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit CT1ComboBox(QWidget *parent = nullptr);

    // Every province and territory (codes 1 to 13), by name.
    void LoadProvs();
    // This edition's jurisdictions (codes 14 to 16).
    void LoadProvForNonResi();
    // The forms of the given jurisdictions (0 is federal and always offered)
    // whose number, name or description contains filter (any case); each
    // item carries its form type. purpose (1 EFILE, 2 NETFILE) chooses no
    // form of its own yet.
    void LoadTaxForms(unsigned char purpose, std::list<unsigned int> jurisdictions, const QString &filter);

    // Selects the item carrying code; none when no item carries it.
    void SetCurSelData(int code);
    // The number the current item carries; 0 when none is chosen.
    int GetCurSelData() const;

    // The name of a jurisdiction code, empty for an unknown code.
    static QString provinceName(int code);
};
