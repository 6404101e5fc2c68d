#pragma once
// The hint window: it slides in over a darkened screen and lists every hint picture of the current
// level, each keeping its proportions, and slides out again when closed.
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "game/shell/FullTipView.h"
#include "game/shell/WindowBase.h"

namespace tr {
class Image;
class Text;
class SceneObject;
}  // namespace tr

namespace game {

class MissionBase;

class Window_Tips : public WindowBase, public IFullTipView {
public:
    void Init(WindowManager* manager, WindowName name) override;
    /// Takes the current level and plays the opening motion, then shows the window.
    void Open() override;
    /// Fills the list with the level's hint pictures, from its top.
    void OpenFullTip() override;
    /// Plays the closing motion once; the window empties and hides when it ends.
    void Close() override;
    /// Empties and hides the window at once, without its motion.
    void Dismiss() override;
    /// Up from its opening until its fly-out starts.
    bool IsModal() const override;
    /// The back action closes the window as its close button does.
    void Back() override;

    // Scene data.
    tr::Ref<tr::Image> m_MaskImage;
    tr::Ref<tr::Text> m_FullTipText;
    tr::Ref<tr::SceneObject> m_HelpContentTrans, m_ContentTrans, m_TitleTrans, m_CloseTrans;
    tr::Ref<tr::SceneObject> m_ShowTipPanel, m_TipTemplate;

    // Runtime.
    tr::Ref<MissionBase> m_mission;
    tr::Sequence m_CloseSequence, m_OpenSequence;

private:
    void AddTip(const tr::SpritePtr& sprite);
    // Hides and destroys every hint copy in the list.
    void ClearList();
    // End of the closing motion: the copies go, and the window hides.
    void Closed();
};

}  // namespace game
