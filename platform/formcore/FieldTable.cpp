#include "FieldTable.h"
#include <charconv>
#include <cstring>

namespace {
// FNV-1a: role names are short, and the table is built once per class.
std::uint32_t nameHash(const char *s)
{
    std::uint32_t h = 2166136261u;
    for (; *s; ++s)
        h = (h ^ std::uint8_t(*s)) * 16777619u;
    return h;
}

bool endsWith(const char *s, const char *tail)
{
    const size_t n = std::strlen(s), t = std::strlen(tail);
    return n >= t && std::strcmp(s + n - t, tail) == 0;
}
} // namespace

quint32 FieldTable::impliedFlags(FieldKind kind, const char *name, quint32 flags)
{
    if (kind == FK_String && (std::strcmp(name, "sin") == 0 || endsWith(name, "Sin")))
        flags |= FD_Sin;
    if (kind == FK_Date
        && (std::strcmp(name, "dateOfBirth") == 0 || std::strcmp(name, "dob") == 0 || endsWith(name, "BirthDate")
            || endsWith(name, "DateOfBirth")))
        flags |= FD_BirthDate;
    return flags;
}

void FieldTable::add(CBaseField &f, const char *name, const char *line, const char *label, quint32 flags)
{
    const std::ptrdiff_t offset = reinterpret_cast<const char *>(&f) - reinterpret_cast<const char *>(m_base);
    m_entries.push_back(FieldDecl{name, line ? line : "", label ? label : name, m_section,
                                  impliedFlags(f.kind(), name, flags), offset, f.kind()});
}

char *FieldTable::nameRoom(size_t bytes)
{
    constexpr size_t kBlock = 2048;
    if (bytes > m_nameBlockLeft) {
        const size_t size = bytes > kBlock ? bytes : kBlock;
        m_nameBlocks.push_back(std::make_unique<char[]>(size));
        m_nameBlockNext = m_nameBlocks.back().get();
        m_nameBlockLeft = size;
    }
    char *room = m_nameBlockNext;
    m_nameBlockNext += bytes;
    m_nameBlockLeft -= bytes;
    return room;
}

const char *FieldTable::indexedName(const char *stem, int i, const char *tail)
{
    char digits[16];
    char *end = digits;
    if (i >= 0 && i < 10)
        *end++ = '0';
    end = std::to_chars(end, digits + sizeof digits, i).ptr;
    const size_t stemLen = std::strlen(stem);
    const size_t digitLen = size_t(end - digits);
    const size_t tailLen = std::strlen(tail);
    char *name = nameRoom(stemLen + digitLen + tailLen + 1);
    std::memcpy(name, stem, stemLen);
    std::memcpy(name + stemLen, digits, digitLen);
    std::memcpy(name + stemLen + digitLen, tail, tailLen + 1);
    return name;
}

void FieldTable::indexNames()
{
    size_t size = 16;
    while (size < 2 * m_entries.size())
        size *= 2;
    m_slots.assign(size, 0);
    const std::uint32_t mask = std::uint32_t(size - 1);
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const char *name = m_entries[i].name;
        for (std::uint32_t s = nameHash(name) & mask;; s = (s + 1) & mask) {
            if (m_slots[s] == 0) {
                m_slots[s] = std::uint32_t(i + 1);
                break;
            }
            // the first entry of a name is the one found
            if (std::strcmp(m_entries[m_slots[s] - 1].name, name) == 0)
                break;
        }
    }
}

int FieldTable::indexOf(const char *name) const
{
    const std::uint32_t mask = std::uint32_t(m_slots.size() - 1);
    for (std::uint32_t s = nameHash(name) & mask;; s = (s + 1) & mask) {
        const std::uint32_t slot = m_slots[s];
        if (slot == 0)
            return -1;
        if (std::strcmp(m_entries[slot - 1].name, name) == 0)
            return int(slot - 1);
    }
}
