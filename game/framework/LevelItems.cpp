/*
 * One program-wide table maps a level class to its item names. Declare stores them sorted and
 * without duplicates, which Contains relies on for its binary search.
 */
#include "game/framework/LevelItems.h"

#include <algorithm>
#include <map>

namespace game::LevelItems {

namespace {
// Built on first use, so a declaration made during static initialisation already finds it. The
// transparent comparator allows lookup by string_view without building a string.
std::map<std::string, std::vector<std::string>, std::less<>>& Table() {
    static std::map<std::string, std::vector<std::string>, std::less<>> table;
    return table;
}
}  // namespace

void Declare(std::string levelClass, std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    Table()[std::move(levelClass)] = std::move(names);
}

// The pointer stays valid when other levels are declared, since map nodes do not move; declaring
// the same level again changes the list behind it.
const std::vector<std::string>* Find(std::string_view levelClass) {
    auto it = Table().find(levelClass);
    return it == Table().end() ? nullptr : &it->second;
}

bool Contains(const std::vector<std::string>& names, std::string_view name) {
    return std::binary_search(names.begin(), names.end(), name, std::less<>());
}

std::string List(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

}  // namespace game::LevelItems
