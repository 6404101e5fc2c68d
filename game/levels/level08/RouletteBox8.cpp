#include "game/levels/level08/RouletteBox8.h"

#include "engine/ui/Image.h"
#include "game/framework/PopBase.h"
#include "game/levels/level08/Mission8.h"
#include "game/levels/level08/Panel8_RoundTable.h"
#include "game/shell/Extension.h"

namespace game {

void RouletteBox8::Success() {
    if (PopBase* pop = m_PopBase.Get()) pop->SetIsOver(true);
    Panel8_RoundTable* table = m_PanelRoundTable.Get();
    if (!table) return;
    // The lid goes at once and, being no touch target of its own, lets the card under it be taken.
    Extension::InVisiable(table->m_BoxCloseImage.Get());
    Extension::Visiable(table->m_BoxOpenImage.Get());
    if (tr::Image* card = table->m_BoxTipImage.Get()) card->SetClickable(true);
    if (tr::Image* trigger = table->m_BoxTrigger.Get()) trigger->SetClickable(false);
    if (Mission8* mission = table->m_Missoin.Get()) Extension::Visiable(mission->m_BoxOpenImage.Get());
}

}  // namespace game
