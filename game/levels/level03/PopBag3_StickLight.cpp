/*
 * Walks the stick through its stages, one touch at a time, and ends by putting a light in the bag.
 * m_nowIndex counts the plain stages shown, m_isSetPaper marks the wrapped stage and m_isTaken the
 * end, so each touch falls into one of three steps in that order.
 */
#include "game/levels/level03/PopBag3_StickLight.h"

#include "engine/core/Log.h"
#include "engine/scene/IfAlive.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/levels/level03/Level03Items.h"
#include "game/levels/level03/Mission3.h"
#include "game/shell/Extension.h"
#include "game/windows/Window_Bag.h"

namespace game {

std::string PopBag3_StickLight::DataFault() const {
    if (m_StickImages.size() < 2)
        return "it has " + std::to_string(m_StickImages.size()) + (m_StickImages.size() == 1 ? " stick stage" : " stick stages") +
               " (m_StickImages); it needs two or more, the last one wrapped with the paper";
    for (std::size_t i = 0; i < m_StickImages.size(); ++i)
        if (!m_StickImages[i]) return "stick stage " + std::to_string(i) + " (m_StickImages) is missing";
    return {};
}

// With four stages, touches one and two show stages 1 and 2, the third needs the paper selected
// and shows stage 3, and the fourth takes the light. With two stages the first touch already asks
// for the paper.
void PopBag3_StickLight::Btn_StickCombi() {
    if (m_isTaken) return;
    if (std::string fault = DataFault(); !fault.empty())
        return tr::Log::Error("PopBag3_StickLight \"" + Owner().Name() + "\": " + fault + "; the stick does nothing");
    Mission3* mission = m_Mission.Get();
    Window_Bag* bag = mission ? mission->m_Bag : nullptr;
    if (!bag) return;
    const int last = static_cast<int>(m_StickImages.size()) - 1;
    if (m_nowIndex < last) {
        Extension::ShowImage(m_StickImages[m_nowIndex].Get());
        ++m_nowIndex;
    } else if (!m_isSetPaper) {
        if (!bag->IsSelect(level03::kPaper)) return;
        bag->UseItem(true);
        for (int i = 0; i < last; ++i) Extension::InVisiable(m_StickImages[i].Get());
        Extension::ShowImage(m_StickImages[last].Get());
        m_isSetPaper = true;
    } else {
        // Set before the fade starts, so a touch during it cannot give a second light.
        m_isTaken = true;
        bag->GetItem(std::make_shared<ItemInfo>(level03::kLight, m_StickLightSprite, ItemType::Normal, nullptr));
        Extension::HideImage(m_StickImages[last].Get(), false).OnComplete(tr::IfAlive(this, [](PopBag3_StickLight& p) {
            p.SetIsOver(true);
        }));
        m_IsDelete = true;  // the stick leaves the bag as the popup closes
    }
}

}  // namespace game
