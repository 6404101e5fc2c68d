#pragma once
// The layout phase of a frame: layout groups place their children, fitters size their rectangles.
namespace tr {

class Scene;

/// Runs every active layout group and fitter of the scene, parents before children.
void UpdateLayoutGroups(Scene& scene);

}  // namespace tr
