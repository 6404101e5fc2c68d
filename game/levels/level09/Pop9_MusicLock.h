#pragma once
// The music box: four dials of five positions each; the code slides its corners away on the clue
// paper, which stays reachable in the view behind until taken.
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "game/framework/PopBase.h"

namespace tr {
class Image;
class SceneObject;
}  // namespace tr

namespace game {

class Mission9;

class Pop9_MusicLock : public PopBase {
public:
    void Btn_PasswordClick(int index);
    void Btn_GetTip();
    std::string DataFault() const override;
    const std::vector<int>& Positions() const { return m_myKey; }

    std::vector<tr::Ref<tr::Image>> m_PasswordTriggers;
    tr::Ref<tr::Image> m_TipImage, m_mTipImage, m_mOpenImage, m_mLockTrigger;
    std::vector<tr::Ref<tr::SceneObject>> m_CornerTtrans, m_PasswordTrans;
    tr::SpritePtr m_TipSprite, m_TipBigSprite;
    std::string m_key;
    tr::Ref<Mission9> m_Mission;

private:
    std::vector<int> m_myKey = {0, 0, 0, 0};
    bool m_open = false, m_taken = false;
};

}  // namespace game
