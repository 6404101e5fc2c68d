#pragma once
// Declares the engine's own component classes to the registry (before any game class).
namespace tr {

class ClassRegistry;

void RegisterEngineClasses(ClassRegistry& registry);

/// The text label and its records (engine/ui/TextClasses.cpp).
void RegisterTextClasses(ClassRegistry& registry);
/// Raw image, mask, scroll view, layout group, fitter, particles (engine/ui/WidgetClasses.cpp).
void RegisterWidgetClasses(ClassRegistry& registry);

}  // namespace tr
