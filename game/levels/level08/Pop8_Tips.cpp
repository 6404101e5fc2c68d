/*
 * Brings the touched note to the front by making it its parent's last child; an index without a
 * paper is logged and nothing moves.
 */
#include "game/levels/level08/Pop8_Tips.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace game {

void Pop8_Tips::Btn_TipClick(int index) {
    tr::SceneObject* paper = index >= 0 && index < static_cast<int>(m_TipTrans.size()) ? m_TipTrans[index].Get() : nullptr;
    if (!paper) return tr::Log::Error("Pop8_Tips \"" + Owner().Name() + "\": there is no paper " + std::to_string(index));
    paper->SetAsLastSibling();
}

}  // namespace game
