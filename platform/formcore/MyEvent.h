#pragma once
// A custom event a page posts to its return window, with up to two integer
// fields (the event type is the number the window acts on).
#include <QEvent>

class MyEvent : public QEvent
{
public:
    MyEvent(int type, int field1 = 0, int field2 = 0);
    ~MyEvent() override;

    int field1() const { return m_field1; }
    int field2() const { return m_field2; }

private:
    int m_field1;
    int m_field2;
};
