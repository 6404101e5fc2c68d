#pragma once
// The item names each level's script gives or tests, declared once beside its classes. The asset
// check holds every item name in a level's data against them, and the inventory logs an error
// when the open level's code asks for a name it never declared, so a misspelt name is found
// before a player meets a level that cannot be finished.
#include <string>
#include <string_view>
#include <vector>

namespace game {

namespace LevelItems {

/// Declares (or replaces) the item names of the level script class `levelClass`.
void Declare(std::string levelClass, std::vector<std::string> names);
/// The names declared for a level script class, or null when it declares none.
const std::vector<std::string>* Find(std::string_view levelClass);
/// True when `name` is one of `names`.
bool Contains(const std::vector<std::string>& names, std::string_view name);
/// "Brush, Key, Knife" — for log lines.
std::string List(const std::vector<std::string>& names);

}  // namespace LevelItems

}  // namespace game
