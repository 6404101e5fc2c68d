#pragma once
// The guitar leaning by the stage: its strings open a close-up of their own; the right tune cracks
// the body open, and the cotton stuffed inside can be taken.
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "game/framework/PopBase.h"

namespace tr {
class Image;
}

namespace game {

class Mission4;

class Pop4_Guitar : public PopBase {
public:
    void Btn_GetCotton();
    /// The tune was right: the body cracks, the cotton shows and the strings take no more touches.
    void Break();

    tr::Ref<tr::Image> m_BrokenImage, m_CottonImage, m_StringsTrigger;
    tr::SpritePtr m_CottonSprite;
    tr::Ref<Mission4> m_Mission;

private:
    bool m_cottonTaken = false;
};

}  // namespace game
