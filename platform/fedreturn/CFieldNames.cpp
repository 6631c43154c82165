#include "CFieldNames.h"
#include <mutex>
#include <set>
#include <string>

const char *CFieldNames::numbered(const char *stem, int n)
{
    static std::mutex lock;
    static std::set<std::string> names;
    const std::string text = std::string(stem) + std::to_string(n);
    std::lock_guard<std::mutex> guard(lock);
    return names.insert(text).first->c_str();
}
