/*
 * Answers the default hit test from the owner's layout, ignoring the clickable flag.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/SceneObject.h"

namespace tr {

bool Graphic::HitTest(Vec2 world) const { return Owner().Layout().ContainsWorldPoint(world); }

}  // namespace tr
