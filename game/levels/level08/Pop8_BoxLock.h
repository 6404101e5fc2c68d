#pragma once
// The globe's symbol lock: each wheel's symbol shows at once on the globe's box, and the right
// symbols open the box on the door key.
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "game/framework/SPMBase.h"

namespace tr {
class Image;
class Text;
}  // namespace tr

namespace game {

class Mission8;

class Pop8_BoxLock : public SPMBase {
public:
    void Btn_ItemClick(int index) override;
    void Btn_GetKey();
    /// The box's labels must be one per wheel and start on the wheels' symbols.
    std::string DataFault() const override;

    tr::Ref<tr::Image> m_BoxOpenImage, m_BoxTrigger, m_KeyImage;
    std::vector<tr::Ref<tr::Text>> m_Texts;
    tr::SpritePtr m_KeySprite;
    tr::Ref<Mission8> m_Mission;

protected:
    void Success() override;
};

}  // namespace game
