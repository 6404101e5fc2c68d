#pragma once
// The glass-topped table and the card table beside it. The key opens the glass top, which slides
// aside: under it lie the book, the third card and the candle. The card table shows the cards as
// they lie in its close-up, and the burnt cards' mark once they are burnt.
#include <array>

#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "game/framework/PanelBase.h"

namespace tr {
class Image;
class SceneObject;
}  // namespace tr

namespace game {

class Mission7;

class Panel7_Table : public PanelBase {
public:
    void Btn_OpenTable();
    void Btn_GetCard();
    void Btn_GetCandle();

    /// The glass top has slid aside: the book, the card and the candle can be touched.
    bool IsOpen() const { return m_isOpen; }

    std::array<tr::Ref<tr::Image>, 6> m_CardImages;
    tr::Ref<tr::Image> m_FireImage, m_BookTrigger, m_OpenTableTrigger, m_KeyImage, m_CardImage, m_CandleImage;
    tr::SpritePtr m_CandleSprite, m_CardSprite;
    tr::Ref<tr::SceneObject> m_TableTrans;
    tr::Ref<Mission7> m_Mission;

protected:
    /// What lies under the glass takes no touch until the table is open, whatever the scene says.
    void Start() override;

private:
    void SetInsideClickable(bool on);

    bool m_keyUsed = false;
    bool m_isOpen = false;
};

}  // namespace game
