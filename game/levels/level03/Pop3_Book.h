#pragma once
// The watchman's book close up: a touch on the page turns it forward, the next touch back again.
// The page takes no touch while it turns.
#include <array>

#include "engine/scene/Object.h"
#include "game/framework/PopBase.h"

namespace tr {
class Image;
}

namespace game {

class Pop3_Book : public PopBase {
public:
    void Btn_PageClick();

    /// 0: the page the player touches; 1: what the second page shows.
    std::array<tr::Ref<tr::Image>, 2> m_PageImages;
    /// The two frames of turning forward and of turning back; transparent when idle.
    std::array<tr::Ref<tr::Image>, 2> m_NextImages, m_PreImages;

    bool IsPage1() const { return m_isPage1; }

private:
    void TurnForward();
    void TurnBack();

    bool m_isPage1 = true;
};

}  // namespace game
