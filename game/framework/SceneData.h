#pragma once
// A handler's check of the scene data it is about to use: run it before an item is used up, so
// a damaged level logs what is missing and the player keeps the item.
#include <initializer_list>
#include <string_view>
#include <utility>

namespace tr {
class Component;
}

namespace game {

/// One reference a handler needs: its field name and whether it is set.
using Needed = std::pair<std::string_view, bool>;

/// True when every listed reference is set; otherwise one error line names the object, the
/// handler and each empty field, and the handler should do nothing.
bool HasSceneData(const tr::Component& owner, std::string_view handler, std::initializer_list<Needed> fields);

}  // namespace game
