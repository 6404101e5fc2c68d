/*
 * Keeps the overlay's navigation in two stacks, open panels and close actions of pops, and hides
 * view changes behind one reusable mask tween. Opening a panel closes every pop first. Each close
 * takes its entry off the stack before running that entry's code, so the code may itself open or
 * close views. Init has to run first, because it finds the button objects and builds the tweens
 * that later calls restart. Each frame, Update handles the back presses and then sets the buttons
 * from the state of the windows and the dialog box.
 */
#include "game/shell/UIRoot.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/runner/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "game/framework/MissionBase.h"
#include "game/framework/PanelBase.h"
#include "game/shell/BigItemView.h"
#include "game/shell/MissionManager.h"
#include "game/shell/SoundManager.h"
#include "game/shell/WindowBase.h"
#include "game/shell/WindowManager.h"

namespace game {

UIRoot* UIRoot::Instance = nullptr;

namespace {

// The help and home buttons while a window holds the player: as dark as the room under the hints' backdrop.
const tr::Color kHudBlockedTint{0.5f, 0.5f, 0.5f, 1};

}  // namespace

// Compares the object's own flag, not its state in the hierarchy, so a repeated call does nothing
// even while a parent is hidden.
void UIRoot::SetActive(const tr::Ref<tr::SceneObject>& o, bool on) {
    if (tr::SceneObject* obj = o.Get()) {
        if (obj->ActiveSelf() != on) obj->SetActive(on);
    } else {
        tr::Log::Error("UIRoot: an overlay object is missing from the scene data");
    }
}

namespace {

tr::SceneObject* OwnerOf(const tr::Ref<tr::Image>& image) { return image ? &image->Owner() : nullptr; }

}  // namespace

void UIRoot::Init() {
    Instance = this;
    m_Canvas = Owner().GetComponent<tr::Canvas>();
    m_ClickEffectTrans = OwnerOf(m_ClickEffectImage);
    m_HomeBtnGo = OwnerOf(m_HomeBtnImage);
    m_HelpBtnGo = OwnerOf(m_HelpBtnImage);

    // Touch ring: shows at 64 x 64, spins a turn every 0.1 s and shrinks away in 0.25 s.
    if (tr::SceneObject* ring = m_ClickEffectTrans.Get()) {
        // Sized before the shrink is built, so that the tween runs from 64 down to 0.
        ring->Layout().SetSize({64, 64});
        // Kept after it ends and paused for now, so ShowClickEffect can restart the same tween on
        // each tap.
        m_ringShrink = tr::tween::SizeTo(*ring, {0, 0}, 0.25f).SetEase(tr::Ease::Linear).SetAutoKill(false).Pause();
        m_ringSpin = tr::tween::RotateTo(*ring, 360, 0.1f)
                         .SetEase(tr::Ease::Linear)
                         .SetLoops(-1, tr::LoopType::Restart)
                         .SetAutoKill(false)
                         .Pause();
        // Leaves the ring at its shrunk size, 0 x 0, so nothing shows before the first tap.
        tr::tween::CompleteAll(*ring);
    } else {
        tr::Log::Error("UIRoot.Init: the touch ring is missing from the scene data");
    }

    // Black mask: to full black in 0.1 s and back, then it stops catching touches.
    if (tr::Image* mask = m_DarkMaskImage.Get()) {
        tr::Ref<tr::Image> maskRef = mask;
        // Two loops of 0.1 s make 0.2 s in all: the view changes at 0.1 s, and touches pass again
        // at 0.2 s.
        m_DarkTweener = tr::tween::FadeAlpha(*mask, 1, 0.1f)
                            .SetLoops(2, tr::LoopType::Yoyo)
                            .SetAutoKill(false)
                            .OnComplete([maskRef] {
                                if (tr::Image* m = maskRef.Get()) m->SetClickable(false);
                            })
                            .Pause();
    } else {
        tr::Log::Error("UIRoot.Init: the dark mask is missing from the scene data");
    }

    BuildDialogSequences();
}

void UIRoot::DarkTransition(std::function<void()> atBlack) {
    tr::Image* mask = m_DarkMaskImage.Get();
    if (!mask) {
        atBlack();  // no mask: change the view at once rather than not at all
        return;
    }
    // Catches touches until the tween completes, so a tap can't reach a view that is about to
    // change.
    mask->SetClickable(true);
    // The step callback fires when the first loop ends, at full black; it removes itself.
    tr::Tween dark = m_DarkTweener;
    m_DarkTweener.OnStepComplete([dark, atBlack = std::move(atBlack)]() mutable {
        // The handle and the action move to locals first, because clearing the step callback can
        // destroy this lambda and its captures while it is still running.
        tr::Tween self = dark;
        auto run = std::move(atBlack);
        // Cleared before the action runs: the second loop's end must not run it again, and a
        // transition started by the action keeps its own callback.
        self.OnStepComplete({});
        if (run) run();
    });
    m_DarkTweener.Restart();
}

void UIRoot::OpenPanel(PanelBase* panel) {
    if (!panel) return tr::Log::Error("UIRoot.OpenPanel: no panel");
    CloseAllPop();
    // On the stack at once, although a panel that opens through the mask becomes visible only at
    // full black.
    m_PanelCloseStacks.emplace_back(panel);
    tr::Ref<PanelBase> ref = panel;
    auto show = [this, ref] {
        SetActive(m_PanelCloseGo, true);
        if (PanelBase* p = ref.Get()) p->Owner().SetActive(true);
    };
    // Index 0 chooses the mask for opening, index 1 for closing, so a panel can fade in and still
    // close at once.
    if (panel->m_IsDrakOpenClose[0])
        DarkTransition(show);
    else
        show();
}

void UIRoot::ClosePanel() {
    if (m_PanelCloseStacks.empty()) return tr::Log::Error("UIRoot.ClosePanel: no panel is open");
    // Held as a reference that is resolved again at black, so a panel destroyed in between is left
    // alone.
    tr::Ref<PanelBase> ref = m_PanelCloseStacks.back();
    m_PanelCloseStacks.pop_back();
    // The button goes as soon as the last panel leaves the stack, even if that panel itself closes
    // only at black.
    if (m_PanelCloseStacks.empty()) SetActive(m_PanelCloseGo, false);
    PanelBase* panel = ref.Get();
    if (!panel) return;
    if (!panel->m_IsDrakOpenClose[1]) {
        panel->Close();
        return;
    }
    DarkTransition([ref] {
        if (PanelBase* p = ref.Get()) p->Close();
    });
}

void UIRoot::ClosePanel(PanelBase* panel) {
    auto it = std::find_if(m_PanelCloseStacks.begin(), m_PanelCloseStacks.end(),
                           [panel](const tr::Ref<PanelBase>& ref) { return ref.Get() == panel; });
    // A null argument could match an entry whose panel is gone, so it is ruled out before the
    // match is used.
    if (!panel || it == m_PanelCloseStacks.end()) return;
    if (it + 1 == m_PanelCloseStacks.end()) return ClosePanel();
    // With A, B and C open, closing B leaves A and C; C still needs the close button, so that
    // stays.
    m_PanelCloseStacks.erase(it);  // hidden under the top one: no transition needed
    panel->Close();
}

UIRoot::PopId UIRoot::OpenPop(std::function<void()> close) {
    // Puts the bag's big view away before a pop opens; a bag not made yet is skipped.
    if (WindowManager::Instance)
        if (auto* bag = dynamic_cast<IBigItemView*>(WindowManager::Instance->GetWindow(WindowName::Window_Bag)))
            bag->CloseBig();
    // Counting starts at 1, which leaves 0 for none. Ids are not reused after a close, so a stale
    // id cannot close a newer pop.
    m_PopCloseStacks.push_back({++m_lastPopId, std::move(close)});
    SetActive(m_OtherCloseGo, true);
    return m_lastPopId;
}

void UIRoot::ClosePop() {
    if (m_PopCloseStacks.empty()) return tr::Log::Error("UIRoot.ClosePop: no pop is open");
    // Moved out first, because removing the entry destroys the stored function.
    std::function<void()> close = std::move(m_PopCloseStacks.back().close);
    m_PopCloseStacks.pop_back();
    if (close) close();
    // Tested after the action, which may have opened another pop that needs the button.
    if (m_PopCloseStacks.empty()) SetActive(m_OtherCloseGo, false);
}

void UIRoot::ClosePop(PopId id) {
    auto it = std::find_if(m_PopCloseStacks.begin(), m_PopCloseStacks.end(), [id](const PopEntry& e) { return e.id == id; });
    if (id == 0 || it == m_PopCloseStacks.end()) return;
    // The top entry takes the plain path, which also hides the button when the stack runs empty.
    if (it + 1 == m_PopCloseStacks.end()) return ClosePop();
    std::function<void()> close = std::move(it->close);
    m_PopCloseStacks.erase(it);  // what was opened over it stays open
    if (close) close();
}

bool UIRoot::IsPopOpen(PopId id) const {
    return id != 0 && std::any_of(m_PopCloseStacks.begin(), m_PopCloseStacks.end(), [id](const PopEntry& e) { return e.id == id; });
}

void UIRoot::CloseAllPop() {
    // The stack is tested anew each round, so a pop opened by one of the actions is closed as
    // well.
    while (!m_PopCloseStacks.empty()) {
        std::function<void()> close = std::move(m_PopCloseStacks.back().close);
        m_PopCloseStacks.pop_back();
        if (close) close();
    }
    RefreshHudTouch();
    SetActive(m_OtherCloseGo, false);
}

bool UIRoot::DialogShown() const {
    tr::SceneObject* box = m_CWGo.Get();
    return box && box->ActiveInHierarchy();
}

void UIRoot::RefreshHudTouch() {
    // The windows lie under the buttons in draw order, so the buttons dim themselves; the dialog
    // box draws its own dim over them.
    bool underWindow = WindowManager::Instance && WindowManager::Instance->TopModalWindow();
    bool free = !underWindow && !DialogShown();
    for (const tr::Ref<tr::Image>& button : {m_HelpBtnImage, m_HomeBtnImage})
        if (tr::Image* img = button.Get()) {
            // With only the dialog box up, the buttons refuse touches but stay white; under a
            // modal window they are also tinted.
            img->SetClickable(free);
            img->SetColor(underWindow ? kHudBlockedTint : tr::Color::White());
        }
    // The close buttons sit low, where the dialogue box is: under a window they would cover it and
    // close the view behind the story, so they vanish until the window goes.
    for (const tr::Ref<tr::SceneObject>& close : {m_PanelCloseGo, m_OtherCloseGo})
        if (tr::SceneObject* go = close.Get())
            if (tr::Image* img = go->GetComponent<tr::Image>()) {
                // Hidden by alpha, not by SetActive, so the active flag still tells BackAction
                // whether there is a view to close.
                img->SetClickable(!underWindow);
                img->SetAlpha(underWindow ? 0 : 1);
            }
}

void UIRoot::Btn_PanelClose() {
    if (SoundManager::Instance) SoundManager::Instance->PlayButtonEffect();
    ClosePanel();
}

void UIRoot::Btn_OtherClose() {
    if (SoundManager::Instance) SoundManager::Instance->PlayButtonEffect();
    ClosePop();
}

void UIRoot::ShowClickEffect() {
    tr::EventSystem* events = tr::EventSystem::Current();
    tr::SceneObject* ring = m_ClickEffectTrans.Get();
    tr::SceneObject* top = m_TopPanel.Get();
    tr::Scene* scene = GetScene();
    if (!events || !ring || !top || !scene) return;
    tr::Camera camera = m_Canvas ? m_Canvas->GetCamera() : tr::Canvas::MainCamera();
    tr::Vec2 screen = events->Pointer().position;
    // Hits outside this overlay's own objects don't count and leave the ring free to show.
    for (tr::Graphic* hit : events->RaycastAll(*scene, screen, camera))
        if (hit->Owner().IsInside(Owner())) return;  // taps on buttons and clickable pictures show no ring
    tr::Vec2 local;
    // Turns the pointer's screen position into the top panel's local space, where the ring is
    // placed; a point that can't be converted shows no ring.
    if (!tr::ScreenPointToLocalPoint(top->Layout(), screen, camera, local)) return;
    ring->Layout().anchoredPosition = local;
    // A tap while an earlier ring is still shrinking starts it again at full size in the new
    // place.
    m_ringShrink.Restart();
    m_ringSpin.Restart();
}

bool UIRoot::NewMission(MissionName name) {
    if (tr::Image* mask = m_DarkMaskImage.Get()) mask->SetColor(tr::Color::Black());
    SetActive(m_PanelCloseGo, false);
    SetActive(m_OtherCloseGo, false);
    // The close actions are dropped, not run, since the views they would close go with the old
    // level.
    m_PanelCloseStacks.clear();
    m_PopCloseStacks.clear();
    bool opened = false;
    if (MissionManager* missions = MissionManager::Instance) {
        if (missions->m_MissionNow) missions->CloseMissionNow();
        opened = missions->OpenMission(name) != nullptr;
    }
    // Runs whether or not the level opened, so a failed load doesn't leave the screen black.
    if (tr::Image* mask = m_DarkMaskImage.Get()) tr::tween::FadeAlpha(*mask, 0, 2).SetEase(tr::Ease::Linear);
    return opened;
}

void UIRoot::MissionStart() {
    SetActive(m_HelpBtnGo, true);
    SetActive(m_HomeBtnGo, true);
    // Sets the touch state now instead of leaving it to the next Update.
    RefreshHudTouch();
}

void UIRoot::BackToStart() {
    SetActive(m_HelpBtnGo, false);
    SetActive(m_HomeBtnGo, false);
    SetActive(m_PanelCloseGo, false);
    SetActive(m_OtherCloseGo, false);
    m_PanelCloseStacks.clear();
    m_PopCloseStacks.clear();
}

void UIRoot::BackAction() {
    if (DialogShown()) return Btn_CWCancel();
    if (WindowManager::Instance)
        if (WindowBase* window = WindowManager::Instance->TopModalWindow()) return window->Back();
    // Goes through the button's handler, so the key clicks and acts like a tap. An inactive button
    // means there is no step to take.
    if (tr::SceneObject* pop = m_OtherCloseGo.Get(); pop && pop->ActiveInHierarchy()) return Btn_OtherClose();
    if (tr::SceneObject* panel = m_PanelCloseGo.Get(); panel && panel->ActiveInHierarchy()) return Btn_PanelClose();
}

void UIRoot::Update(float) {
    tr::Engine* engine = tr::Engine::Current();
    if (!engine) return;
    // Presses within one frame count separately: two of them, with one pop over a panel, close the
    // pop and then the panel.
    for (int i = 0; i < engine->LastInput().backPresses; ++i) BackAction();
    // Windows and the dialog box open and close from many places; the buttons follow each frame.
    RefreshHudTouch();
}

void UIRoot::OnDestroy() {
    // Leaves the pointer alone if another instance has taken it over.
    if (Instance == this) Instance = nullptr;
}

}  // namespace game
