#include "game/GameRegistry.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/debug/LogToScreen.h"
#include "game/framework/PanelBase.h"
#include "game/framework/PopBase.h"
#include "game/shell/GameManager.h"
#include "game/shell/MissionBase.h"
#include "game/shell/SoundManager.h"
#include "game/shell/UIRoot.h"
#include "game/shell/WindowBase.h"
#include "game/windows/Window_Start.h"

namespace game {

void RegisterGameClasses(tr::ClassRegistry& registry) {
    // Shell pieces first: windows and levels derive from them.
    registry.Class<WindowBase>("WindowBase").Handler("Btn_CloseWindow", &WindowBase::Btn_CloseWindow);
    registry.Class<MissionBase>("MissionBase");
    registry.Class<UIPlaySound>("UIPlaySound");
    registry.Class<GameManager>("GameManager");
    registry.Class<UIRoot>("UIRoot")
        .Field("m_CWMaskImage", &UIRoot::m_CWMaskImage)
        .Field("m_ClickEffectImage", &UIRoot::m_ClickEffectImage)
        .Field("m_HelpBtnImage", &UIRoot::m_HelpBtnImage)
        .Field("m_HomeBtnImage", &UIRoot::m_HomeBtnImage)
        .Field("m_DarkMaskImage", &UIRoot::m_DarkMaskImage)
        .Field("m_CWTitleText", &UIRoot::m_CWTitleText)
        .Field("m_CWContent", &UIRoot::m_CWContent)
        .Field("m_CWYesText", &UIRoot::m_CWYesText)
        .Field("m_CWCancelText", &UIRoot::m_CWCancelText)
        .Field("m_MissionPanel", &UIRoot::m_MissionPanel)
        .Field("m_WindowPanel", &UIRoot::m_WindowPanel)
        .Field("m_TopPanel", &UIRoot::m_TopPanel)
        .Field("m_CWTitleTrans", &UIRoot::m_CWTitleTrans)
        .Field("m_CWContentTrans", &UIRoot::m_CWContentTrans)
        .Field("m_CWCloseTrans", &UIRoot::m_CWCloseTrans)
        .Field("m_CWGo", &UIRoot::m_CWGo)
        .Field("m_CWYesCancelGo", &UIRoot::m_CWYesCancelGo)
        .Field("m_PanelCloseGo", &UIRoot::m_PanelCloseGo)
        .Field("m_OtherCloseGo", &UIRoot::m_OtherCloseGo)
        .Handler("Btn_PanelClose", &UIRoot::Btn_PanelClose)
        .Handler("Btn_OtherClose", &UIRoot::Btn_OtherClose)
        .Handler("Btn_CWYes", &UIRoot::Btn_CWYes)
        .Handler("Btn_CWCancel", &UIRoot::Btn_CWCancel)
        .Handler("Btn_ShowCloseConfirm", &UIRoot::Btn_ShowCloseConfirm)
        .Handler("Btn_ShowTip", &UIRoot::Btn_ShowTip);
    registry.Class<PanelBase>("PanelBase").Field("m_IsDrakOpenClose", &PanelBase::m_IsDrakOpenClose).Handler("Open", &PanelBase::Open);
    registry.Class<PopBase>("PopBase").Handler("Open", &PopBase::Open);

    // Windows.
    registry.Class<Window_Start>("Window_Start", "WindowBase")
        .Field("m_MissionImage", &Window_Start::m_MissionImage)
        .Field("m_SoundBtnImage", &Window_Start::m_SoundBtnImage)
        .Field("m_LockImage", &Window_Start::m_LockImage)
        .Field("m_MissionCloseLightImage", &Window_Start::m_MissionCloseLightImage)
        .Field("m_MissionIndex", &Window_Start::m_MissionIndex)
        .Field("m_MissionIndexBgTrans", &Window_Start::m_MissionIndexBgTrans)
        .Field("m_MissionSprites", &Window_Start::m_MissionSprites)
        .Field("m_SoundBtnSprites", &Window_Start::m_SoundBtnSprites)
        .Field("m_TesterButtonsGo", &Window_Start::m_TesterButtonsGo)
        .Handler("Btn_MissionClick", &Window_Start::Btn_MissionClick)
        .Handler("Btn_Next", &Window_Start::Btn_Next)
        .Handler("Btn_Pre", &Window_Start::Btn_Pre)
        .Handler("Btn_Like", &Window_Start::Btn_Like)
        .Handler("Btn_MoreGame", &Window_Start::Btn_MoreGame)
        .Handler("Btn_SoundClick", &Window_Start::Btn_SoundClick)
        .Handler("Btn_UnLockMission", &Window_Start::Btn_UnLockMission)
        .Handler("Btn_LockMission", &Window_Start::Btn_LockMission);

    registry.Class<LogToScreen>("LogToScreen")
        .Field("restrictLogCount", &LogToScreen::restrictLogCount)
        .Field("maxLogs", &LogToScreen::maxLogs);
}

}  // namespace game
