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

// Ties the names used in prefab data to C++ members. The string is the key, so a member can be
// renamed freely while its string stays, but a changed string no longer matches existing data.
// That includes unusual spellings such as m_ScroolRect and m_ChacaterImages.
void RegisterWindowClasses(tr::ClassRegistry& registry) {
    // Data names a kind by its word, not its number. A new ItemType value needs an entry here
    // before a prefab can use it. The same table serves an item's own kind and the kind a rule
    // gives its result.
    registry.Enum<ItemType>("ItemType", {{"None", ItemType::None}, {"Normal", ItemType::Normal}, {"Tip", ItemType::Tip},
                                         {"Combi", ItemType::Combi}, {"Split", ItemType::Split}, {"BagPop", ItemType::BagPop}});
    // The icon is required because BagItem::Refresh puts it straight into the slot. A kind left
    // out stays None, the default in ItemInfo. Since names compare exactly, "Key" and "key" would
    // be two different items.
    registry.Record<ItemInfo>("ItemInfo")
        .Field("m_ItemName", &ItemInfo::m_ItemName,
               "the item's name: the key every rule and handler finds it by (exact, case-sensitive)")
        .Field("m_Sprite", &ItemInfo::m_Sprite, "icon in the inventory slot and on the flying icon").Required()
        .Field("m_BigSprite", &ItemInfo::m_BigSprite, "picture for the big view; none for items without one")
        .Field("m_ItemType", &ItemInfo::m_ItemType, "what selecting the item does");
    // One record serves both kinds of rule. For a rule with inputs A and B and result C,
    // ItemInfo::From builds a new item named C from the result's name, icon, kind and big picture;
    // the input names don't reach it. A result field left out arrives as its default: empty name,
    // no picture or kind None.
    registry.Record<CSInfo>("CSInfo")
        .Field("m_OldName", &CSInfo::m_OldName, "combine rule: one input; split rule: the item that is split")
        .Field("m_PartName", &CSInfo::m_PartName, "combine rule: the other input; not read by split rules")
        .Field("m_NewName", &CSInfo::m_NewName, "name of the resulting item")
        .Field("m_NewItemType", &CSInfo::m_NewItemType, "kind of the resulting item")
        .Field("m_Sprite", &CSInfo::m_Sprite, "icon of the resulting item")
        .Field("m_BigSprite", &CSInfo::m_BigSprite,
               "big picture of the resulting item, shown the moment the rule is applied");
    // The item is linked by name and the popup by object reference. Renaming an item therefore
    // means changing its name here and in every combine or split rule that mentions it, while
    // renaming the popup's object leaves the link to the object itself.
    registry.Record<BagPopInfo>("BagPopInfo")
        .Field("m_ItemName", &BagPopInfo::m_ItemName, "the inventory item that opens the popup")
        .Field("m_BagPop", &BagPopInfo::m_BagPop, "the popup it opens").Required();
    // The index counts from 0 and defaults to 0, so a line without one belongs to the first
    // speaker. The line's wording lives in the text table, so rewording it needs no change to the
    // dialogue data.
    registry.Record<ChatData>("ChatData")
        .Field("m_NPCIndex", &ChatData::m_NPCIndex,
               "the speaker of the line, an index into m_NPCNamesId and m_NPCSprites")
        .Field("m_NPCTextId", &ChatData::m_NPCTextId, "text id of the line in the text table");
    // With three names and two portraits, speakers 0 and 1 have pictures and speaker 2 is a
    // narrator. Narrators therefore belong at the end of the name list: a portrait added as the
    // third would turn speaker 2 into a pictured one.
    registry.Record<ChatDatas>("ChatDatas")
        .Field("m_NPCNamesId", &ChatDatas::m_NPCNamesId, "text ids of the speakers' names, by speaker index")
        .Field("m_NPCSprites", &ChatDatas::m_NPCSprites,
               "the speakers' portraits by the same index; a speaker beyond the end is a narrator, without portrait")
        .Field("m_NPCChatData", &ChatDatas::m_NPCChatData, "the lines, in the order they are shown");
    // The class has to sit on the prefab's root, where WindowManager::OpenWindow looks for a
    // WindowBase; this goes for the other windows below too. Card pictures go by level index, so
    // inserting one in the middle shifts the picture of every later level. The testers' fields are
    // not required, so a prefab may leave them out.
    registry.Class<Window_Start>("Window_Start", "WindowBase")
        .Field("m_MissionImage", &Window_Start::m_MissionImage,
               "the level card showing the level's picture; tapping it starts an unlocked level").Required()
        .Field("m_SoundBtnImage", &Window_Start::m_SoundBtnImage, "picture of the sound button").Required()
        .Field("m_LockImage", &Window_Start::m_LockImage, "the lock drawn over the card of a locked level").Required()
        .Field("m_MissionCloseLightImage", &Window_Start::m_MissionCloseLightImage,
               "the card's glow, pulsing while the window is shown").Required()
        .Field("m_MissionIndex", &Window_Start::m_MissionIndex, "the level number as a Roman numeral").Required()
        .Field("m_MissionIndexBgTrans", &Window_Start::m_MissionIndexBgTrans,
               "the badge behind the numeral, turning while the window is shown").Required()
        .Field("m_MissionSprites", &Window_Start::m_MissionSprites,
               "card picture of each level, by level index").Required()
        .Field("m_SoundBtnSprites", &Window_Start::m_SoundBtnSprites,
               "sound button pictures: 0 = sound on, 1 = sound off").Required()
        .Field("m_TesterButtonsGo", &Window_Start::m_TesterButtonsGo,
               "the testers' unlock and lock buttons, shown only with --dev")
        .Field("m_UnlockAllText", &Window_Start::m_UnlockAllText, "caption of the testers' unlock button")
        .Field("m_WipeSettingsText", &Window_Start::m_WipeSettingsText, "caption of the testers' wipe button")
        .Handler("Btn_MissionClick", &Window_Start::Btn_MissionClick)
        .Handler("Btn_Next", &Window_Start::Btn_Next)
        .Handler("Btn_Pre", &Window_Start::Btn_Pre)
        .Handler("Btn_Like", &Window_Start::Btn_Like)
        .Handler("Btn_MoreGame", &Window_Start::Btn_MoreGame)
        .Handler("Btn_SoundClick", &Window_Start::Btn_SoundClick)
        .Handler("Btn_UnLockMission", &Window_Start::Btn_UnLockMission)
        .Handler("Btn_LockMission", &Window_Start::Btn_LockMission);
    // A part of the bag, not a window, so it names no WindowBase and isn't opened through the
    // manager. UnSelect reads background 0 and Select reads 1, so swapping them would light the
    // slots that are not selected. The item and the bag pointer are absent here because Refresh
    // and Init set them at run time.
    registry.Class<BagItem>("BagItem")
        .Field("m_Icon", &BagItem::m_Icon, "the item's icon; active only while the slot holds an item").Required()
        .Field("m_Bg", &BagItem::m_Bg, "the slot's background").Required()
        .Field("m_BgSprites", &BagItem::m_BgSprites, "slot backgrounds: 0 = normal, 1 = selected").Required()
        .Handler("Btn_ItemClick", &BagItem::Btn_ItemClick);
    // Slots are copies of one template, so their look is changed there and not slot by slot. Other
    // children don't belong under the column, since its children are taken as slots. The big
    // picture and its closing have separate handlers, because touching the picture acts on the
    // item instead of putting the view away.
    registry.Class<Window_Bag>("Window_Bag", "WindowBase")
        .Field("m_BigIcon", &Window_Bag::m_BigIcon, "the big view's picture; touching it combines or splits").Required()
        .Field("m_LightImage", &Window_Bag::m_LightImage, "the light that pulses over the column").Required()
        .Field("m_FloatingImage", &Window_Bag::m_FloatingImage,
               "the icon that flies from the room into its slot").Required()
        .Field("m_LvText", &Window_Bag::m_LvText, "the level label on the plate").Required()
        .Field("m_ScroolRect", &Window_Bag::m_ScroolRect, "the scroll view holding the slot column").Required()
        .Field("m_VerticalTrans", &Window_Bag::m_VerticalTrans,
               "the slot column: a vertical layout group whose children are the slots").Required()
        .Field("m_BigGo", &Window_Bag::m_BigGo, "the big view; active while a big picture is shown").Required()
        .Field("m_BagItemTemplate", &Window_Bag::m_BagItemTemplate,
               "the slot template, copied for every new slot").Required()
        .Handler("Btn_BigIconClick", &Window_Bag::Btn_BigIconClick)
        .Handler("Btn_CloseBig", &Window_Bag::Btn_CloseBig);
    // Portraits and name tags go by side of the box, not by speaker: a talk among three speakers
    // still shares two places, so these indexes must not be confused with m_NPCIndex. A label has
    // to stay directly under its background, as the parent is taken for it. Typing time grows with
    // length: at 0.05 s per character, a line of 20 takes 1 s.
    registry.Class<Window_Chat>("Window_Chat", "WindowBase")
        .Field("m_ChacaterImages", &Window_Chat::m_ChacaterImages,
               "the portraits: 0 on one side of the box, 1 on the other").Required()
        .Field("m_ChacaterNames", &Window_Chat::m_ChacaterNames,
               "the name tags of the two sides; each label's parent is its background").Required()
        .Field("m_ContentText", &Window_Chat::m_ContentText, "the line being typed").Required()
        .Field("m_CursorTrans", &Window_Chat::m_CursorTrans,
               "the continue mark that bobs while the window is open").Required()
        .Field("m_PerWordSpeed", &Window_Chat::m_PerWordSpeed, "typing time per character, seconds")
        .Handler("Btn_ContentClick", &Window_Chat::Btn_ContentClick);
    // UIRoot::Btn_ShowTip opens this window and then asks for the full hint view. The label's text
    // comes from the text table, so wording typed into the prefab does not last. Hint pictures
    // share one template, so a change to it reaches all of them. Body, title and close button are
    // separate fields because each is moved on its own.
    registry.Class<Window_Tips>("Window_Tips", "WindowBase")
        .Field("m_MaskImage", &Window_Tips::m_MaskImage, "the dark backdrop behind the window").Required()
        .Field("m_FullTipText", &Window_Tips::m_FullTipText,
               "label of the hint view, filled from the text table").Required()
        .Field("m_HelpContentTrans", &Window_Tips::m_HelpContentTrans,
               "the list that holds the hint pictures").Required()
        .Field("m_ContentTrans", &Window_Tips::m_ContentTrans, "the window's body, which slides in and out").Required()
        .Field("m_TitleTrans", &Window_Tips::m_TitleTrans, "the window's title bar, which slides in and out").Required()
        .Field("m_CloseTrans", &Window_Tips::m_CloseTrans,
               "the close button, which bounces when the window closes").Required()
        .Field("m_ShowTipPanel", &Window_Tips::m_ShowTipPanel, "the hint view; active while hints are shown").Required()
        .Field("m_TipTemplate", &Window_Tips::m_TipTemplate,
               "template of one hint picture: an image that keeps its aspect ratio").Required();
}

}  // namespace game
