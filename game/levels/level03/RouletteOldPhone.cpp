#include "game/levels/level03/RouletteOldPhone.h"

#include "engine/ui/Image.h"
#include "game/framework/PopBase.h"
#include "game/shell/Extension.h"

namespace game {

void RouletteOldPhone::Success() {
    RouletteBase::Success();
    // Dialled again later, the number changes nothing: the box is open and its paper taken or there.
    if (m_isSolved) return;
    m_isSolved = true;
    if (PopBase* pop = m_PopBase.Get()) pop->SetIsOver(true);
    // The lid lets touches through at once, so the paper under it can be taken.
    Extension::HideImage(m_BoxCoverImage.Get(), false);
    if (tr::Image* paper = m_BoxPaperImage.Get()) paper->SetClickable(true);
    Extension::Visiable(m_BoxBoxImage.Get());
}

}  // namespace game
