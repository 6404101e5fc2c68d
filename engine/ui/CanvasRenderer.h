#pragma once
// Builds the frame's draw list from the scene's graphics in drawing order.
namespace tr {

class Scene;
class DrawList;

void BuildDrawList(Scene& scene, DrawList& list);

}  // namespace tr
