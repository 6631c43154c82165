/*
 * Keeps numbered texts in an ordered map and streams them as a count and pairs; a slot without an
 * entry reads as empty text.
 */
#include "CReservedArea.h"
#include "MyDataStream.h"

CString CReservedArea::getSlot(int n) const
{
    auto it = m_slots.find(n);
    return it == m_slots.end() ? CString() : it->second;
}

void CReservedArea::setSlot(int n, const CString &text)
{
    if (n < 1 || n > kMaxSlots)
        return;
    if (text.isEmpty())
        m_slots.erase(n);
    else
        m_slots[n] = text;
}

bool CReservedArea::serialize(MyDataStream &ar)
{
    if (ar.IsStoring()) {
        ar << qint32(m_slots.size());
        for (const auto &s : m_slots)
            ar << qint32(s.first) << QString(s.second);
        return ar.ok();
    }
    // Old slots go first, so a failed read leaves only the pairs read before it.
    m_slots.clear();
    qint32 n = 0;
    if (!ar.readCount(n, 8) || n > kMaxSlots)
        return false;
    for (qint32 i = 0; i < n; ++i) {
        qint32 slot = 0;
        QString text;
        ar >> slot >> text;
        if (!ar.ok())
            return false;
        // Drops numbers outside the range; for a repeated slot the last pair decides.
        setSlot(slot, text);
    }
    return true;
}
