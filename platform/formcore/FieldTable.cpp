#include "FieldTable.h"
#include <cstdio>
#include <cstring>

namespace {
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

const char *FieldTable::indexedName(const char *stem, int i)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", i);
    m_names.push_back(std::string(stem) + buf);
    return m_names.back().c_str();
}

void FieldTable::indexNames()
{
    m_index.reserve(m_entries.size());
    for (size_t i = 0; i < m_entries.size(); ++i)
        m_index.emplace(m_entries[i].name, int(i));
}

int FieldTable::indexOf(const char *name) const
{
    const auto it = m_index.find(std::string_view(name));
    return it == m_index.end() ? -1 : it->second;
}
