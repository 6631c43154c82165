#pragma once
// Shows the busy cursor for the life of the object; nested objects nest.
class MyWaitCursor
{
public:
    MyWaitCursor();
    ~MyWaitCursor();
    MyWaitCursor(const MyWaitCursor &) = delete;
    MyWaitCursor &operator=(const MyWaitCursor &) = delete;
};
