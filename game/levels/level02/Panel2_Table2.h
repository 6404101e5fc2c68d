#pragma once
// The side table: a crowbar and the cook's note lie on it, and its drawer is shut by a four-wheel
// lock. Once the code is set, the drawer opens onto its own view.
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "game/framework/PanelBase.h"

namespace tr {
class Image;
}

namespace game {

class Mission2;
class Panel2_TableOpen;
class Pop2_TableLock;

class Panel2_Table2 : public PanelBase {
public:
    void Btn_GetCrow();
    void Btn_GetPaper();
    /// The open drawer's view once unlocked, else the lock.
    void Btn_OpenTable();

    tr::Ref<tr::Image> m_CrowImage, m_PaperTipImage, m_TableOpenImage;
    tr::SpritePtr m_CrowSprite, m_PaperSprite, m_PaperSpriteBig;
    tr::Ref<Pop2_TableLock> m_PopTableLock;
    tr::Ref<Panel2_TableOpen> m_PanelOpenTable;
    tr::Ref<Mission2> m_Mission;
    bool m_isOpenTable = false;
};

}  // namespace game
