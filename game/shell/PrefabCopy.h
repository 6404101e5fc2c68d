#pragma once
// Copies a window or level asset under a parent, keeping its own layout; the missing-asset line
// is the caller's, so the asset store stays quiet about it.
#include <string>

namespace tr {
class SceneObject;
}

namespace game {

/// The copy, or null when the asset does not exist or there is no parent.
tr::SceneObject* CopyPrefab(const std::string& assetPath, tr::SceneObject* parent);

}  // namespace game
