#pragma once
// The stairs up to the door: a whistle calls the dog out of the dark corner, the fish bone wins it
// over and it brings the key; the key opens the door, and the open door leads out of the cellar.
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "game/framework/PanelBase.h"

namespace tr {
class Image;
}

namespace game {

class Mission1;

class Panel1_Railing : public PanelBase {
public:
    void Btn_Whist();
    void Btn_GetKey();
    void Btn_OpenDoor();

    tr::Ref<tr::Image> m_DoorCloseImage, m_InsertKeyImage, m_DogDarkImage, m_DogKeyImage, m_DogLightImage;
    tr::Ref<tr::Image> m_WhistleEffect, m_WhistTrigger, m_SkeletonImage;
    tr::SpritePtr m_KeySprite;
    tr::Ref<Mission1> m_Mission;

private:
    bool m_isOpenDoor = false;
    bool m_isUseWhist = false;
    bool m_isGiveBone = false;
};

}  // namespace game
