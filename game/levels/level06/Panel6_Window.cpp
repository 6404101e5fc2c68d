/*
 * Opens the shutters once and spreads the moonlight to three places: the room picture, this view
 * and the skeleton's panel. m_isOpen turns later touches away.
 */
#include "game/levels/level06/Panel6_Window.h"

#include "engine/ui/Image.h"
#include "game/levels/level06/Mission6.h"
#include "game/levels/level06/Panel6_Skeleton.h"
#include "game/shell/Extension.h"

namespace game {

void Panel6_Window::Btn_OpenWindow() {
    if (m_isOpen) return;
    m_isOpen = true;
    if (Mission6* mission = m_Mission.Get()) Extension::Visiable(mission->m_WindowLightImage.Get());
    Extension::ShowImage(m_OpenImage.Get(), false);
    // The shutters carry the touch: once open they take no more.
    for (const auto& shutter : m_CloseImage) Extension::HideImage(shutter.Get(), false);
    if (Panel6_Skeleton* skeleton = m_PanelSkeleton.Get()) {
        skeleton->m_OpenWindow = true;
        Extension::Visiable(skeleton->m_MoonLightImage.Get());
        // False makes a coin already lying in the hand glow at once, with no fade.
        skeleton->LightCoin(false);
    }
}

}  // namespace game
