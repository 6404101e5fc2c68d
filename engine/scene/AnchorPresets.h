#pragma once
// Named points of a rectangle for anchors and pivots ("top-left", "center", ...), in the y-up
// local space of the layout (top = 1, right = 1). The prefab reader and the prefab formatter
// share this one table.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace tr {

struct AnchorPreset {
    std::string_view name;
    Vec2 point;
};

inline constexpr AnchorPreset kAnchorPresets[] = {
    {"top-left", {0, 1}},    {"top", {0.5f, 1}},    {"top-right", {1, 1}},
    {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
    {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}}, {"bottom-right", {1, 0}},
};

/// The point of a preset name; nothing for an unknown name.
inline std::optional<Vec2> FindAnchorPreset(std::string_view name) {
    for (const AnchorPreset& p : kAnchorPresets)
        if (p.name == name) return p.point;
    return std::nullopt;
}

/// The name of the preset at exactly this point, or empty.
inline std::string_view AnchorPresetAt(Vec2 point) {
    for (const AnchorPreset& p : kAnchorPresets)
        if (p.point.x == point.x && p.point.y == point.y) return p.name;
    return {};
}

/// "top-left, top, ..." for error lines.
inline std::string AnchorPresetNames() {
    std::string all;
    for (const AnchorPreset& p : kAnchorPresets) all += (all.empty() ? "" : ", ") + std::string(p.name);
    return all;
}

}  // namespace tr
