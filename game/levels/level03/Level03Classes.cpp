// Prefab names, fields and handlers of level 3.
#include "engine/assets/ClassRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/GameRegistry.h"
#include "game/framework/LevelItems.h"
#include "game/framework/PlayFrameBySprites.h"
#include "game/framework/PopBase.h"
#include "game/levels/level03/Level03Items.h"
#include "game/levels/level03/Mission3.h"
#include "game/levels/level03/Panel3_Door.h"
#include "game/levels/level03/Panel3_Hammock2.h"
#include "game/levels/level03/Pop3_Book.h"
#include "game/levels/level03/Pop3_RoundTable.h"
#include "game/levels/level03/PopBag3_StickLight.h"
#include "game/levels/level03/RouletteOldPhone.h"

namespace game {

// Ties the names used by level 3's data to C++ members. The strings are the link: a member can be
// renamed freely in C++, but a changed string has to be changed in the data too. The descriptions
// also state how each object must start, which the handlers rely on.
void RegisterLevel03Classes(tr::ClassRegistry& registry) {
    // The list has to hold each item name the level gives or tests, so a new item is added to
    // kItems as well. The key is the same "Mission3" as the class name below.
    LevelItems::Declare("Mission3", level03::kItems);
    // Mission3 moves only the basket by itself. m_DoorImage is there for Panel3_Door, which makes
    // it visible when the pull order is right.
    registry.Class<Mission3>("Mission3", "MissionBase")
        .Field("m_LightImage", &Mission3::m_LightImage,
               "the light on the round table as the room shows it; starts transparent").Required()
        .Field("m_DoorImage", &Mission3::m_DoorImage, "the open door as the room shows it; starts transparent").Required()
        .Field("m_BasketTrans", &Mission3::m_BasketTrans, "the hanging basket that swings when touched").Required()
        .Handler("Btn_BasketClick", &Mission3::Btn_BasketClick);
    // The gears must not start by themselves, because the panel plays each gear while its chain
    // moves and stops it on arrival. An order of "01101" means left, right, right, left, right.
    // The door picture starts unclickable and takes touches only after the right order.
    registry.Class<Panel3_Door>("Panel3_Door", "PanelBase")
        .Field("m_DoorOpenImage", &Panel3_Door::m_DoorOpenImage,
               "the open door of this view; starts transparent and unclickable, its button calls Btn_DoorClick").Required()
        .Field("m_ChainImages", &Panel3_Door::m_ChainImages,
               "the left and the right chain, pivot at the gear; buttons calling Btn_ChainClick with 0 and 1").Required()
        .Field("m_GearAnims", &Panel3_Door::m_GearAnims,
               "the gear of each chain, a looping frame animation that must not play on activation").Required()
        .Field("m_correctKey", &Panel3_Door::m_correctKey, "the pull order: five of 0 (left) and 1 (right)").Required()
        .Field("m_Mission", &Panel3_Door::m_Mission, "the level script").Required()
        .Handler("Btn_ChainClick", &Panel3_Door::Btn_ChainClick)
        .Handler("Btn_DoorClick", &Panel3_Door::Btn_DoorClick);
    // Hiding the pillow also ends its touches, which frees the stick beneath it. The stick has to
    // start clickable: Btn_GetStick refuses one that is not, as that is how it knows the stick was
    // already taken.
    registry.Class<Panel3_Hammock2>("Panel3_Hammock2", "PanelBase")
        .Field("m_PillowImage", &Panel3_Hammock2::m_PillowImage, "the pillow, pushed aside with Btn_HidePillow").Required()
        .Field("m_StickImage", &Panel3_Hammock2::m_StickImage, "the stick under the pillow, taken with Btn_GetStick").Required()
        .Field("m_StickSprite", &Panel3_Hammock2::m_StickSprite, "inventory icon of the stick").Required()
        .Field("m_Mission", &Panel3_Hammock2::m_Mission, "the level script").Required()
        .Handler("Btn_HidePillow", &Panel3_Hammock2::Btn_HidePillow)
        .Handler("Btn_GetStick", &Panel3_Hammock2::Btn_GetStick);
    // The turning frames must start transparent because each turn fades them in from the colour
    // they have. All six pictures are needed, as Btn_PageClick does nothing if one is missing.
    registry.Class<Pop3_Book>("Pop3_Book", "PopBase")
        .Field("m_PageImages", &Pop3_Book::m_PageImages,
               "0: the page touched to turn (Btn_PageClick); 1: the second page's content, starts transparent").Required()
        .Field("m_NextImages", &Pop3_Book::m_NextImages, "the two frames of turning forward; start transparent").Required()
        .Field("m_PreImages", &Pop3_Book::m_PreImages, "the two frames of turning back; start transparent").Required()
        .Handler("Btn_PageClick", &Pop3_Book::Btn_PageClick);
    // The light has two pictures, this one for the close-up and Mission3's m_LightImage for the
    // room; both start transparent.
    registry.Class<Pop3_RoundTable>("Pop3_RoundTable", "PopBase")
        .Field("m_LightImage", &Pop3_RoundTable::m_LightImage,
               "the light set on the table and what it shows there; starts transparent").Required()
        .Field("m_Mission", &Pop3_RoundTable::m_Mission, "the level script").Required()
        .Handler("Btn_SetLight", &Pop3_RoundTable::Btn_SetLight);
    // Belongs to the stick, which Panel3_Hammock2 gives as a BagPop item. Its base is therefore
    // BagPopBase, not the PopBase of the book and the round table.
    registry.Class<PopBag3_StickLight>("PopBag3_StickLight", "BagPopBase")
        .Field("m_StickImages", &PopBag3_StickLight::m_StickImages,
               "the stick's stages, the first shown and the others transparent; the last is wrapped with the paper").Required()
        .Field("m_StickLightSprite", &PopBag3_StickLight::m_StickLightSprite, "inventory icon of the light").Required()
        .Field("m_Mission", &PopBag3_StickLight::m_Mission, "the level script").Required()
        .Handler("Btn_StickCombi", &PopBag3_StickLight::Btn_StickCombi);
    // The one class here that adds no handler of its own. Despite its name, m_PopBase is a
    // reference to the surrounding close-up, not this class's base, which is RouletteBase.
    registry.Class<RouletteOldPhone>("RouletteOldPhone", "RouletteBase")
        .Field("m_BoxCoverImage", &RouletteOldPhone::m_BoxCoverImage, "the lid of the box beside the telephone").Required()
        .Field("m_BoxBoxImage", &RouletteOldPhone::m_BoxBoxImage, "the open box; starts transparent").Required()
        .Field("m_BoxPaperImage", &RouletteOldPhone::m_BoxPaperImage,
               "the paper in the box, a pickup that is unclickable until the number is dialled").Required()
        .Field("m_PopBase", &RouletteOldPhone::m_PopBase, "the telephone close-up, closed when the number is dialled").Required();
}

}  // namespace game
