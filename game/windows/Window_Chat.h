#pragma once
// The dialogue box over the room: a portrait and a name tag on each side, the line typed out
// character by character and a bobbing continue mark. A touch finishes the line being typed, the
// next shows the next line, and a touch after the last closes the box and calls back its opener.
#include <array>
#include <functional>
#include <optional>

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "game/shell/WindowBase.h"
#include "game/windows/ChatDatas.h"

namespace tr {
class Image;
class Text;
class SceneObject;
}  // namespace tr

namespace game {

class Window_Chat : public WindowBase {
public:
    void Init(WindowManager* manager, WindowName name) override;
    /// Starts a dialogue from its first line, which types one frame later; a dialogue still on show
    /// is cut short without its callback. A dialogue without lines closes the window at once, and
    /// its callback is not run.
    void OpenWindow(const ChatDatas& datas, std::function<void()> FinishedCallBack);
    /// Finishes the typing, shows the next line, or closes after the last.
    void Btn_ContentClick();
    /// Clears the box, runs the callback, then hides the window.
    void Close() override;
    /// Clears and hides the box without running the callback.
    void Dismiss() override;
    /// The story holds the player while the box shows.
    bool IsModal() const override;
    /// The back action does what a touch on the box does, so it never skips the story unseen.
    void Back() override;

    // Scene data.
    std::array<tr::Ref<tr::Image>, 2> m_ChacaterImages;
    std::array<tr::Ref<tr::Text>, 2> m_ChacaterNames;
    tr::Ref<tr::Text> m_ContentText;
    tr::Ref<tr::SceneObject> m_CursorTrans;

    // Derived at Init, and runtime.
    std::array<tr::Ref<tr::SceneObject>, 2> m_ChacaterNameBgTrans;
    std::optional<ChatDatas> m_datas;
    float m_PerWordSpeed = 0.1f;
    float m_NameBgHeight = 0;
    int m_nowIndex = 0;
    int m_chacaterIndex = 1;
    bool m_isTypeWord = false;
    bool m_isBegin = false;
    std::function<void()> m_FinishedCallBack;

private:
    // Portraits, tags and line emptied, back to the first line on side 1, nothing typing or pending.
    void ClearBox();
    void ShowLine();
    tr::Routine BeginAfterAFrame();
    tr::Tween m_cursor, m_typing;
};

}  // namespace game
