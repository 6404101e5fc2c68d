// Prefab names, fields and handlers of the level framework: the level base, panels, pops, bag popups, pickups.
#include "engine/assets/ClassRegistry.h"
#include "game/GameRegistry.h"
#include "engine/ui/Image.h"
#include "game/framework/BagPopBase.h"
#include "game/framework/BoxLockBase.h"
#include "game/framework/CodePieces.h"
#include "game/framework/GetItem.h"
#include "game/framework/PMBase.h"
#include "game/framework/SPMBase.h"
#include "game/framework/UIDETB.h"
#include "game/framework/UIWallEarser.h"
#include "engine/ui/Text.h"
#include "game/framework/MissionBase.h"
#include "game/framework/PanelBase.h"
#include "game/framework/PopBase.h"

namespace game {

void RegisterFrameworkClasses(tr::ClassRegistry& registry) {
    registry.Class<MissionBase>("MissionBase")
        .Field("m_TipSprites", &MissionBase::m_TipSprites)
        .Field("m_CombiInfos", &MissionBase::m_CombiInfos)
        .Field("m_SplitInfos", &MissionBase::m_SplitInfos)
        .Field("m_BagPopInfos", &MissionBase::m_BagPopInfos)
        .Field("m_ChatDatas", &MissionBase::m_ChatDatas);
    registry.Class<PanelBase>("PanelBase").Field("m_IsDrakOpenClose", &PanelBase::m_IsDrakOpenClose).Handler("Open", &PanelBase::Open);
    registry.Class<PopBase>("PopBase").Handler("Open", static_cast<void (PopBase::*)()>(&PopBase::Open));
    registry.Class<BagPopBase>("BagPopBase", "PopBase").Field("m_IsDelete", &BagPopBase::m_IsDelete);
    registry.Class<BoxLockBase>("BoxLockBase", "BagPopBase")
        .Field("m_BoxCloseImage", &BoxLockBase::m_BoxCloseImage)
        .Field("m_BoxOpenImage", &BoxLockBase::m_BoxOpenImage)
        .Field("m_BoxLockImage", &BoxLockBase::m_BoxLockImage)
        .Field("m_ItemTriggers", &BoxLockBase::m_ItemTriggers)
        .Field("m_BoxLockTexts", &BoxLockBase::m_BoxLockTexts)
        .Field("m_ContentTrans", &BoxLockBase::m_ContentTrans)
        .Field("m_PasswordGo", &BoxLockBase::m_PasswordGo)
        .Field("m_CorrectKey", &BoxLockBase::m_CorrectKey)
        .Field("m_NumCount", &BoxLockBase::m_NumCount)
        .Field("m_myKey", &BoxLockBase::m_myKey)
        .Field("m_ItemSpace", &BoxLockBase::m_ItemSpace)
        .Field("m_ChooseNum", &BoxLockBase::m_ChooseNum)
        .Handler("Btn_OpenPasswords", &BoxLockBase::Btn_OpenPasswords)
        .Handler("Btn_PasswordItemClick", &BoxLockBase::Btn_PasswordItemClick)
        .Handler("Btn_PasswordOver", &BoxLockBase::Btn_PasswordOver);
    registry.Class<PMBase>("PMBase", "BagPopBase")
        .Field("m_ClickTriggers", &PMBase::m_ClickTriggers)
        .Field("m_ContentText", &PMBase::m_ContentText)
        .Field("m_CorrectKeys", &PMBase::m_CorrectKeys)
        .Field("m_IsAutoSuccess", &PMBase::m_IsAutoSuccess)
        .Handler("Btn_SetNum", &PMBase::Btn_SetNum)
        .Handler("Btn_Back", &PMBase::Btn_Back)
        .Handler("Btn_Clear", &PMBase::Btn_Clear)
        .Handler("Btn_Right", &PMBase::Btn_Right);
    registry.Class<SPMBase>("SPMBase", "BagPopBase")
        .Field("m_ItemTriggers", &SPMBase::m_ItemTriggers)
        .Field("m_ContentTrans", &SPMBase::m_ContentTrans)
        .Field("m_CorrectKey", &SPMBase::m_CorrectKey)
        .Field("m_ChooseNum", &SPMBase::m_ChooseNum)
        .Field("m_myKey", &SPMBase::m_myKey)
        .Field("m_ItemSpace", &SPMBase::m_ItemSpace)
        .Handler("Btn_ItemClick", &SPMBase::Btn_ItemClick);
    registry.Class<CodeWheelTouch>("CodeWheelTouch");
    registry.Class<WheelStrip>("WheelStrip");
    registry.Class<KeypadKey>("KeypadKey").Field("m_Key", &KeypadKey::m_Key);
    registry.Enum<UIDETB::DrawShape>("DrawShape", {{"Diamond", UIDETB::DrawShape::Diamond}, {"Circle", UIDETB::DrawShape::Circle}});
    registry.Enum<UIDETB::DrawType>("DrawType", {{"Eraser", UIDETB::DrawType::Eraser}, {"Draw", UIDETB::DrawType::Draw}});
    registry.Class<UIDETB>("UIDETB")
        .Field("m_DrawShape", &UIDETB::m_DrawShape)
        .Field("m_DrawType", &UIDETB::m_DrawType)
        .Field("m_BrushScale", &UIDETB::m_BrushScale)
        .Field("m_CompleteRate", &UIDETB::m_CompleteRate);
    registry.Class<UIWallEarser>("UIWallEarser", "UIDETB")
        .Field("m_ItemName", &UIWallEarser::m_ItemName)
        .Field("m_mission", &UIWallEarser::m_mission);
    registry.Class<GetItem>("GetItem")
        .Field("m_HideImages", &GetItem::m_HideImages)
        .Field("m_RayCastFalseImages", &GetItem::m_RayCastFalseImages)
        .Field("m_ShowImages", &GetItem::m_ShowImages)
        .Field("m_RayCastTrueImages", &GetItem::m_RayCastTrueImages)
        .Field("m_ItemInfo", &GetItem::m_ItemInfo)
        .Field("m_Mission", &GetItem::m_Mission);
}

}  // namespace game
