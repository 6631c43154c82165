/*
 * Places a content widget in a frameless scroll area that resizes it to the available width, and
 * paints one background colour behind both the viewport and the content.
 */
#include "ScrollTaxForm.h"
#include <QColor>

ScrollTaxForm::ScrollTaxForm(const QString &bkColor, QWidget *parent, QWidget *content)
    : QScrollArea(parent), m_content(content)
{
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    if (m_content)
        setWidget(m_content);
    setBKColor(bkColor);
}

void ScrollTaxForm::setBKColor(const QString &color)
{
    const QColor c = QColor::fromString(color);
    if (!c.isValid())
        return;
    m_color = color;
    QPalette pal = viewport()->palette();
    pal.setColor(QPalette::Window, c);
    viewport()->setPalette(pal);
    viewport()->setAutoFillBackground(true);
    // The content covers the viewport, so it needs the colour and the auto-fill too; without
    // content only the viewport is painted.
    if (m_content) {
        QPalette cp = m_content->palette();
        cp.setColor(QPalette::Window, c);
        m_content->setPalette(cp);
        m_content->setAutoFillBackground(true);
    }
}
