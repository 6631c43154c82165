#pragma once
// Event 1235: a page asks its return window to go to another form; the first
// field is that form's type.
#include "MyEvent.h"

class EventForwardEdit : public MyEvent
{
public:
    static constexpr int kType = 1235;
    explicit EventForwardEdit(int formType);
    ~EventForwardEdit() override;

    int formType() const { return field1(); }
};
