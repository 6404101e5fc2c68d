/*
 * Holds the wheel arithmetic as free functions over a lock's own lists, so different locks can
 * share it. Wheel i is entry i of both the keys and the strips, and that shared index ties a
 * touch, a position and a slide together. TurnWheel and WheelStrip both place strips through
 * WheelStripY, which keeps the starting place and the later slides in agreement.
 */
#include "game/framework/CodeWheel.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace game {

namespace {
constexpr float kSlideSeconds = 0.1f;
}

float WheelStripY(float itemSpace, int positions, int position) {
    // One step moves the strip down by twice itemSpace: with 60 and 10 positions, position 0
    // stands at 600, position 1 at 480 and position 9 at -480.
    return itemSpace * static_cast<float>(positions - 2 * position);
}

tr::Tween TurnWheel(std::vector<int>& keys, const std::vector<tr::Ref<tr::SceneObject>>& strips, int index,
                    int positions, float itemSpace, const std::string& lockName) {
    if (positions <= 0) {
        tr::Log::Error(lockName + ": a wheel needs at least one position (the alphabet is empty)");
        return {};
    }
    if (index < 0 || index >= static_cast<int>(keys.size()) || index >= static_cast<int>(strips.size())) {
        tr::Log::Error(lockName + ": no wheel " + std::to_string(index) + " (it has " + std::to_string(keys.size()) +
                       " positions and " + std::to_string(strips.size()) + " strips)");
        return {};
    }
    tr::SceneObject* strip = strips[index].Get();
    if (!strip) {
        tr::Log::Error(lockName + ": the strip of wheel " + std::to_string(index) + " is missing from the scene data");
        return {};
    }
    // Adding positions before the last remainder keeps a negative key in range: with 10 positions
    // 9 becomes 0, and -3 becomes 8. The key changes only after every check has passed, so a
    // refused turn leaves it as it was.
    keys[index] = ((keys[index] % positions) + positions + 1) % positions;
    tr::tween::CompleteAll(*strip);  // a touch during a slide first finishes that slide
    return tr::tween::MoveAnchoredY(*strip, WheelStripY(itemSpace, positions, keys[index]), kSlideSeconds);
}

bool DescribeWheel(const tr::SceneObject& strip, const std::vector<tr::Ref<tr::SceneObject>>& strips, const std::vector<int>& keys,
                   const std::vector<std::string>& symbols, int positions, float itemSpace, WheelState& out) {
    for (std::size_t i = 0; i < strips.size(); ++i) {
        if (strips[i].Get() != &strip) continue;
        // This points at the caller's list, so the state is usable only while that list lives.
        out.symbols = &symbols;
        out.positions = positions;
        out.itemSpace = itemSpace;
        out.position = i < keys.size() ? keys[i] : 0;
        return true;
    }
    return false;
}

void FreezeTouchAreas(const std::vector<tr::Ref<tr::Image>>& areas) {
    for (const auto& area : areas)
        if (tr::Image* image = area.Get()) image->SetClickable(false);
}

int TouchAreaIndex(const std::vector<tr::Ref<tr::Image>>& areas, const tr::SceneObject& touched) {
    for (std::size_t i = 0; i < areas.size(); ++i)
        if (tr::Image* image = areas[i].Get(); image && touched.IsInside(image->Owner())) return static_cast<int>(i);
    return -1;
}

}  // namespace game
