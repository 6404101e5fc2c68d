// Prefab names, fields and handlers of level 10.
#include "engine/assets/ClassRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEmitter.h"
#include "engine/ui/Text.h"
#include "game/GameRegistry.h"
#include "game/framework/LevelItems.h"
#include "game/levels/level10/Level10Items.h"
#include "game/levels/level10/Mission10.h"
#include "game/levels/level10/Panel10_Bar.h"
#include "game/levels/level10/Panel10_BarRight.h"
#include "game/levels/level10/Panel10_Biliboard.h"
#include "game/levels/level10/Panel10_Door.h"
#include "game/levels/level10/Panel10_Drink.h"
#include "game/levels/level10/Panel10_End.h"
#include "game/levels/level10/Panel10_FirePlace.h"
#include "game/levels/level10/Panel10_Table1.h"
#include "game/levels/level10/Panel10_Table2.h"
#include "game/levels/level10/Pop10_DrinkLock.h"
#include "game/levels/level10/Pop10_PeanutLock.h"

namespace game {

namespace {

// Binds the level script to its prefab. Each string is the name the prefab data uses, so a C++
// member can be renamed freely as long as its string stays the same. m_UseHammer has no entry: it
// begins false and StrikeWithHammer sets it in play.
void RegisterMission10(tr::ClassRegistry& registry) {
    // The six candle lists are arrays of four, and Mission10 uses one index for all of them, so
    // element 2 of each must belong to the same candle: touching candle 2 reveals halo 2, flame 2
    // and tall flame 2, clears shadow 2 and flashes lighter 2. The number given to Btn_FireCandle
    // and the digits of m_key count the same way. The starting states in the hints matter too,
    // since LightCandle reveals pictures without first hiding them.
    registry.Class<Mission10>("Mission10", "MissionBase")
        .Field("m_VaseImage", &Mission10::m_VaseImage, "the whole vase as seen in the room").Required()
        .Field("m_VaseBrokenImage", &Mission10::m_VaseBrokenImage, "the broken vase in the room; starts transparent").Required()
        .Field("m_VaseTipImage", &Mission10::m_VaseTipImage, "the note in the room's broken vase; starts transparent").Required()
        .Field("m_BoxBrokenImage", &Mission10::m_BoxBrokenImage, "the broken box in the room; starts transparent").Required()
        .Field("m_DrinkBoxOpenImage", &Mission10::m_DrinkBoxOpenImage,
               "the open drink cabinet in the room; starts transparent").Required()
        .Field("m_DoorOpenImage", &Mission10::m_DoorOpenImage, "the open door in the room; starts transparent").Required()
        .Field("m_DishImage", &Mission10::m_DishImage, "the dish on the room's table").Required()
        .Field("m_ChickenImage", &Mission10::m_ChickenImage, "the chicken on the room's dish; starts transparent").Required()
        .Field("m_DrinkImage", &Mission10::m_DrinkImage, "the drink on the room's dish; starts transparent").Required()
        .Field("m_PeanutImage", &Mission10::m_PeanutImage, "the peanuts on the room's dish; starts transparent").Required()
        .Field("m_LightImages", &Mission10::m_LightImages, "each candle's halo, candle 0 to 3; starts transparent").Required()
        .Field("m_FireImages", &Mission10::m_FireImages, "each candle's flame; starts transparent").Required()
        .Field("m_DarkMaskImages", &Mission10::m_DarkMaskImages, "the shadow over each unlit candle").Required()
        .Field("m_LighterImages", &Mission10::m_LighterImages,
               "the lighter drawn at each candle, flashed as it lights it; starts transparent").Required()
        .Field("m_LightImages2", &Mission10::m_LightImages2,
               "each candle's outer glow; starts transparent and clickable, it is the candle's touch area").Required()
        .Field("m_FireImages2", &Mission10::m_FireImages2,
               "each candle's tall flame, grown after the lighter flashed; starts transparent").Required()
        .Field("m_HearthFireImage", &Mission10::m_HearthFireImage,
               "the fire in the room's hearth; starts transparent, burns once the candles are right").Required()
        .Field("m_key", &Mission10::m_key, "the lighting order: the candle numbers 0 to 3, each once, first lit first").Required()
        .Field("m_PanelBar", &Mission10::m_PanelBar, "the bar with the candle gauge").Required()
        .Field("m_PanelFirePlace", &Mission10::m_PanelFirePlace, "the fireplace the candles kindle").Required()
        .Field("m_PanelDoor", &Mission10::m_PanelDoor, "the closed door's view").Required()
        .Field("m_PanelEnd", &Mission10::m_PanelEnd, "the ending view behind the open door").Required()
        .Handler("Btn_FireCandle", &Mission10::Btn_FireCandle)
        .Handler("Btn_OpenDoor", &Mission10::Btn_OpenDoor);
}

// The close-up views. Seven of the nine carry m_Mission, the way to the bag and to the room's own
// pictures; Panel10_Bar and Panel10_Drink do without it. The starting states named in the hints
// belong to the data: an Unlock switches them over, but does not set them up beforehand.
void RegisterPanels(tr::ClassRegistry& registry) {
    // m_Rotation needs five angles, which DataFault checks: SetPointer uses the number of lit
    // candles as the index, so with 3 candles the needles take element 3, the fourth angle.
    // Mission10 drives the bar by calling it, hence no handler and no link back to the mission.
    registry.Class<Panel10_Bar>("Panel10_Bar", "PanelBase")
        .Field("m_PointerTrans", &Panel10_Bar::m_PointerTrans, "the gauge's needles").Required()
        .Field("m_Rotation", &Panel10_Bar::m_Rotation,
               "the needles' angle in degrees for 0, 1, 2, 3 and 4 lit candles").Required();
    // The drink's starting state is what holds it back: Btn_GetDrink asks about m_taken, the
    // mission and the bag, not about the lock. Unlock turns the drink on and the trigger off, so
    // the data has to start them the other way round.
    registry.Class<Panel10_BarRight>("Panel10_BarRight", "PanelBase")
        .Field("m_CoverImage", &Panel10_BarRight::m_CoverImage, "the closed cabinet door").Required()
        .Field("m_OpenImage", &Panel10_BarRight::m_OpenImage, "the open cabinet; starts transparent").Required()
        .Field("m_DrinkImage", &Panel10_BarRight::m_DrinkImage,
               "the drink inside, taken with Btn_GetDrink; not clickable until the lock opens").Required()
        .Field("m_Trigger", &Panel10_BarRight::m_Trigger, "the lock on the door; opens the lock close-up").Required()
        .Field("m_DrinkSprite", &Panel10_BarRight::m_DrinkSprite, "inventory icon of the drink").Required()
        .Field("m_LockTexts", &Panel10_BarRight::m_LockTexts, "the lock's symbols as shown on the door, one per wheel").Required()
        .Field("m_Mission", &Panel10_BarRight::m_Mission, "the level script").Required()
        .Handler("Btn_GetDrink", &Panel10_BarRight::Btn_GetDrink);
    // The peanuts depend on their starting state just as the cabinet's drink does. The shutter,
    // the lock and its symbols have to start visible, because Unlock hides them and nothing in
    // this class shows them.
    registry.Class<Panel10_Biliboard>("Panel10_Biliboard", "PanelBase")
        .Field("m_PeanutMask", &Panel10_Biliboard::m_PeanutMask, "the shutter over the peanuts").Required()
        .Field("m_PeanutImage", &Panel10_Biliboard::m_PeanutImage,
               "the peanuts, taken with Btn_GetPeanut; not clickable until the lock opens").Required()
        .Field("m_PeanutLockImage", &Panel10_Biliboard::m_PeanutLockImage, "the lock; opens the lock close-up").Required()
        .Field("m_LockTexts", &Panel10_Biliboard::m_LockTexts, "the lock's symbols as shown on the board, one per wheel").Required()
        .Field("m_PeanutSprite", &Panel10_Biliboard::m_PeanutSprite, "inventory icon of the peanuts").Required()
        .Field("m_Mission", &Panel10_Biliboard::m_Mission, "the level script").Required()
        .Handler("Btn_GetPeanut", &Panel10_Biliboard::Btn_GetPeanut);
    // Mission10::Btn_OpenDoor opens this view while m_OpenDoor is false; once it is true, the same
    // touch opens Panel10_End instead.
    registry.Class<Panel10_Door>("Panel10_Door", "PanelBase")
        .Field("m_Mission", &Panel10_Door::m_Mission, "the level script").Required()
        .Handler("Btn_DoorClick", &Panel10_Door::Btn_DoorClick);
    // Places and pictures are numbered separately: m_DrinkImages runs by position from the left,
    // m_DrinkSprites by bottle number. The sprite list must keep the number order whatever order
    // the bottles stand in.
    registry.Class<Panel10_Drink>("Panel10_Drink", "PanelBase")
        .Field("m_DrinkImages", &Panel10_Drink::m_DrinkImages, "the ten bottle places, left to right").Required()
        .Field("m_DrinkSprites", &Panel10_Drink::m_DrinkSprites, "the bottle pictures, by bottle number 0 to 9").Required()
        .Field("m_CodeImage", &Panel10_Drink::m_CodeImage,
               "the plate with the cabinet code that slides out once the bottles stand in order; starts transparent").Required()
        .Handler("Btn_Chage", &Panel10_Drink::Btn_Chage);
    registry.Class<Panel10_End>("Panel10_End", "PanelBase")
        .Field("m_Mission", &Panel10_End::m_Mission, "the level script").Required()
        .Handler("Btn_Back", &Panel10_End::Btn_Back);
    // Mission10::KindleFire calls Kindle on this view and reveals m_HearthFireImage itself, so the
    // close-up and the room each need their own fire in the data. Element 1 of m_ChickenImage
    // counts from zero, which makes it the second picture.
    registry.Class<Panel10_FirePlace>("Panel10_FirePlace", "PanelBase")
        .Field("m_ChickenImage", &Panel10_FirePlace::m_ChickenImage,
               "the chicken on the spit, raw-tinted; element 1 is taken with Btn_GetChicken").Required()
        .Field("m_FireLightImage", &Panel10_FirePlace::m_FireLightImage, "the fire's glow; starts transparent").Required()
        .Field("m_ChickenSprite", &Panel10_FirePlace::m_ChickenSprite, "inventory icon of the chicken").Required()
        .Field("m_FireEffect", &Panel10_FirePlace::m_FireEffect, "the flames' sparks; not playing until kindled").Required()
        .Field("m_Mission", &Panel10_FirePlace::m_Mission, "the level script").Required()
        .Handler("Btn_GetChicken", &Panel10_FirePlace::Btn_GetChicken);
    // The vase is drawn twice: these pictures are the close-up, while the fields of the same names
    // in Mission10 show it in the room. They are separate fields, so each prefab needs its own
    // links. Breaking the vase and taking the note are two touches with a handler each.
    registry.Class<Panel10_Table1>("Panel10_Table1", "PanelBase")
        .Field("m_VaseImage", &Panel10_Table1::m_VaseImage, "the whole vase; the hammer breaks it (Btn_BrokenVase)").Required()
        .Field("m_VaseBrokenImage", &Panel10_Table1::m_VaseBrokenImage, "the broken vase; starts transparent").Required()
        .Field("m_VaseTipImage", &Panel10_Table1::m_VaseTipImage,
               "the note among the shards, taken with Btn_GetVase; starts transparent").Required()
        .Field("m_TipSprite", &Panel10_Table1::m_TipSprite, "inventory icon of the note").Required()
        .Field("m_TipBigSprite", &Panel10_Table1::m_TipBigSprite, "the note as the inventory shows it large").Required()
        .Field("m_Mission", &Panel10_Table1::m_Mission, "the level script").Required()
        .Handler("Btn_BrokenVase", &Panel10_Table1::Btn_BrokenVase)
        .Handler("Btn_GetVase", &Panel10_Table1::Btn_GetVase);
    // The broken box, the dish and the three foods also have room pictures of the same names in
    // Mission10. m_LighterImage is the one lighter lying in the box, not to be mixed up with
    // Mission10's m_LighterImages, the four that flash at the candles.
    registry.Class<Panel10_Table2>("Panel10_Table2", "PanelBase")
        .Field("m_BoxBrokenImage", &Panel10_Table2::m_BoxBrokenImage, "the broken box; starts transparent").Required()
        .Field("m_LighterImage", &Panel10_Table2::m_LighterImage,
               "the lighter in the broken box, taken with Btn_GetLigher; starts transparent").Required()
        .Field("m_DishImage", &Panel10_Table2::m_DishImage, "the dish; touched with a food, or taken full (Btn_DishClick)").Required()
        .Field("m_DrinkImage", &Panel10_Table2::m_DrinkImage, "the drink on the dish; starts transparent").Required()
        .Field("m_ChickenImage", &Panel10_Table2::m_ChickenImage, "the chicken on the dish; starts transparent").Required()
        .Field("m_PeanutImage", &Panel10_Table2::m_PeanutImage, "the peanuts on the dish; starts transparent").Required()
        .Field("m_LighterSprite", &Panel10_Table2::m_LighterSprite, "inventory icon of the lighter").Required()
        .Field("m_DishSprite", &Panel10_Table2::m_DishSprite, "inventory icon of the full dish").Required()
        .Field("m_Mission", &Panel10_Table2::m_Mission, "the level script").Required()
        .Handler("Btn_BrokenBox", &Panel10_Table2::Btn_BrokenBox)
        .Handler("Btn_GetLigher", &Panel10_Table2::Btn_GetLigher)
        .Handler("Btn_DishClick", &Panel10_Table2::Btn_DishClick);
}

// Both locks name SPMBase as their base, and the one field listed for each is what it adds: the
// link to the panel it opens. The labels that repeat the symbols belong to those panels, not to
// the locks.
void RegisterLocks(tr::ClassRegistry& registry) {
    registry.Class<Pop10_DrinkLock>("Pop10_DrinkLock", "SPMBase")
        .Field("m_PanelBarRight", &Pop10_DrinkLock::m_PanelBarRight, "the drink cabinet this lock opens").Required();
    registry.Class<Pop10_PeanutLock>("Pop10_PeanutLock", "SPMBase")
        .Field("m_PanelBiliboard", &Pop10_PeanutLock::m_PanelBiliboard, "the billboard this lock opens").Required();
}

}  // namespace

// The one entry point to the level's registration; the three helpers above are local to this
// source.
void RegisterLevel10Classes(tr::ClassRegistry& registry) {
    // The name is the same string under which RegisterMission10 registers the level script, so the
    // two have to change together. Only the list is passed, so a new item needs a place in kItems
    // as well as its own constant.
    LevelItems::Declare("Mission10", level10::kItems);
    RegisterMission10(registry);
    RegisterPanels(registry);
    RegisterLocks(registry);
}

}  // namespace game
