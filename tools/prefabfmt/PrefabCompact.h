#pragma once
// Rewrites a prefab into its shortest form with the same meaning: a size equal to its picture's is
// dropped, anchors and pivots on a named point are written by name, values equal to the reader's
// defaults are dropped (layout values, "active", and component fields of plain values that a fresh
// component of the class holds anyway). Both forms are built by the prefab reader and compared object by object
// (layout, active flag, components, children); on any difference the document stays as it was.
// Prefab instances keep every override they write (an omitted value there means "the inner
// prefab's"); only their anchors and pivots take names.
#include <string>

#include "engine/assets/PrefabReader.h"
#include "tools/prefabfmt/PrefabFormat.h"

namespace prefabfmt {

/// Compacts the document of the prefab at `assetPath` (its own name, for messages and references).
/// False with a message when the prefab does not load cleanly or the compact form would differ.
bool CompactDocument(Document& doc, const std::string& assetPath, tr::PrefabReader& reader, std::string& error);

}  // namespace prefabfmt
