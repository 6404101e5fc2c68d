#include "engine/ui/LayoutGroups.h"

namespace tr {

void UpdateLayoutGroups(Scene&) {}

}  // namespace tr
