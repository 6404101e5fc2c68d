/*
 * Gives the level's views one way to the bag; UseKey keeps the key on its first call and consumes
 * it on the next.
 */
#include "game/levels/level07/Mission7.h"

#include "game/windows/Window_Bag.h"

namespace game {

void Mission7::UseKey() {
    if (!m_Bag) return;
    m_Bag->UseItem(m_UseKey);
    m_UseKey = true;
}

void Mission7::Take(const std::string& name, tr::SpritePtr icon, ItemType type) {
    if (m_Bag) m_Bag->GetItem(std::make_shared<ItemInfo>(name, std::move(icon), type, nullptr));
}

}  // namespace game
