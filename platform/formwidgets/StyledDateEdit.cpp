#include "StyledDateEdit.h"
#include <QCalendarWidget>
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
    // The calendar is made when it is first opened, not with every editor.
}

void StyledDateEdit::watchCalendar()
{
    if (m_calendarWatched)
        return;
    if (QCalendarWidget *cal = calendarWidget()) {
        cal->installEventFilter(this);
        m_calendarWatched = true;
    }
}

void StyledDateEdit::mousePressEvent(QMouseEvent *e)
{
    watchCalendar();
    QDateEdit::mousePressEvent(e);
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
    watchCalendar(); // the keys that open the calendar come here too
    // Deleting the whole text blanks the date; deleting part of it edits the
    // section as usual.
    if ((e->key() == Qt::Key_Delete || e->key() == Qt::Key_Backspace) && lineEdit()->hasSelectedText()
        && lineEdit()->selectedText() == lineEdit()->text()) {
        setDate(blankDate());
        e->accept();
        return;
    }
    // A digit typed into a blank box starts a date: the box takes the first
    // day of the tax year and the digit goes into the year, so "20240315"
    // or "2024/03/15" gives that date.
    const QString typed = e->text();
    if (isBlank() && !isReadOnly() && typed.size() == 1 && typed.at(0).isDigit()) {
        {
            const QSignalBlocker block(this);
            setDate(QDate(kTaxYear, 1, 1));
        }
        setSelectedSection(QDateTimeEdit::YearSection);
    }
    QDateEdit::keyPressEvent(e);
}

bool StyledDateEdit::eventFilter(QObject *watched, QEvent *e)
{
    // The pop-up shows the box's date; a blank box would open it in 1752.
    if (watched == calendarWidget() && e->type() == QEvent::Show && isBlank()) {
        QCalendarWidget *cal = calendarWidget();
        const QSignalBlocker block(cal);
        cal->setCurrentPage(kTaxYear, 1);
    }
    return QDateEdit::eventFilter(watched, e);
}
