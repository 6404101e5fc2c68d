#pragma once
// The one walk over the interface in drawing order (parents before children, earlier siblings
// first), shared by the draw-list builder and hit testing so that both agree on what is on top.
#include <functional>

namespace tr {

class SceneObject;
class Graphic;

/// Calls visit for every live graphic below root (root included) in drawing order.
void ForEachGraphicInDrawOrder(SceneObject& root, const std::function<void(Graphic&)>& visit);

}  // namespace tr
