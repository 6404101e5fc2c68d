#pragma once
// Declares the engine's own component classes to the registry (before any game class).
namespace tr {

class ClassRegistry;

void RegisterEngineClasses(ClassRegistry& registry);

}  // namespace tr
