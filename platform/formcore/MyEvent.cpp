#include "MyEvent.h"

MyEvent::MyEvent(int type, int field1, int field2)
    : QEvent(QEvent::Type(type)), m_field1(field1), m_field2(field2)
{
}

MyEvent::~MyEvent() = default;
