#pragma once
// A date editor with a calendar pop-up that can also be blank: a field with
// no date shows an empty box, and clearing the box (Delete or Backspace on
// the whole text) gives back no date. Typing a digit into a blank box starts
// a date in the shown format (year first). The calendar opens at the shown
// date, or in the tax year when the box is blank. The mouse wheel changes the
// date only while the editor has the focus, so scrolling a page never edits it.
#include <QDateEdit>

class StyledDateEdit : public QDateEdit
{
    Q_OBJECT
public:
    explicit StyledDateEdit(QWidget *parent = nullptr);

    // An invalid date makes the editor blank.
    void setDateValue(const QDate &d);
    // The date shown; invalid when the editor is blank.
    QDate dateValue() const;
    bool isBlank() const { return date() == blankDate(); }

    static QDate blankDate();
    // The year the calendar of a blank box opens at.
    static constexpr int kTaxYear = 2024;

protected:
    void wheelEvent(QWheelEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    // Watches the calendar (made here if it is not yet) before it can open.
    void watchCalendar();
    bool m_calendarWatched = false;
};
