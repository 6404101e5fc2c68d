/*
 * Lays a dim, full-size sibling right beneath a close-up and turns a tap outside the close-up's
 * frame into one close step. ShowUnder makes the layer once and keeps it in the caller's ref, so
 * later openings show the same object again. Hide and Update only switch it off.
 */
#include "game/framework/PopBackdrop.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/framework/PopBase.h"
#include "game/shell/UIRoot.h"

namespace game {

void PopBackdrop::ShowUnder(PopBase& pop, tr::Ref<tr::SceneObject>& backdrop) {
    tr::SceneObject& view = pop.Owner();
    tr::SceneObject* parent = view.Parent();
    if (!parent) return tr::Log::Error("PopBase \"" + view.Name() + "\": a close-up needs a view to lie on");
    tr::SceneObject* dim = backdrop.Get();
    if (!dim) {
        dim = parent->CreateChild(view.Name() + "Backdrop");
        tr::RectTransform& layout = dim->Layout();
        layout.anchorMin = {0, 0};
        layout.anchorMax = {1, 1};
        layout.sizeDelta = {0, 0};
        layout.anchoredPosition = {0, 0};
        dim->AddComponent<tr::Image>()->SetColor({0, 0, 0, kDim});
        dim->AddComponent<PopBackdrop>()->m_Pop = &pop;
        backdrop = dim;
    }
    dim->SetActive(true);
    // Right under the close-up, also after the close-up was moved to the front.
    int at = view.SiblingIndex();
    // Taking the backdrop out from below the close-up moves the close-up down one index, hence at
    // - 1: from 1, with the close-up at 4, it goes to 3. From 5, with the close-up at 2, it goes
    // to 2 and pushes the close-up to 3.
    dim->SetSiblingIndex(dim->SiblingIndex() < at ? at - 1 : at);
}

void PopBackdrop::Hide(tr::Ref<tr::SceneObject>& backdrop) {
    if (tr::SceneObject* dim = backdrop.Get()) dim->SetActive(false);
}

void PopBackdrop::OnPointerClick(const tr::PointerEvent& e) {
    PopBase* pop = m_Pop.Get();
    UIRoot* ui = UIRoot::Instance;
    if (!pop || !pop->Owner().ActiveInHierarchy()) return Owner().SetActive(false);  // its close-up is gone
    if (!ui) return;
    tr::Camera camera = ui->m_Canvas ? ui->m_Canvas->GetCamera() : tr::Canvas::MainCamera();
    if (pop->Owner().Layout().ContainsWorldPoint(camera.ScreenToWorld(e.position))) return;  // inside the frame
    ui->Btn_OtherClose();
}

void PopBackdrop::Update(float) {
    PopBase* pop = m_Pop.Get();
    if (!pop || !pop->Owner().ActiveInHierarchy()) Owner().SetActive(false);
}

}  // namespace game
