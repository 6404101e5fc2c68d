#include "game/GameRegistry.h"

namespace game {

void RegisterGameClasses(tr::ClassRegistry& registry) {
    // The shell first: windows and levels derive from its bases; the windows' records before the
    // level base, whose tables hold them.
    RegisterShellClasses(registry);
    RegisterWindowClasses(registry);
    RegisterFrameworkClasses(registry);
    RegisterMotionClasses(registry);
    RegisterDragLockClasses(registry);
    RegisterLevel01Classes(registry);
    RegisterLevel10Classes(registry);
    RegisterDebugClasses(registry);
}

}  // namespace game
