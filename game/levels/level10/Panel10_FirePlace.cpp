/*
 * Lights the fire once and then gives out one chicken: Btn_GetChicken refuses until Kindle has set
 * m_burning.
 */
#include "game/levels/level10/Panel10_FirePlace.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEmitter.h"
#include "game/levels/level10/Level10Items.h"
#include "game/levels/level10/Mission10.h"
#include "game/shell/Extension.h"
#include "game/windows/Window_Bag.h"

namespace game {

void Panel10_FirePlace::Kindle() {
    if (m_burning) return;
    m_burning = true;
    Extension::Visiable(m_FireLightImage.Get());
    for (const auto& chicken : m_ChickenImage)
        if (tr::Image* c = chicken.Get()) c->SetColor(tr::Color::White());
    // The flag is set even when the view is closed and Play is skipped, so the flames are not tied
    // to the view being open at this moment.
    if (tr::ParticleEmitter* flames = m_FireEffect.Get()) {
        flames->m_PlayOnAwake = true;
        if (flames->IsActiveAndEnabled()) flames->Play();  // the view is open already: burn now
    }
    // Both pictures are recoloured, but only element 1 becomes touchable; it is the one
    // Btn_GetChicken hides.
    if (tr::Image* chicken = m_ChickenImage[1].Get()) chicken->SetClickable(true);
}

void Panel10_FirePlace::Btn_GetChicken() {
    Mission10* mission = m_Mission.Get();
    if (!m_burning || m_taken || !mission || !mission->m_Bag) return;
    // Set before the item is given, so another click during the fade adds no second chicken.
    m_taken = true;
    mission->m_Bag->GetItem(std::make_shared<ItemInfo>(level10::kChicken, m_ChickenSprite, ItemType::Normal, nullptr));
    Extension::HideImage(m_ChickenImage[1].Get(), false);
}

}  // namespace game
