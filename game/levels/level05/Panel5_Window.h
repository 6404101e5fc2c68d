#pragma once
// The window over the fort's wall: a needle stuck in its frame, a cask hanging outside on a rope
// over a pulley. The gun put into the cask and the rope pulled, the cask goes up to the battlement
// and comes down with a compass and a telescope instead.
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "game/framework/PanelBase.h"

namespace tr {
class Image;
class SceneObject;
}  // namespace tr

namespace game {

class Mission5;

class Panel5_Window : public PanelBase {
public:
    void Btn_CaskClick();
    void Btn_RopeClick();
    void Btn_GetNeedle();
    void Btn_GetCompass();
    void Btn_GetTelescope();

    /// True from the pull of the rope until the cask is back down.
    bool Hauling() const { return m_hauling; }
    /// True while the gun lies in the cask and the next haul trades it.
    bool GunInCask() const { return m_IsSetGun; }

    tr::Ref<tr::Image> m_GunImage, m_NeedleImage, m_CompassImage, m_TelescopeImage, m_RopeImage, m_CaskImage;
    tr::SpritePtr m_CompassSprite, m_TelescopeSprite, m_NeedleSprite;
    tr::Ref<Mission5> m_Mission;

protected:
    void Start() override;

private:
    void SetUp();
    void Trade();
    void HaulDone();

    tr::Ref<tr::SceneObject> m_RopeTrans, m_CaskTrans;
    bool m_IsSetGun = false;
    bool m_tradePending = false;  // this haul brings the compass and the telescope at the top
    bool m_hauling = false;
    bool m_setUp = false;
    tr::Tween m_wobble, m_haul, m_ropePull;
};

}  // namespace game
