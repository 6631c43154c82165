#pragma once
// The side shown (0 taxpayer, 1 spouse) and the form last shown on each side,
// kept at the end of the return file.
class MyDataStream;

class CPersonalSettings
{
public:
    virtual ~CPersonalSettings() = default;
    void setCurrentForm(int side, int type, int id);
    void getCurrentForm(int &side, int &type, int &id) const;
    void getCurrentFormForSide(int side, int &type, int &id) const;
    void init();
    bool serialize(MyDataStream &ar);
    bool operator==(const CPersonalSettings &o) const;

    int m_iSide = 0;
    int m_iTypeTaxpayer = 0;
    int m_iTypeSpouse = 0;
    int m_iIdTaxpayer = 0;
    int m_iIdSpouse = 0;
};
