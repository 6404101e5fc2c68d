#pragma once
// Level 3, the watchman's room: a basket swings from the beam, the hammock hides a stick, the old
// telephone's dial opens a box, the book keeps the number, and the door is held by two chains.
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "game/framework/MissionBase.h"

namespace tr {
class Image;
class SceneObject;
}  // namespace tr

namespace game {

class Mission3 : public MissionBase {
public:
    /// Swings the basket again unless it is still swinging.
    void Btn_BasketClick();

    tr::Ref<tr::Image> m_LightImage, m_DoorImage;
    tr::Ref<tr::SceneObject> m_BasketTrans;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    tr::Tween m_BasketTwenner;
};

}  // namespace game
