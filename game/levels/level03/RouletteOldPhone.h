#pragma once
// The old telephone's dial: the right number closes the telephone close-up and opens the box
// beside it, with the paper inside ready to take. It opens the box once.
#include "engine/scene/Object.h"
#include "game/framework/RouletteBase.h"

namespace tr {
class Image;
}

namespace game {

class PopBase;

class RouletteOldPhone : public RouletteBase {
public:
    tr::Ref<tr::Image> m_BoxCoverImage, m_BoxBoxImage, m_BoxPaperImage;
    tr::Ref<PopBase> m_PopBase;

    bool IsSolved() const { return m_isSolved; }

protected:
    void Success() override;

private:
    bool m_isSolved = false;
};

}  // namespace game
