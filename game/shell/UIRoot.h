#pragma once
// The overlay that is always there: the level and window layers, the buttons that stay on screen
// in a level, the black mask that fades between views, the touch ring, and the navigation of a
// level: a stack of open panels and a stack of close actions of open pops, so each close button
// goes back exactly one step.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "game/shell/Names.h"

namespace tr {
class Canvas;
class Image;
class SceneObject;
class Text;
}  // namespace tr

namespace game {

class PanelBase;

class UIRoot : public tr::Component {
public:
    static UIRoot* Instance;

    /// Names one entry of the pop stack, so a view can close its own entry and no other. 0 is none.
    using PopId = std::uint64_t;
    struct PopEntry {
        PopId id = 0;
        std::function<void()> close;
    };

    // Scene data.
    tr::Ref<tr::Image> m_CWMaskImage, m_ClickEffectImage, m_HelpBtnImage, m_HomeBtnImage, m_DarkMaskImage;
    tr::Ref<tr::Text> m_CWTitleText, m_CWContent, m_CWYesText, m_CWCancelText;
    tr::Ref<tr::SceneObject> m_MissionPanel, m_WindowPanel, m_TopPanel;
    tr::Ref<tr::SceneObject> m_CWTitleTrans, m_CWContentTrans, m_CWCloseTrans;
    tr::Ref<tr::SceneObject> m_CWGo, m_CWYesCancelGo;
    tr::Ref<tr::SceneObject> m_PanelCloseGo, m_OtherCloseGo;

    // Derived at Init.
    tr::Ref<tr::SceneObject> m_ClickEffectTrans, m_HelpBtnGo, m_HomeBtnGo;
    tr::Ref<tr::Canvas> m_Canvas;

    // Runtime.
    tr::Tween m_DarkTweener;
    tr::Sequence m_CWCloseSequence, m_CWOpenSequence;
    std::function<void()> m_YesCallback, m_CancelCallback;
    std::vector<tr::Ref<PanelBase>> m_PanelCloseStacks;
    std::vector<PopEntry> m_PopCloseStacks;

    /// Prepares the overlay and its prebuilt tweens (once, at start-up).
    void Init();
    /// Closes every pop, pushes the panel and shows it, through the black mask when it asks to.
    void OpenPanel(PanelBase* panel);
    /// Pops the top panel and closes it, through the black mask when it asks to.
    void ClosePanel();
    /// Closes that panel wherever it is on the stack (the panels above it stay); nothing if absent.
    void ClosePanel(PanelBase* panel);
    /// Pushes a pop's close action and shows the pop close button; returns the entry's id.
    PopId OpenPop(std::function<void()> close);
    /// Runs the most recent pop's close action.
    void ClosePop();
    /// Runs and removes that entry wherever it is on the stack; nothing if it is already closed.
    void ClosePop(PopId id);
    /// True while that entry is on the stack.
    bool IsPopOpen(PopId id) const;
    /// Runs every pop's close action, most recent first.
    void CloseAllPop();
    void Btn_PanelClose();
    void Btn_OtherClose();
    /// Shows the touch ring at the pointer unless something clickable of the overlay lies there.
    void ShowClickEffect();
    /// True while the touch ring is shrinking away after a tap.
    bool TouchRingShrinking() const { return m_ringShrink.IsPlaying(); }
    /// Swaps the level behind a black screen that clears over two seconds; false when the new level
    /// could not be loaded (the old one is gone all the same).
    bool NewMission(MissionName name);
    /// Shows the help and home buttons.
    void MissionStart();
    /// Hides the level's buttons and forgets both stacks without running any close action.
    void BackToStart();

    // Dialog box.
    void Btn_CWYes();
    void Btn_CWCancel();
    /// The box after the last level: Yes opens the store page, both buttons go back to the start.
    void ShowCongratulation();
    /// Home button: asks before leaving the level.
    void Btn_ShowCloseConfirm();
    /// Help button: the hint window with every hint of the current level.
    void Btn_ShowTip();

    /// The platform's back action on what is on top: the dialog box (as Cancel), else the window
    /// that holds the player (the hints close, the story goes on as on a touch), else the pop close
    /// button if shown, else the panel close button, else nothing, so the back key never throws the
    /// player out of the game.
    void BackAction();

protected:
    void Update(float dt) override;
    void OnDestroy() override;

private:
    // Activates or deactivates an overlay object; a missing one is logged.
    static void SetActive(const tr::Ref<tr::SceneObject>& o, bool on);
    // Builds the box's opening and closing sequences (once, from the scene's hidden positions).
    void BuildDialogSequences();
    void OpenCWYesCancel();
    // Yes and Cancel: the box flies out, then the kept callback runs.
    void CloseDialog(bool yes);
    // Restarts the mask transition; `atBlack` runs once, when the screen is fully black.
    void DarkTransition(std::function<void()> atBlack);
    // The help and home buttons take no touches while the dialog box or a window that holds the
    // player is up, and dim under such a window; the close buttons are hidden under such a window.
    void RefreshHudTouch();
    // True while the dialog box is shown, opening or closing.
    bool DialogShown() const;
    tr::Tween m_ringShrink, m_ringSpin;
    PopId m_lastPopId = 0;
};

}  // namespace game
