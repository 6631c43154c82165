#pragma once
// Numbered text slots of a return file's person header.
#include "CString.h"
#include <map>

class MyDataStream;

class CReservedArea
{
public:
    static constexpr int kMaxSlots = 64;

    CString getSlot(int n) const;
    void setSlot(int n, const CString &text); // slots 1..kMaxSlots; an empty text frees it
    void clear() { m_slots.clear(); }
    bool operator==(const CReservedArea &o) const { return m_slots == o.m_slots; }

    // Record: count, then (slot number, text) pairs in slot order.
    bool serialize(MyDataStream &ar);

private:
    std::map<int, CString> m_slots;
};
