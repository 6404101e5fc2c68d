#include "engine/assets/ClassRegistry.h"
#include "engine/ui/EngineClasses.h"

namespace tr {

void RegisterWidgetClasses(ClassRegistry&) {}

}  // namespace tr
