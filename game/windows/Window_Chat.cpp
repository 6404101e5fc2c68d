/*
 * Plays a dialogue one line at a time, typing the text while portraits and name tags show who
 * speaks. OpenWindow clears the box, stores the lines and starts a routine that shows the first
 * one a frame later. From then on clicks drive it: they complete the typing, move to the next line
 * or, after the last, close the window. Close runs the stored callback, while Dismiss drops it
 * first. ClearBox is the common reset, so new state that belongs to one dialogue should be cleared
 * there.
 */
#include "game/windows/Window_Chat.h"

#include "engine/core/Log.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/scene/IfAlive.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/LanguageManager.h"
#include "game/shell/WindowManager.h"

namespace game {

namespace {

constexpr float kPortraitFade = 0.5f;
constexpr float kTagResize = 0.25f;
// The total for both sides, not for each: a name 100 wide gets a tag 140 wide.
constexpr float kTagPadding = 40;
const tr::Color kListenerGrey{0.5f, 0.5f, 0.5f, 1};
constexpr const char* kBeginRoutine = "begin";

std::string TextOf(const std::string& id) { return LanguageManager::Instance ? LanguageManager::Instance->GetText(id) : std::string(); }

// A tag holds its name with room inside its rim on both sides; a tag without a name closes up.
float TagWidth(const tr::Text& name) { return name.GetText().empty() ? 0 : name.PreferredWidth() + kTagPadding; }

}  // namespace

void Window_Chat::Init(WindowManager* manager, WindowName name) {
    WindowBase::Init(manager, name);
    for (int i = 0; i < 2; ++i) {
        tr::Text* label = m_ChacaterNames[i].Get();
        m_ChacaterNameBgTrans[i] = label ? label->Owner().Parent() : nullptr;
    }
    if (tr::SceneObject* cursor = m_CursorTrans.Get())
        m_cursor = tr::tween::MoveAnchoredY(*cursor, -80, 0.5f)
                       .SetEase(tr::Ease::Linear)
                       .SetLoops(-1, tr::LoopType::Yoyo)
                       .SetAutoKill(false)
                       .Pause();
    // Kept because the narrator branch sets width and height together while just the width is
    // meant to change.
    if (tr::SceneObject* bg = m_ChacaterNameBgTrans[0].Get()) m_NameBgHeight = bg->Layout().Size().y;
}

void Window_Chat::OpenWindow(const ChatDatas& datas, std::function<void()> FinishedCallBack) {
    if (!Owner().ActiveInHierarchy()) Open();
    // A dialogue still on show is cut short: its callback never runs, and the new one starts
    // from its first line in a cleared box.
    m_FinishedCallBack = nullptr;
    ClearBox();
    // An empty dialogue closes the window before the callback is stored, so none is run.
    if (datas.m_NPCChatData.empty()) {
        if (m_manager) m_manager->CloseWindow(WindowName::Window_Chat);
        return;
    }
    m_FinishedCallBack = std::move(FinishedCallBack);
    m_cursor.Play();
    m_datas = datas;
    // Started under a name so that ClearBox can stop it when another dialogue arrives within the
    // waiting frame.
    tr::StartRoutine(*this, BeginAfterAFrame(), kBeginRoutine);
}

tr::Routine Window_Chat::BeginAfterAFrame() {
    co_await tr::NextFrame();
    ShowLine();
    m_isBegin = true;
}

void Window_Chat::ShowLine() {
    if (!m_datas || m_nowIndex < 0 || m_nowIndex >= static_cast<int>(m_datas->m_NPCChatData.size())) return;
    const ChatData& line = m_datas->m_NPCChatData[m_nowIndex];
    if (line.m_NPCIndex < 0 || line.m_NPCIndex >= static_cast<int>(m_datas->m_NPCNamesId.size())) {
        tr::Log::Error("Window_Chat: line " + std::to_string(m_nowIndex) + " names speaker " + std::to_string(line.m_NPCIndex) +
                       ", but the dialogue has " + std::to_string(m_datas->m_NPCNamesId.size()) + " names");
    }
    std::string name = line.m_NPCIndex >= 0 && line.m_NPCIndex < static_cast<int>(m_datas->m_NPCNamesId.size())
                           ? TextOf(m_datas->m_NPCNamesId[line.m_NPCIndex])
                           : std::string();

    // A speaker with a name but no sprite entry is a narrator: with three names and two sprites, 0
    // and 1 are characters and 2 narrates. An invalid index is logged above, and its line is still
    // shown, without a name.
    if (line.m_NPCIndex >= 0 && line.m_NPCIndex < static_cast<int>(m_datas->m_NPCSprites.size())) {
        // A character: a new speaker moves to the other side; the listener is greyed.
        tr::Text* tag = m_ChacaterNames[m_chacaterIndex].Get();
        // m_chacaterIndex starts at 1 with both tags empty, so the first named speaker flips to
        // side 0; a next line under the same name stays there, and a different name goes to side
        // 1.
        if (!tag || tag->GetText() != name) m_chacaterIndex = 1 - m_chacaterIndex;
        int side = m_chacaterIndex;
        if (tr::Text* label = m_ChacaterNames[side].Get()) label->SetText(name);
        for (const auto& portrait : m_ChacaterImages)
            if (tr::Image* p = portrait.Get()) tr::tween::KillAll(*p);
        if (tr::SceneObject* bg = m_ChacaterNameBgTrans[side].Get()) tr::tween::KillAll(*bg);
        if (tr::Image* speaker = m_ChacaterImages[side].Get()) {
            speaker->SetSprite(m_datas->m_NPCSprites[line.m_NPCIndex]);
            speaker->SetNativeSize();
            tr::tween::ColorTo(*speaker, tr::Color::White(), kPortraitFade);
        }
        // A side that has had no speaker has no sprite and stays transparent; greying it would
        // bring up a blank opaque image.
        if (tr::Image* listener = m_ChacaterImages[1 - side].Get(); listener && listener->GetSprite())
            tr::tween::ColorTo(*listener, kListenerGrey, kPortraitFade);
        tr::SceneObject* bg = m_ChacaterNameBgTrans[side].Get();
        tr::Text* label = m_ChacaterNames[side].Get();
        if (bg && label) tr::tween::WidthTo(*bg, TagWidth(*label), kTagResize);
    } else {
        // The narrator: no portraits, the name on tag 0, tag 1 empty.
        if (tr::Text* label = m_ChacaterNames[0].Get()) label->SetText(name);
        if (tr::Text* label = m_ChacaterNames[1].Get()) label->SetText("");
        for (int i = 0; i < 2; ++i) {
            if (tr::Image* p = m_ChacaterImages[i].Get()) {
                tr::tween::KillAll(*p);
                tr::tween::FadeAlpha(*p, 0, kPortraitFade);
            }
            tr::SceneObject* bg = m_ChacaterNameBgTrans[i].Get();
            tr::Text* label = m_ChacaterNames[i].Get();
            if (bg && label) tr::tween::SizeTo(*bg, {TagWidth(*label), m_NameBgHeight}, kTagResize);
        }
        // With tag 1 emptied above, this sends the next named character to side 0, as at the
        // start.
        m_chacaterIndex = 1;
    }

    if (tr::Text* content = m_ContentText.Get()) {
        content->SetText("");
        m_typing = tr::tween::TypeText(*content, TextOf(line.m_NPCTextId), m_PerWordSpeed)
                       .OnComplete(tr::IfAlive(this, [](Window_Chat& w) { w.m_isTypeWord = false; }));
    }
    m_isTypeWord = true;
    // Now the index of the next line: after the last of three it is 3, and a click once the typing
    // is done closes the window.
    ++m_nowIndex;
}

void Window_Chat::Btn_ContentClick() {
    if (!m_isBegin) return;  // the frame before the first line
    if (m_isTypeWord) {
        m_typing.Complete();
        m_isTypeWord = false;  // also when the typing tween is already gone
        return;
    }
    if (m_datas && m_nowIndex < static_cast<int>(m_datas->m_NPCChatData.size()))
        ShowLine();
    else if (m_manager)
        m_manager->CloseWindow(WindowName::Window_Chat);
}

void Window_Chat::Close() {
    ClearBox();
    m_cursor.Pause();
    if (m_FinishedCallBack) {
        // Taken out of the member first, so a Close reached from inside the callback cannot run it
        // a second time.
        auto callback = std::move(m_FinishedCallBack);
        m_FinishedCallBack = nullptr;
        callback();
    }
    m_isBegin = false;
    WindowBase::Close();
}

void Window_Chat::Dismiss() {
    m_FinishedCallBack = nullptr;
    Close();
}

bool Window_Chat::IsModal() const { return Owner().ActiveInHierarchy(); }

// Going back acts as a click, so it completes the typing or shows the next line before it can
// close the window.
void Window_Chat::Back() { Btn_ContentClick(); }

void Window_Chat::ClearBox() {
    tr::StopRoutine(*this, kBeginRoutine);
    m_isBegin = false;
    for (int i = 0; i < 2; ++i) {
        if (tr::Image* p = m_ChacaterImages[i].Get()) {
            tr::tween::KillAll(*p);
            p->SetColor({1, 1, 1, 0});
            p->SetSprite(nullptr);
        }
        if (tr::SceneObject* bg = m_ChacaterNameBgTrans[i].Get()) {
            tr::tween::KillAll(*bg);
            bg->Layout().SetSize({0, bg->Layout().Size().y});
        }
        if (tr::Text* label = m_ChacaterNames[i].Get()) label->SetText("");
    }
    // Killed before the text is emptied, or the typing would go on writing into the cleared box.
    m_typing.Kill();
    if (tr::Text* content = m_ContentText.Get()) content->SetText("");
    m_datas.reset();
    m_nowIndex = 0;
    m_chacaterIndex = 1;
    m_isTypeWord = false;
}

}  // namespace game
