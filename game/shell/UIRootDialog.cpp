// The overlay's dialog box: it drops in with a bounce over a dimming mask, and the pressed button's
// action runs only once the box has flown out again. Also the help and home buttons.
#include "engine/core/Log.h"
#include "engine/runner/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/AppConst.h"
#include "game/shell/DropBox.h"
#include "game/shell/Extension.h"
#include "game/framework/MissionBase.h"
#include "game/shell/GameManager.h"
#include "game/shell/MissionManager.h"
#include "game/shell/SoundManager.h"
#include "game/shell/UIRoot.h"
#include "game/shell/WindowBase.h"
#include "game/shell/WindowManager.h"
#include "game/shell/FullTipView.h"

namespace game {

namespace {

void PlayClick() {
    if (SoundManager::Instance) SoundManager::Instance->PlayButtonEffect();
}

void OpenStorePage() {
    tr::Engine* engine = tr::Engine::Current();
    if (engine && engine->Services().system && AppConst::IsWebAddress(AppConst::LikeUrl))
        engine->Services().system->OpenUrl(AppConst::LikeUrl);
}

void ReturnToStart() {
    if (GameManager::Instance) GameManager::Instance->BackToStart();
}

}  // namespace

void UIRoot::BuildDialogSequences() {
    DropBoxParts parts{m_CWTitleTrans.Get(), m_CWContentTrans.Get(), m_CWCloseTrans.Get(), m_CWMaskImage.Get()};
    if (!parts.Complete()) return tr::Log::Error("UIRoot.Init: a part of the dialog box is missing from the scene data");
    m_CWOpenSequence = BuildDropIn(parts);
    m_CWCloseSequence = BuildFlyOut(parts, [this] {
        // At most one of the two survived the button press.
        auto yes = std::move(m_YesCallback);
        auto cancel = std::move(m_CancelCallback);
        m_YesCallback = nullptr;
        m_CancelCallback = nullptr;
        if (yes) yes();
        if (cancel) cancel();
        SetActive(m_CWGo, false);
    });
}

void UIRoot::OpenCWYesCancel() {
    // A box without a title shows no empty banner.
    if (tr::Text* title = m_CWTitleText.Get()) SetActive(m_CWTitleTrans, !title->GetText().empty());
    Extension::SetText(m_CWYesText.Get(), TextID::Yes);
    Extension::SetText(m_CWCancelText.Get(), TextID::Cancel);
    SetActive(m_CWYesCancelGo, true);
    SetActive(m_CWGo, true);
    m_CWOpenSequence.Restart();
}

void UIRoot::CloseDialog(bool yes) {
    PlayClick();
    m_CWOpenSequence.Complete();  // a box still dropping in jumps to its shown state
    if (m_CWCloseSequence.IsPlaying()) return;  // already closing: the first press wins
    (yes ? m_CancelCallback : m_YesCallback) = nullptr;
    m_CWCloseSequence.Restart();
}

void UIRoot::Btn_CWYes() { CloseDialog(true); }

void UIRoot::Btn_CWCancel() { CloseDialog(false); }

void UIRoot::ShowCongratulation() {
    Extension::SetText(m_CWTitleText.Get(), TextID::Congratulations);
    Extension::SetText(m_CWContent.Get(), TextID::OverMission);
    m_YesCallback = [] {
        OpenStorePage();
        ReturnToStart();
    };
    m_CancelCallback = [] { ReturnToStart(); };
    OpenCWYesCancel();
}

void UIRoot::Btn_ShowCloseConfirm() {
    if (tr::Text* title = m_CWTitleText.Get()) title->SetText("");
    Extension::SetText(m_CWContent.Get(), TextID::CloseMissionText);
    m_YesCallback = [] { ReturnToStart(); };
    PlayClick();
    OpenCWYesCancel();
}

void UIRoot::Btn_ShowTip() {
    PlayClick();
    if (!MissionManager::Instance || !MissionManager::Instance->m_MissionNow) return;
    if (!WindowManager::Instance) return;
    if (auto* tips = dynamic_cast<IFullTipView*>(WindowManager::Instance->OpenWindow(WindowName::Window_Tips))) tips->OpenFullTip();
}

}  // namespace game
