/*
 * A touch hands the item to the open level's inventory, then fades the listed pictures and
 * switches their touch flags.
 */
#include "game/framework/GetItem.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/framework/MissionBase.h"
#include "game/shell/Extension.h"
#include "game/windows/Window_Bag.h"

namespace game {

void GetItem::OnPointerClick(const tr::PointerEvent&) {
    MissionBase* mission = m_Mission.Get();
    // MissionBase::Open fills in the inventory pointer. Without it the touch ends here, before any
    // picture changes, so a pickup never vanishes without its item being handed over.
    if (!mission || !mission->m_Bag) return tr::Log::Error("GetItem on \"" + Owner().Name() + "\": no level or inventory to take the item");
    mission->m_Bag->GetItem(m_ItemInfo);
    for (const auto& image : m_HideImages) Extension::HideImage(image.Get());
    for (const auto& image : m_ShowImages) Extension::ShowImage(image.Get());
    for (const auto& image : m_RayCastTrueImages)
        if (tr::Image* i = image.Get()) i->SetClickable(true);
    // Last, so an image in both lists ends up not catching touches.
    for (const auto& image : m_RayCastFalseImages)
        if (tr::Image* i = image.Get()) i->SetClickable(false);
}

}  // namespace game
