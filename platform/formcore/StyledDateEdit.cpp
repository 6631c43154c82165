#include "StyledDateEdit.h"
#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

QDate StyledDateEdit::blankDate()
{
    // The earliest date the editor accepts stands for "no date".
    return QDate(1752, 9, 14);
}

StyledDateEdit::StyledDateEdit(QWidget *parent) : QDateEdit(parent)
{
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    setMinimumDate(blankDate());
    setSpecialValueText(QStringLiteral(" "));
    setFocusPolicy(Qt::StrongFocus);
    setDate(blankDate());
}

void StyledDateEdit::setDateValue(const QDate &d)
{
    setDate(d.isValid() && d > blankDate() ? d : blankDate());
}

QDate StyledDateEdit::dateValue() const
{
    return isBlank() ? QDate() : date();
}

void StyledDateEdit::wheelEvent(QWheelEvent *e)
{
    if (hasFocus())
        QDateEdit::wheelEvent(e);
    else
        e->ignore();
}

void StyledDateEdit::keyPressEvent(QKeyEvent *e)
{
    // Deleting the whole text blanks the date; deleting part of it edits the
    // section as usual.
    if ((e->key() == Qt::Key_Delete || e->key() == Qt::Key_Backspace) && lineEdit()->hasSelectedText()
        && lineEdit()->selectedText() == lineEdit()->text()) {
        setDate(blankDate());
        e->accept();
        return;
    }
    QDateEdit::keyPressEvent(e);
}
