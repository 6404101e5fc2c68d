/*
 * Keeps an item record and its icon together in one slot, and passes a tap to the bag with the
 * slot itself as the choice.
 */
#include "game/windows/BagItem.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/shell/SoundManager.h"
#include "game/windows/Window_Bag.h"

namespace game {

void BagItem::Refresh(std::shared_ptr<ItemInfo> info) {
    m_Info = std::move(info);
    if (tr::Image* icon = m_Icon.Get()) {
        icon->SetSprite(m_Info ? m_Info->m_Sprite : nullptr);
        icon->Owner().SetActive(true);
    }
}

void BagItem::Clear() {
    // Gives up this slot's share; the record lives on while another holder keeps it.
    m_Info.reset();
    if (tr::Image* icon = m_Icon.Get()) {
        icon->Owner().SetActive(false);
        icon->SetSprite(nullptr);  // a level left goes with its items' pictures
    }
}

void BagItem::Select() {
    if (tr::Image* bg = m_Bg.Get()) bg->SetSprite(m_BgSprites[1]);
}

void BagItem::UnSelect() {
    if (tr::Image* bg = m_Bg.Get()) bg->SetSprite(m_BgSprites[0]);
}

void BagItem::Btn_ItemClick() {
    if (SoundManager::Instance) SoundManager::Instance->PlayButtonEffect();
    // Needs Init to have set the bag; an empty slot just clicks.
    if (m_Info && m_Bag) m_Bag->SelectItem(this);
}

}  // namespace game
