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

// Ties the names used in prefabs to the shell's C++ types. Each name is a string separate from the
// member beside it, so renaming the member leaves prefabs working, while changing the string
// breaks those that use it. The managers that GameManager::Start adds with AddComponent get no
// entry here: they are made by type, not by name.
void RegisterShellClasses(tr::ClassRegistry& registry) {
    registry.Class<WindowBase>("WindowBase").Handler("Btn_CloseWindow", &WindowBase::Btn_CloseWindow);
    // Name only: the component has no fields to fill in and answers the click itself.
    registry.Class<UIPlaySound>("UIPlaySound");
    // No fields are registered, because Start finds the overlay by its object name and makes the
    // managers itself.
    registry.Class<GameManager>("GameManager");
    // Every field is marked Required. GameManager::Start passes m_WindowPanel and m_MissionPanel
    // to the managers, and CopyPrefab refuses a null parent, so without the level layer no level
    // could open. MissionManager::Update also reads m_DarkMaskImage, to add its sprite to the
    // pictures decoded ahead. A new member that prefabs should set needs an entry here as well as
    // its declaration in UIRoot.
    registry.Class<UIRoot>("UIRoot")
        .Field("m_CWMaskImage", &UIRoot::m_CWMaskImage, "dimming mask behind the dialog box").Required()
        .Field("m_ClickEffectImage", &UIRoot::m_ClickEffectImage,
               "the touch ring shown where a touch hits nothing clickable").Required()
        .Field("m_HelpBtnImage", &UIRoot::m_HelpBtnImage, "the help button, shown in a level").Required()
        .Field("m_HomeBtnImage", &UIRoot::m_HomeBtnImage, "the home button, shown in a level").Required()
        .Field("m_DarkMaskImage", &UIRoot::m_DarkMaskImage,
               "full-screen black mask for view changes; transparent and not clickable at rest").Required()
        .Field("m_CWTitleText", &UIRoot::m_CWTitleText, "title of the dialog box").Required()
        .Field("m_CWContent", &UIRoot::m_CWContent, "content text of the dialog box").Required()
        .Field("m_CWYesText", &UIRoot::m_CWYesText, "caption of the dialog box's Yes button").Required()
        .Field("m_CWCancelText", &UIRoot::m_CWCancelText, "caption of the dialog box's Cancel button").Required()
        .Field("m_MissionPanel", &UIRoot::m_MissionPanel, "level layer: parent of the current level").Required()
        .Field("m_WindowPanel", &UIRoot::m_WindowPanel, "window layer: parent of every window").Required()
        .Field("m_TopPanel", &UIRoot::m_TopPanel,
               "top layer: the buttons that stay on screen, the dialog box, the mask and the touch ring").Required()
        .Field("m_CWTitleTrans", &UIRoot::m_CWTitleTrans, "the dialog box's title, which slides in and out").Required()
        .Field("m_CWContentTrans", &UIRoot::m_CWContentTrans,
               "the dialog box's body, which slides in and out").Required()
        .Field("m_CWCloseTrans", &UIRoot::m_CWCloseTrans,
               "the dialog box's close mark, which hops when the box closes").Required()
        .Field("m_CWGo", &UIRoot::m_CWGo, "the whole dialog box; active only while it is shown").Required()
        .Field("m_CWYesCancelGo", &UIRoot::m_CWYesCancelGo, "the dialog box's Yes and Cancel buttons").Required()
        .Field("m_PanelCloseGo", &UIRoot::m_PanelCloseGo, "the button that closes the top panel").Required()
        .Field("m_OtherCloseGo", &UIRoot::m_OtherCloseGo, "the button that closes the top close-up").Required()
        .Handler("Btn_PanelClose", &UIRoot::Btn_PanelClose)
        .Handler("Btn_OtherClose", &UIRoot::Btn_OtherClose)
        .Handler("Btn_CWYes", &UIRoot::Btn_CWYes)
        .Handler("Btn_CWCancel", &UIRoot::Btn_CWCancel)
        .Handler("Btn_ShowCloseConfirm", &UIRoot::Btn_ShowCloseConfirm)
        .Handler("Btn_ShowTip", &UIRoot::Btn_ShowTip);
}

}  // namespace game
