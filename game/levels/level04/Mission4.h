#pragma once
// Level 4, the saloon: lamps that swing when touched, chains that sway by themselves, a gun box and
// a painting behind symbol locks, a guitar that breaks to the right tune, and a door lock to shoot.
#include <vector>

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "game/framework/MissionBase.h"

namespace tr {
class Image;
class SceneObject;
}  // namespace tr

namespace game {

class Mission4 : public MissionBase {
public:
    /// Swings lamp `index` once, unless it still swings.
    void Btn_RotateClick(int index);

    tr::Ref<tr::Image> m_GunBoxOpenImage, m_GunImage, m_DoorOpenImage;
    // The torn painting and the cracked guitar as the room shows them.
    tr::Ref<tr::Image> m_PaintBrokenImage, m_GuitarBrokenImage;
    std::vector<tr::Ref<tr::SceneObject>> m_RotateTrans;
    std::vector<tr::Ref<tr::SceneObject>> m_ChaineTrans;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<tr::Tween> m_swings;  // one kept-alive punch per lamp, replayed by restart
};

}  // namespace game
