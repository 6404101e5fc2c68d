#include "game/GameRegistry.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/ui/Image.h"
#include "game/debug/LogToScreen.h"
#include "game/framework/PanelBase.h"
#include "game/framework/PopBase.h"
#include "game/shell/MissionBase.h"
#include "game/shell/SoundManager.h"
#include "game/shell/UIRoot.h"
#include "game/shell/WindowBase.h"

namespace game {

void RegisterGameClasses(tr::ClassRegistry& registry) {
    // Shell pieces first: windows and levels derive from them.
    registry.Class<WindowBase>("WindowBase").Handler("Btn_CloseWindow", &WindowBase::Btn_CloseWindow);
    registry.Class<MissionBase>("MissionBase");
    registry.Class<UIPlaySound>("UIPlaySound");
    registry.Class<UIRoot>("UIRoot")
        .Field("m_ClickEffectImage", &UIRoot::m_ClickEffectImage)
        .Field("m_HelpBtnImage", &UIRoot::m_HelpBtnImage)
        .Field("m_HomeBtnImage", &UIRoot::m_HomeBtnImage)
        .Field("m_DarkMaskImage", &UIRoot::m_DarkMaskImage)
        .Field("m_MissionPanel", &UIRoot::m_MissionPanel)
        .Field("m_WindowPanel", &UIRoot::m_WindowPanel)
        .Field("m_TopPanel", &UIRoot::m_TopPanel)
        .Field("m_PanelCloseGo", &UIRoot::m_PanelCloseGo)
        .Field("m_OtherCloseGo", &UIRoot::m_OtherCloseGo)
        .Handler("Btn_PanelClose", &UIRoot::Btn_PanelClose)
        .Handler("Btn_OtherClose", &UIRoot::Btn_OtherClose);
    registry.Class<PanelBase>("PanelBase").Field("m_IsDrakOpenClose", &PanelBase::m_IsDrakOpenClose).Handler("Open", &PanelBase::Open);
    registry.Class<PopBase>("PopBase").Handler("Open", &PopBase::Open);

    registry.Class<LogToScreen>("LogToScreen")
        .Field("restrictLogCount", &LogToScreen::restrictLogCount)
        .Field("maxLogs", &LogToScreen::maxLogs);
}

}  // namespace game
