#pragma once
// The rag doll, opened from the bag: the knife cuts the stitches of its neck (a card is stuffed in
// the head) and of its fist (it holds a key). The first cut keeps the knife, the second uses it up;
// once both finds are taken the doll leaves the bag when the close-up closes.
#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "game/framework/BagPopBase.h"

namespace tr {
class Image;
}

namespace game {

class Mission7;

class BagPop7_Doll : public BagPopBase {
public:
    void Btn_CutHead();
    void Btn_CutHand();
    void Btn_GetCard();
    void Btn_GetKey();

    /// True while the knife is cutting: another cut waits until it has finished.
    bool Cutting() const { return m_cutting; }

    tr::Ref<tr::Image> m_HeadTrigger, m_HeadImage, m_CardImage, m_HandImage, m_KeyImage, m_KnifeImage;
    tr::SpritePtr m_CardSprite, m_KeySprite;
    tr::Ref<Mission7> m_Mission;

protected:
    /// The finds inside take no touch until their cut has laid them bare.
    void Start() override;

private:
    // Checks the knife and the scene data, then uses the knife (up on the second cut).
    bool StartCut(const char* handler, tr::Image* part);
    // Puts the knife at `from`, fades it in and slides it through the stitches to `to`.
    template <class F>
    void Slice(tr::Vec2 from, tr::Vec2 to, F done);
    // Taking a find: the doll is used up with the second one.
    void Found();

    bool m_delete = false;
    bool m_get = false;
    bool m_cutting = false;
};

}  // namespace game
