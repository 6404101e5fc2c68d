// Prefab names, fields and handlers of the windows and the inventory and dialogue records they read.
#include "engine/assets/ClassRegistry.h"
#include "game/GameRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/framework/BagPopBase.h"
#include "game/windows/BagItem.h"
#include "game/windows/Window_Bag.h"
#include "game/windows/Window_Chat.h"
#include "game/windows/Window_Start.h"
#include "game/windows/Window_Tips.h"

namespace game {

void RegisterWindowClasses(tr::ClassRegistry& registry) {
    registry.Enum<ItemType>("ItemType", {{"None", ItemType::None}, {"Normal", ItemType::Normal}, {"Tip", ItemType::Tip},
                                         {"Combi", ItemType::Combi}, {"Split", ItemType::Split}, {"BagPop", ItemType::BagPop}});
    registry.Record<ItemInfo>("ItemInfo")
        .Field("m_ItemName", &ItemInfo::m_ItemName)
        .Field("m_Sprite", &ItemInfo::m_Sprite)
        .Field("m_BigSprite", &ItemInfo::m_BigSprite)
        .Field("m_ItemType", &ItemInfo::m_ItemType);
    registry.Record<CSInfo>("CSInfo")
        .Field("m_OldName", &CSInfo::m_OldName)
        .Field("m_PartName", &CSInfo::m_PartName)
        .Field("m_NewName", &CSInfo::m_NewName)
        .Field("m_NewItemType", &CSInfo::m_NewItemType)
        .Field("m_Sprite", &CSInfo::m_Sprite)
        .Field("m_BigSprite", &CSInfo::m_BigSprite);
    registry.Record<BagPopInfo>("BagPopInfo").Field("m_ItemName", &BagPopInfo::m_ItemName).Field("m_BagPop", &BagPopInfo::m_BagPop);
    registry.Record<ChatData>("ChatData").Field("m_NPCIndex", &ChatData::m_NPCIndex).Field("m_NPCTextId", &ChatData::m_NPCTextId);
    registry.Record<ChatDatas>("ChatDatas")
        .Field("m_NPCNamesId", &ChatDatas::m_NPCNamesId)
        .Field("m_NPCSprites", &ChatDatas::m_NPCSprites)
        .Field("m_NPCChatData", &ChatDatas::m_NPCChatData);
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
        .Field("m_UnlockAllText", &Window_Start::m_UnlockAllText)
        .Field("m_WipeSettingsText", &Window_Start::m_WipeSettingsText)
        .Handler("Btn_MissionClick", &Window_Start::Btn_MissionClick)
        .Handler("Btn_Next", &Window_Start::Btn_Next)
        .Handler("Btn_Pre", &Window_Start::Btn_Pre)
        .Handler("Btn_Like", &Window_Start::Btn_Like)
        .Handler("Btn_MoreGame", &Window_Start::Btn_MoreGame)
        .Handler("Btn_SoundClick", &Window_Start::Btn_SoundClick)
        .Handler("Btn_UnLockMission", &Window_Start::Btn_UnLockMission)
        .Handler("Btn_LockMission", &Window_Start::Btn_LockMission);
    registry.Class<BagItem>("BagItem")
        .Field("m_Icon", &BagItem::m_Icon)
        .Field("m_Bg", &BagItem::m_Bg)
        .Field("m_BgSprites", &BagItem::m_BgSprites)
        .Handler("Btn_ItemClick", &BagItem::Btn_ItemClick);
    registry.Class<Window_Bag>("Window_Bag", "WindowBase")
        .Field("m_BigIcon", &Window_Bag::m_BigIcon)
        .Field("m_LightImage", &Window_Bag::m_LightImage)
        .Field("m_FloatingImage", &Window_Bag::m_FloatingImage)
        .Field("m_LvText", &Window_Bag::m_LvText)
        .Field("m_ScroolRect", &Window_Bag::m_ScroolRect)
        .Field("m_VerticalTrans", &Window_Bag::m_VerticalTrans)
        .Field("m_BigGo", &Window_Bag::m_BigGo)
        .Field("m_BagItemTemplate", &Window_Bag::m_BagItemTemplate)
        .Handler("Btn_BigIconClick", &Window_Bag::Btn_BigIconClick)
        .Handler("Btn_CloseBig", &Window_Bag::Btn_CloseBig);
    registry.Class<Window_Chat>("Window_Chat", "WindowBase")
        .Field("m_ChacaterImages", &Window_Chat::m_ChacaterImages)
        .Field("m_ChacaterNames", &Window_Chat::m_ChacaterNames)
        .Field("m_ContentText", &Window_Chat::m_ContentText)
        .Field("m_CursorTrans", &Window_Chat::m_CursorTrans)
        .Field("m_PerWordSpeed", &Window_Chat::m_PerWordSpeed)
        .Handler("Btn_ContentClick", &Window_Chat::Btn_ContentClick);
    registry.Class<Window_Tips>("Window_Tips", "WindowBase")
        .Field("m_MaskImage", &Window_Tips::m_MaskImage)
        .Field("m_FullTipText", &Window_Tips::m_FullTipText)
        .Field("m_HelpContentTrans", &Window_Tips::m_HelpContentTrans)
        .Field("m_ContentTrans", &Window_Tips::m_ContentTrans)
        .Field("m_TitleTrans", &Window_Tips::m_TitleTrans)
        .Field("m_CloseTrans", &Window_Tips::m_CloseTrans)
        .Field("m_ShowTipPanel", &Window_Tips::m_ShowTipPanel)
        .Field("m_TipTemplate", &Window_Tips::m_TipTemplate);
}

}  // namespace game
