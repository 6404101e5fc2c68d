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
    RegisterLevel02Classes(registry);
    RegisterLevel03Classes(registry);
    RegisterLevel04Classes(registry);
    RegisterLevel05Classes(registry);
    RegisterLevel06Classes(registry);
    RegisterLevel07Classes(registry);
    RegisterLevel08Classes(registry);
    RegisterLevel09Classes(registry);
    RegisterLevel10Classes(registry);
    RegisterDebugClasses(registry);
}

}  // namespace game
