#pragma once
// The symbols a room object shows for its lock's wheels, kept in step with the lock close-up.
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace tr {
class Text;
}

namespace game {

class SPMBase;

/// Writes the symbol wheel `index` of the lock now shows into `labels[index]`.
void MirrorWheel(const SPMBase& lock, int index, const std::vector<tr::Ref<tr::Text>>& labels);
/// What is wrong between the lock and its mirror labels (count, starting symbols); empty when sound.
std::string MirrorFault(const SPMBase& lock, const std::vector<tr::Ref<tr::Text>>& labels);

}  // namespace game
