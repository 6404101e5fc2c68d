#pragma once
// The one place where the game's classes become known to the prefab reader, one function per part
// of the game (each beside the classes it names).
namespace tr {
class ClassRegistry;
}

namespace game {

/// Every game class, in the order their bases need.
void RegisterGameClasses(tr::ClassRegistry& registry);

void RegisterShellClasses(tr::ClassRegistry& registry);
void RegisterWindowClasses(tr::ClassRegistry& registry);
void RegisterFrameworkClasses(tr::ClassRegistry& registry);
void RegisterMotionClasses(tr::ClassRegistry& registry);
void RegisterDragLockClasses(tr::ClassRegistry& registry);
void RegisterDebugClasses(tr::ClassRegistry& registry);
void RegisterLevel01Classes(tr::ClassRegistry& registry);
void RegisterLevel02Classes(tr::ClassRegistry& registry);
void RegisterLevel03Classes(tr::ClassRegistry& registry);
void RegisterLevel04Classes(tr::ClassRegistry& registry);
void RegisterLevel05Classes(tr::ClassRegistry& registry);
void RegisterLevel06Classes(tr::ClassRegistry& registry);
void RegisterLevel07Classes(tr::ClassRegistry& registry);
void RegisterLevel08Classes(tr::ClassRegistry& registry);
void RegisterLevel09Classes(tr::ClassRegistry& registry);
void RegisterLevel10Classes(tr::ClassRegistry& registry);

}  // namespace game
