#pragma once
// The scrolling tab that holds one page (or any content widget) over a
// background colour. It scrolls vertically; the content follows the width.
#include <QScrollArea>

class ScrollTaxForm : public QScrollArea
{
    Q_OBJECT
public:
    ScrollTaxForm(const QString &bkColor, QWidget *parent, QWidget *content);

    QWidget *getCtntWgt() const { return m_content; }
    // A colour name ("#f0f4e8", "white"); an unknown name keeps the colour.
    void setBKColor(const QString &color);
    QString getBKColor() const { return m_color; }

private:
    QWidget *m_content;
    QString m_color;
};
