#pragma once
// The stick's own popup, opened from the bag: each touch readies the stick a stage further; on its
// last stage the paper is wrapped round it, and the wrapped stick is taken back as a light.
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "game/framework/BagPopBase.h"

namespace tr {
class Image;
}

namespace game {

class Mission3;

class PopBag3_StickLight : public BagPopBase {
public:
    void Btn_StickCombi();
    /// Fewer than two stages, or an empty one, leave no stage for the paper.
    std::string DataFault() const override;

    /// The stick's stages; the last one is the stick wrapped with the paper.
    std::vector<tr::Ref<tr::Image>> m_StickImages;
    tr::SpritePtr m_StickLightSprite;
    tr::Ref<Mission3> m_Mission;

    int NowIndex() const { return m_nowIndex; }
    bool IsSetPaper() const { return m_isSetPaper; }

private:
    int m_nowIndex = 1;
    bool m_isSetPaper = false;
    bool m_isTaken = false;  // the light is out of the popup; its fade is closing it
};

}  // namespace game
