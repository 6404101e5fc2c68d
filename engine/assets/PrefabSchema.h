#pragma once
// The designers' reference: a JSON Schema (draft 2020-12) of prefab files, made from the class
// registry. It describes the object tree the prefab reader accepts, every registered component
// class with its fields (kind, default, one-line meaning, required or not), the records and
// enumerations fields hold, and the shared value forms (references, sprites, colours, handlers).
// Editors use it for completion and checking; tools/validate_prefabs.py checks files against it.
#include <nlohmann/json.hpp>

namespace tr {

class ClassRegistry;

/// The whole schema document.
nlohmann::json PrefabSchema(const ClassRegistry& registry);

}  // namespace tr
