// Prefab names, fields and handlers of the shell: the game manager, the overlay and the window base.
#include "engine/assets/ClassRegistry.h"
#include "game/GameRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/GameManager.h"
#include "game/shell/SoundManager.h"
#include "game/shell/UIRoot.h"
#include "game/shell/WindowBase.h"

namespace game {

void RegisterShellClasses(tr::ClassRegistry& registry) {
    registry.Class<WindowBase>("WindowBase").Handler("Btn_CloseWindow", &WindowBase::Btn_CloseWindow);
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
}

}  // namespace game
