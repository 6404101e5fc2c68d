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

// Each call pairs a text name with a C++ type or member. The compiler checks the member pointers
// but not the strings, so a key changed here no longer fits prefabs that still use the old one.
// Every base named as a second argument is registered above the class that names it; keep that
// order when adding classes.
void RegisterFrameworkClasses(tr::ClassRegistry& registry) {
    // Only designer tables are listed. The level name, the manager and the window pointers are
    // left out because Init and Open fill them at run time. None of the tables is required: a
    // level without dialogues still opens, with an error in the log and an empty dialogue.
    registry.Class<MissionBase>("MissionBase")
        .Field("m_TipSprites", &MissionBase::m_TipSprites,
               "the level's hint pictures, in the order the hint window shows them")
        .Field("m_CombiInfos", &MissionBase::m_CombiInfos, "the level's combine rules: two items make a new one")
        .Field("m_SplitInfos", &MissionBase::m_SplitInfos, "the level's split rules: one item becomes another")
        .Field("m_BagPopInfos", &MissionBase::m_BagPopInfos, "which inventory item opens which bag popup")
        .Field("m_ChatDatas", &MissionBase::m_ChatDatas, "the level's dialogues; entry 0 plays when the level opens");
    // Open is virtual, so the handler bound through this pointer runs a derived panel's override
    // as well.
    registry.Class<PanelBase>("PanelBase")
        .Field("m_IsDrakOpenClose", &PanelBase::m_IsDrakOpenClose,
               "[open, close]: true goes through the black-mask transition")
        .Handler("Open", &PanelBase::Open);
    // The cast fixes the signature to the Open that takes no arguments; a bare address of an
    // overloaded name would leave the compiler nothing to choose by.
    registry.Class<PopBase>("PopBase").Handler("Open", static_cast<void (PopBase::*)()>(&PopBase::Open));
    registry.Class<BagPopBase>("BagPopBase", "PopBase")
        .Field("m_IsDelete", &BagPopBase::m_IsDelete,
               "true: the item that opened the popup leaves the bag when it closes");
    // The code is made of positions, not of the symbols the player sees: wheels standing at 3, 0
    // and 7 spell 307, whatever m_ChooseNum shows there. The touch areas, labels and strips are
    // parallel lists in wheel order, so adding a wheel means extending all three and m_myKey.
    // m_ItemSpace is half a step: symbols 80 units apart need 40.
    registry.Class<BoxLockBase>("BoxLockBase", "BagPopBase")
        .Field("m_BoxCloseImage", &BoxLockBase::m_BoxCloseImage, "the closed box; fades out on success").Required()
        .Field("m_BoxOpenImage", &BoxLockBase::m_BoxOpenImage, "the open box; fades in on success").Required()
        .Field("m_BoxLockImage", &BoxLockBase::m_BoxLockImage,
               "the lock on the box; touching it shows the wheels; fades out on success").Required()
        .Field("m_ItemTriggers", &BoxLockBase::m_ItemTriggers, "one touch area per wheel, in wheel order").Required()
        .Field("m_BoxLockTexts", &BoxLockBase::m_BoxLockTexts,
               "one label per wheel showing its symbol; their number is the length of the code").Required()
        .Field("m_ContentTrans", &BoxLockBase::m_ContentTrans,
               "the moving strip of each wheel, in wheel order").Required()
        .Field("m_PasswordGo", &BoxLockBase::m_PasswordGo, "the sub-view that holds the wheels").Required()
        .Field("m_CorrectKey", &BoxLockBase::m_CorrectKey,
               "the code: the wheels' positions as decimal numbers, one after another")
        .Field("m_NumCount", &BoxLockBase::m_NumCount, "number of positions on every wheel")
        .Field("m_myKey", &BoxLockBase::m_myKey, "starting position of each wheel (0 .. m_NumCount - 1)")
        .Field("m_ItemSpace", &BoxLockBase::m_ItemSpace,
               "half the distance between two neighbouring symbols on a strip")
        .Field("m_ChooseNum", &BoxLockBase::m_ChooseNum, "the symbol the strips show for each position")
        .Handler("Btn_OpenPasswords", &BoxLockBase::Btn_OpenPasswords)
        .Handler("Btn_PasswordItemClick", &BoxLockBase::Btn_PasswordItemClick)
        .Handler("Btn_PasswordOver", &BoxLockBase::Btn_PasswordOver);
    // The typed line, m_myKye, is not registered, as it is play state that starts empty.
    // m_CorrectKeys is not marked required, but a keypad without a code can never be solved: each
    // test logs an error and fails. Btn_SetNum is the one handler here that takes an argument, the
    // symbol to append.
    registry.Class<PMBase>("PMBase", "BagPopBase")
        .Field("m_ClickTriggers", &PMBase::m_ClickTriggers,
               "the keypad keys that stop taking touches on a match").Required()
        .Field("m_ContentText", &PMBase::m_ContentText, "the display line showing what was typed").Required()
        .Field("m_CorrectKeys", &PMBase::m_CorrectKeys, "the code (case does not matter)")
        .Field("m_IsAutoSuccess", &PMBase::m_IsAutoSuccess,
               "true: a match succeeds as it is typed; false: the confirm key must be pressed")
        .Handler("Btn_SetNum", &PMBase::Btn_SetNum)
        .Handler("Btn_Back", &PMBase::Btn_Back)
        .Handler("Btn_Clear", &PMBase::Btn_Clear)
        .Handler("Btn_Right", &PMBase::Btn_Right);
    // m_CorrectKey has the same name as in BoxLockBase but another meaning: here it holds the
    // symbols themselves, so wheels showing C and A need the code CA, and case counts. The open
    // trigger is optional and therefore not marked required.
    registry.Class<SPMBase>("SPMBase", "BagPopBase")
        .Field("m_ItemTriggers", &SPMBase::m_ItemTriggers, "one touch area per wheel, in wheel order").Required()
        .Field("m_ContentTrans", &SPMBase::m_ContentTrans, "the moving strip of each wheel, in wheel order").Required()
        .Field("m_CorrectKey", &SPMBase::m_CorrectKey,
               "the code: the symbols the wheels show, in order (case-sensitive)")
        .Field("m_ChooseNum", &SPMBase::m_ChooseNum,
               "the wheel alphabet: the symbol of each position; its length is the number of positions")
        .Field("m_myKey", &SPMBase::m_myKey, "starting position of each wheel; its length is the length of the code")
        .Field("m_ItemSpace", &SPMBase::m_ItemSpace, "half the distance between two neighbouring symbols on a strip")
        .Field("m_OpenTrigger", &SPMBase::m_OpenTrigger,
               "the touch area that opens this lock, if any; it stops taking touches the moment the code matches")
        .Handler("Btn_ItemClick", &SPMBase::Btn_ItemClick);
    // Registered by name alone: there are no fields or handlers for a prefab to set.
    registry.Class<CodeWheelTouch>("CodeWheelTouch");
    registry.Class<WheelStrip>("WheelStrip");
    // PMBase::PressKey compares the command words exactly, capital letter included. Any other text
    // counts as a symbol, so a key set to "back" would append those four letters to the line
    // instead of deleting one.
    registry.Class<KeypadKey>("KeypadKey")
        .Field("m_Key", &KeypadKey::m_Key, "the key's symbol, or Back, Clear or Right; Reset on a joystick or dial");
    // These pairs are the texts that stand for the enum values in data; a new enumerator needs its
    // own pair here before data can name it. Both enums come before UIDETB, whose fields use them.
    registry.Enum<UIDETB::DrawShape>("DrawShape", {{"Diamond", UIDETB::DrawShape::Diamond}, {"Circle", UIDETB::DrawShape::Circle}});
    registry.Enum<UIDETB::DrawType>("DrawType", {{"Eraser", UIDETB::DrawType::Eraser}, {"Draw", UIDETB::DrawType::Draw}});
    // The brush size is a diameter, so 40 reaches 20 texture pixels to either side of the centre.
    // The completion rate is a fraction, not a percentage: 0.75 asks for three quarters of the
    // picture.
    registry.Class<UIDETB>("UIDETB")
        .Field("m_DrawShape", &UIDETB::m_DrawShape, "shape of the dab laid where the finger presses")
        .Field("m_DrawType", &UIDETB::m_DrawType, "Eraser rubs the picture away; Draw paints it in")
        .Field("m_BrushScale", &UIDETB::m_BrushScale, "brush diameter in texture pixels")
        .Field("m_CompleteRate", &UIDETB::m_CompleteRate,
               "share of the picture (0..1) that must be rubbed away or painted in to complete");
    // The level reference is spelled m_mission here but m_Mission in GetItem below; the two keys
    // are not interchangeable.
    registry.Class<UIWallEarser>("UIWallEarser", "UIDETB")
        .Field("m_ItemName", &UIWallEarser::m_ItemName,
               "the inventory item that must be selected to rub (level 1: Brush)")
        .Field("m_mission", &UIWallEarser::m_mission, "the level script, whose inventory holds the item").Required();
    // The four picture lists are optional, and an empty one simply does nothing. An image named in
    // both touch lists ends up not catching touches, because the click handler applies the "false"
    // list last.
    registry.Class<GetItem>("GetItem")
        .Field("m_HideImages", &GetItem::m_HideImages, "pictures faded out when the pickup is taken")
        .Field("m_RayCastFalseImages", &GetItem::m_RayCastFalseImages,
               "pictures that stop catching touches when the pickup is taken")
        .Field("m_ShowImages", &GetItem::m_ShowImages, "pictures faded in when the pickup is taken")
        .Field("m_RayCastTrueImages", &GetItem::m_RayCastTrueImages,
               "pictures that start catching touches when the pickup is taken")
        .Field("m_ItemInfo", &GetItem::m_ItemInfo, "the item that goes into the inventory")
        .Field("m_Mission", &GetItem::m_Mission, "the level script, whose inventory receives the item").Required();
}

}  // namespace game
