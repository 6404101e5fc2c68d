#pragma once
// The dim layer under an open close-up. It covers the view the close-up lies on, so nothing of the
// room around it takes a touch; a tap on it does what the close button does (one step back), and
// it hides itself as soon as its close-up is gone, however that was closed.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/PointerEvents.h"

namespace game {

class PopBase;

class PopBackdrop : public tr::Component, public tr::IPointerClickHandler {
public:
    /// How dark the room around a close-up turns.
    static constexpr float kDim = 0.5f;

    /// Shows the backdrop of that close-up just under it, making it on the first call.
    static void ShowUnder(PopBase& pop, tr::Ref<tr::SceneObject>& backdrop);
    /// Hides it (when the close-up's close action runs).
    static void Hide(tr::Ref<tr::SceneObject>& backdrop);

    void OnPointerClick(const tr::PointerEvent& e) override;

    tr::Ref<PopBase> m_Pop;

protected:
    void Update(float dt) override;
};

}  // namespace game
