#include "game/levels/level01/Pop1_Box.h"

#include "engine/ui/Image.h"
#include "game/levels/level01/Level01Items.h"
#include "game/levels/level01/Mission1.h"
#include "game/shell/Extension.h"
#include "game/windows/Window_Bag.h"

namespace game {

void Pop1_Box::PasswordSuccess() {
    BoxLockBase::PasswordSuccess();
    Extension::ShowImage(m_WhistleImage1.Get(), true);
    Extension::ShowImage(m_WhistleImage2.Get());
    Extension::ShowImage(m_BoxOpenImage2.Get());
    Extension::Visiable(m_BoxOpenImage3.Get());
    if (Mission1* mission = m_Mission.Get()) {  // the room's chest opens too, the whistle inside
        Extension::ShowImage(mission->m_BoxOpenImage.Get());
        Extension::ShowImage(mission->m_BoxWhistleImage.Get());
    }
}

void Pop1_Box::Btn_GetWhistle() {
    Extension::HideImage(m_WhistleImage1.Get(), false);
    Extension::HideImage(m_WhistleImage2.Get());
    if (Mission1* mission = m_Mission.Get()) {
        Extension::HideImage(mission->m_BoxWhistleImage.Get());
        if (mission->m_Bag) mission->m_Bag->GetItem(std::make_shared<ItemInfo>(level01::kWhistle, m_WhistleSprite, ItemType::Normal, nullptr));
    }
    m_IsPasswordOver = true;
    // Only the empty chest closes the close-up: a tap beside the whistle must not lose the view.
    if (tr::Image* chest = m_BoxOpenImage.Get()) chest->SetClickable(true);
}

}  // namespace game
