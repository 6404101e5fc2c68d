#pragma once
// The saloon's back door: the loaded gun is set against its lock, and three shots break the lock.
#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "game/framework/PanelBase.h"

namespace tr {
class Image;
class SceneObject;
}  // namespace tr

namespace game {

class Mission4;

class Panel4_Door : public PanelBase {
public:
    static constexpr int kShotsToOpen = 3;

    void Btn_LockClick();
    void Btn_OpenDoor();

    tr::Ref<tr::Image> m_LockImage, m_DoorOpenImage, m_GunImage, m_GunTrigger;
    tr::Ref<Mission4> m_Mission;

    int Shots() const { return m_nowIndex; }
    bool GunInPlace() const { return m_isSetGun; }

protected:
    void Start() override;

private:
    void Shoot();

    tr::Ref<tr::SceneObject> m_GunTrans;
    tr::Vec2 m_gunRestPosition{0, 0};
    float m_gunRestRotation = 0;
    tr::Tween m_recoilTurn, m_recoilMove;
    int m_nowIndex = 0;
    bool m_isSetGun = false;
};

}  // namespace game
