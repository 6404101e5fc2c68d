/*
 * Opening and finishing a panel both go through the overlay, which keeps the stack; Close itself
 * only hides the object.
 */
#include "game/framework/PanelBase.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/shell/UIRoot.h"

namespace game {

void PanelBase::Open() {
    if (!UIRoot::Instance) return tr::Log::Error("PanelBase.Open: there is no overlay");
    UIRoot::Instance->OpenPanel(this);
}

void PanelBase::Close() { Owner().SetActive(false); }

void PanelBase::SetIsOver(bool value) {
    // A false value or a panel that is already hidden changes nothing.
    if (value && Owner().ActiveInHierarchy() && UIRoot::Instance) UIRoot::Instance->ClosePanel(this);
}

}  // namespace game
