#pragma once
// The square table: its drawer is locked by symbol wheels whose symbols also show on the drawer's
// front; open, it slides out on the chart's missing piece.
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "game/framework/PanelBase.h"

namespace tr {
class Image;
class SceneObject;
class Text;
}  // namespace tr

namespace game {

class Mission8;

class Panel8_SquareTable : public PanelBase {
public:
    /// The drawer's lock is solved: the drawer slides out and its piece can be taken.
    void OpenDrawer();
    void Btn_GetPuzzle();

    tr::Ref<tr::Image> m_DrawTrigger, m_PuzzleImage;
    tr::SpritePtr m_PuzzleSprite;
    std::vector<tr::Ref<tr::Text>> m_LockTexts;
    tr::Ref<tr::SceneObject> m_TableTrans;
    tr::Ref<Mission8> m_Mission;
};

}  // namespace game
