/*
 * Uncovers the peanuts when the lock opens and lets the player take them into the bag a single
 * time.
 */
#include "game/levels/level10/Panel10_Biliboard.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/levels/level10/Level10Items.h"
#include "game/levels/level10/Mission10.h"
#include "game/shell/Extension.h"
#include "game/windows/Window_Bag.h"

namespace game {

void Panel10_Biliboard::Btn_GetPeanut() {
    Mission10* mission = m_Mission.Get();
    if (m_taken || !mission || !mission->m_Bag) return;
    // Later touches end at the check above, so the bag gets one helping.
    m_taken = true;
    mission->m_Bag->GetItem(std::make_shared<ItemInfo>(level10::kPeanut, m_PeanutSprite, ItemType::Normal, nullptr));
    Extension::HideImage(m_PeanutImage.Get(), false);
}

void Panel10_Biliboard::Unlock() {
    // The lock picture is also the way into the close-up, so hiding it ends that way too.
    Extension::HideImage(m_PeanutLockImage.Get(), false);
    Extension::HideImage(m_PeanutMask.Get(), false);  // the shutter no longer lies over the peanuts
    for (const auto& label : m_LockTexts) Extension::HideText(label.Get());
    if (tr::Image* peanuts = m_PeanutImage.Get()) peanuts->SetClickable(true);
}

}  // namespace game
