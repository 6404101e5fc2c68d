/*
 * Drives the hint window with two motions built once in Init, a drop-in and a fly-out, which Open
 * and Close replay. Open also picks up the current level, so it has to come before OpenFullTip,
 * which clones one template per hint picture into the list. Both ways of closing end in Closed:
 * Close reaches it through the fly-out's callback, Dismiss calls it directly.
 */
#include "game/windows/Window_Tips.h"

#include "engine/core/Log.h"
#include "engine/runner/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RatioFitter.h"
#include "engine/ui/Text.h"
#include "game/framework/MissionBase.h"
#include "game/shell/DropBox.h"
#include "game/shell/Extension.h"
#include "game/shell/MissionManager.h"

namespace game {

void Window_Tips::Init(WindowManager* manager, WindowName name) {
    WindowBase::Init(manager, name);
    Extension::SetText(m_FullTipText.Get(), TextID::FullTip);
    DropBoxParts parts{m_TitleTrans.Get(), m_ContentTrans.Get(), m_CloseTrans.Get(), m_MaskImage.Get()};
    if (!parts.Complete()) return tr::Log::Error("Window_Tips: a part of the window is missing from the scene data");
    m_CloseSequence = BuildFlyOut(parts, [this] { Closed(); });
    m_OpenSequence = BuildDropIn(parts);
}

void Window_Tips::Open() {
    m_mission = MissionManager::Instance ? MissionManager::Instance->m_MissionNow.Get() : nullptr;
    // Opened again during its fly-out: the fly-out must not hide the window or empty it afterwards.
    if (m_CloseSequence.IsPlaying()) m_CloseSequence.Pause();
    // The sequence is reused, so each opening rewinds it to its start.
    m_OpenSequence.Restart();
    WindowBase::Open();
}

void Window_Tips::OpenFullTip() {
    tr::SceneObject* list = m_HelpContentTrans.Get();
    if (!list) return tr::Log::Error("Window_Tips: the hint list is missing from the scene data");
    // Only the height is reset, which brings a scrolled list back to its top.
    list->Layout().SetLocalPosition({list->Layout().LocalPosition().x, 0});
    ClearList();  // the list shows the level's hints once, whatever an earlier opening left
    if (MissionBase* mission = m_mission.Get())
        for (const tr::SpritePtr& sprite : mission->m_TipSprites) AddTip(sprite);
    if (tr::SceneObject* panel = m_ShowTipPanel.Get()) panel->SetActive(true);
}

void Window_Tips::AddTip(const tr::SpritePtr& sprite) {
    tr::Engine* engine = tr::Engine::Current();
    tr::SceneObject* source = m_TipTemplate.Get();
    tr::SceneObject* list = m_HelpContentTrans.Get();
    if (!engine || !source || !list) return;
    tr::SceneObject* copy = engine->Prefabs().Clone(*source, *list);
    if (!copy) return;
    // The copy is switched on explicitly, so the template itself may stay hidden.
    copy->SetActive(true);
    if (tr::Image* image = copy->GetComponent<tr::Image>()) image->SetSprite(sprite);
    // An 800 x 400 picture gives a ratio of 2. A missing sprite or a zero height keeps the
    // template's ratio and avoids dividing by zero.
    if (auto* fitter = copy->GetComponent<tr::AspectRatioFitter>(); fitter && sprite && sprite->Height() > 0)
        fitter->m_AspectRatio = static_cast<float>(sprite->Width()) / static_cast<float>(sprite->Height());
}

void Window_Tips::Close() {
    // Stops the drop-in first, so that two motions do not pull at the same parts. A second Close
    // during the fly-out leaves it running instead of starting it over.
    if (m_OpenSequence.IsPlaying()) m_OpenSequence.Pause();
    if (!m_CloseSequence.IsPlaying()) m_CloseSequence.Restart();
}

bool Window_Tips::IsModal() const { return Owner().ActiveInHierarchy() && !m_CloseSequence.IsPlaying(); }

void Window_Tips::Back() { Btn_CloseWindow(); }

void Window_Tips::Dismiss() {
    // With both motions paused, the fly-out cannot reach its end and run Closed a second time
    // later.
    m_OpenSequence.Pause();
    m_CloseSequence.Pause();
    Closed();
}

void Window_Tips::ClearList() {
    tr::SceneObject* list = m_HelpContentTrans.Get();
    tr::Scene* scene = list ? list->GetScene() : nullptr;
    if (!scene) return;
    // Destroying waits for the frame's end; hidden at once, the old copies neither draw nor take room.
    for (std::size_t i = 0; i < list->ChildCount(); ++i) {
        // Counting upwards works because the children stay in the list until the frame ends;
        // immediate removal would shift the indices and skip some.
        list->Child(i)->SetActive(false);
        scene->Destroy(list->Child(i));
    }
}

void Window_Tips::Closed() {
    ClearList();
    if (tr::SceneObject* panel = m_ShowTipPanel.Get()) panel->SetActive(false);
    m_mission = nullptr;
    // Names the base class on purpose: this class's own Close would start the fly-out again
    // instead of hiding the window.
    WindowBase::Close();
}

}  // namespace game
