#include "EventForwardEdit.h"

EventForwardEdit::EventForwardEdit(int formType) : MyEvent(kType, formType) {}

EventForwardEdit::~EventForwardEdit() = default;
