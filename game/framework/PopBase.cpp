/*
 * Ties a close-up's visibility to an entry on the overlay's pop stack: Open pushes the close
 * action and keeps its number, which SetIsOver later uses to close that entry.
 */
#include "game/framework/PopBase.h"

#include "engine/core/Log.h"
#include "engine/scene/IfAlive.h"
#include "engine/scene/SceneObject.h"
#include "game/framework/PopBackdrop.h"
#include "game/shell/UIRoot.h"

namespace game {

void PopBase::Open() {
    if (!UIRoot::Instance) return tr::Log::Error("PopBase.Open: there is no overlay");
    m_popEntry = UIRoot::Instance->OpenPop(tr::IfAlive(this, [](PopBase& pop) {
        pop.Close();
        pop.HideBackdrop();
    }));
    Owner().SetActive(true);
    // The close-up is activated first, since a backdrop switches itself off when its close-up is
    // inactive.
    ShowBackdrop();
}

void PopBase::Close() { Owner().SetActive(false); }

void PopBase::ShowBackdrop() { PopBackdrop::ShowUnder(*this, m_backdrop); }
void PopBase::HideBackdrop() { PopBackdrop::Hide(m_backdrop); }

void PopBase::SetIsOver(bool value) {
    if (value && Owner().ActiveInHierarchy() && UIRoot::Instance) UIRoot::Instance->ClosePop(m_popEntry);
}

}  // namespace game
