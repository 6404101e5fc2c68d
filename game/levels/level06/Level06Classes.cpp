// Prefab names, fields and handlers of level 6.
#include "engine/assets/ClassRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/GameRegistry.h"
#include "game/framework/LevelItems.h"
#include "game/framework/PopBase.h"
#include "game/levels/level06/Level06Items.h"
#include "game/levels/level06/Mission6.h"
#include "game/levels/level06/Panel6_Door.h"
#include "game/levels/level06/Panel6_Paint.h"
#include "game/levels/level06/Panel6_Skeleton.h"
#include "game/levels/level06/Panel6_Table.h"
#include "game/levels/level06/Panel6_Treasure.h"
#include "game/levels/level06/Panel6_Treasure2.h"
#include "game/levels/level06/Panel6_Window.h"

namespace game {

// Ties the names used in level 6's data to C++ members. A Field string and its member pointer are
// separate, so renaming a member in C++ leaves the data name as it was, while changing the string
// changes the name the data must use. Handler strings name the methods that buttons call, such as
// Btn_FireCandle. The second argument of Class names the base class entry. State kept only at run
// time, such as Mission6::m_OpenDoor or the door's current wheel positions, is not listed here.
void RegisterLevel06Classes(tr::ClassRegistry& registry) {
    // Uses the same list of constants that the handlers draw on for IsSelect, RenameSelected and
    // GetItem, so an item name is spelled in one place. A new item has to be added to kItems as
    // well as given its own constant, or it is not declared here.
    LevelItems::Declare("Mission6", level06::kItems);
    // The level script holds the room's pictures and links to three views. Btn_OpenPaint needs
    // m_PanelPaint to open the painting and m_PanelTable to show the lit candle there too, and
    // Btn_DoorClick needs m_PanelDoor. Not every picture is changed by the script itself:
    // Panel6_Door, for one, shows m_DoorOpenImage through its own link to the mission when both
    // locks are solved.
    registry.Class<Mission6>("Mission6", "MissionBase")
        .Field("m_GlassesImage", &Mission6::m_GlassesImage, "the glass on the table as seen in the room").Required()
        .Field("m_CandleImage", &Mission6::m_CandleImage, "the candle on the table as seen in the room").Required()
        .Field("m_FireCandleImage", &Mission6::m_FireCandleImage,
               "the lit candle standing by the painting in the room; starts transparent").Required()
        .Field("m_FireImage", &Mission6::m_FireImage, "the fire; touched with the candle it lights it (Btn_FireCandle)").Required()
        .Field("m_TreasureCloseImage", &Mission6::m_TreasureCloseImage, "the first chest closed, in the room").Required()
        .Field("m_TreasureOpenImage", &Mission6::m_TreasureOpenImage, "the first chest open, in the room; starts transparent").Required()
        .Field("m_CoinImage", &Mission6::m_CoinImage, "the coin in the room's first chest").Required()
        .Field("m_PaintImage", &Mission6::m_PaintImage,
               "the painting in the room, tinted dim until the candle lights it (Btn_OpenPaint)").Required()
        .Field("m_TreasureCloseImage2", &Mission6::m_TreasureCloseImage2, "the second chest closed, in the room").Required()
        .Field("m_TreasureOpenImage2", &Mission6::m_TreasureOpenImage2,
               "the second chest open, in the room; starts transparent").Required()
        .Field("m_DoorOpenImage", &Mission6::m_DoorOpenImage, "the open door in the room; starts transparent").Required()
        .Field("m_WindowLightImage", &Mission6::m_WindowLightImage,
               "the open shutters and the moonlight on the skeleton, in the room; starts transparent").Required()
        .Field("m_FireCandleSprite", &Mission6::m_FireCandleSprite, "inventory icon of the lit candle").Required()
        .Field("m_PanelPaint", &Mission6::m_PanelPaint, "the painting's view").Required()
        .Field("m_PanelTable", &Mission6::m_PanelTable, "the table's view").Required()
        .Field("m_PanelDoor", &Mission6::m_PanelDoor, "the door's view with its two locks").Required()
        .Handler("Btn_FireCandle", &Mission6::Btn_FireCandle)
        .Handler("Btn_OpenPaint", &Mission6::Btn_OpenPaint)
        .Handler("Btn_DoorClick", &Mission6::Btn_DoorClick);
    // List order matters here: the index of a touch area in m_PasswordTriggers picks the strip in
    // m_PasswordTrans, and the bolts are drawn back by index, 0 and 3 or 1 and 2.
    // Panel6_Door::DataFault demands two wheel areas and four each of digit areas, strips and
    // bolts. The wheels' starting positions, 0 and 4, are set in the class and not in the data, so
    // the second picture must be drawn four twelfths round, 120 degrees. m_ItemSpace is the one
    // field in this function that is not required; the class gives it 60.
    registry.Class<Panel6_Door>("Panel6_Door", "PanelBase")
        .Field("m_RudderTriggers", &Panel6_Door::m_RudderTriggers,
               "touch areas of the two wheels, first wheel first (Btn_RudderClick with 0 or 1)").Required()
        .Field("m_PasswordTriggers", &Panel6_Door::m_PasswordTriggers,
               "touch areas of the four digit columns, left to right (the lock wheels' Touch)").Required()
        .Field("m_ClockImage", &Panel6_Door::m_ClockImage,
               "the dial plate with the wheels' zero marks; fades out when the wheels are solved").Required()
        .Field("m_RudderTrans", &Panel6_Door::m_RudderTrans,
               "the two wheels, each a picture turned to its starting position (the second starts at 4)").Required()
        .Field("m_PasswordTrans", &Panel6_Door::m_PasswordTrans,
               "the four digit strips (the lock wheels' Window/Strip), left to right").Required()
        .Field("m_LockTrans", &Panel6_Door::m_LockTrans,
               "the four bolts; 0 and 3 draw back for the wheels, 1 and 2 for the digits").Required()
        .Field("m_Mission", &Panel6_Door::m_Mission, "the level script").Required()
        .Field("m_passwordKey", &Panel6_Door::m_passwordKey, "the digit code: four digits, columns left to right").Required()
        .Field("m_rudderKey", &Panel6_Door::m_rudderKey,
               "the wheel code: each wheel's position 0 to 9 counted clockwise from its zero mark, first wheel first").Required()
        .Field("m_ItemSpace", &Panel6_Door::m_ItemSpace, "half the step of the digit strips (60 for the shared lock wheel)")
        .Handler("Btn_RudderClick", &Panel6_Door::Btn_RudderClick)
        .Handler("Btn_PasswordClick", &Panel6_Door::Btn_PasswordClick);
    // The handlers follow the order of play: the glass wets the canvas, a touch tears it, and the
    // key behind can be taken. Btn_WetPaper is what makes m_BreakImage clickable, so the picture
    // has to start unclickable in the data or the canvas would tear while dry. The m_GlassesImage
    // here is the pouring glass of this view, a different picture from the one of the same name in
    // Mission6.
    registry.Class<Panel6_Paint>("Panel6_Paint", "PanelBase")
        .Field("m_WetMaskImage", &Panel6_Paint::m_WetMaskImage, "the wet patch on the canvas; starts transparent").Required()
        .Field("m_BreakImage", &Panel6_Paint::m_BreakImage,
               "the torn canvas; starts transparent and unclickable, its touch (Btn_BreakPaint) works once it is wet").Required()
        .Field("m_KeyImage", &Panel6_Paint::m_KeyImage, "the key behind the canvas, taken with Btn_GetKey; starts transparent").Required()
        .Field("m_GlassesImage", &Panel6_Paint::m_GlassesImage, "the glass that pours the water; starts transparent").Required()
        .Field("m_KeySprite", &Panel6_Paint::m_KeySprite, "inventory icon of the key").Required()
        .Field("m_Mission", &Panel6_Paint::m_Mission, "the level script").Required()
        .Handler("Btn_WetPaper", &Panel6_Paint::Btn_WetPaper)
        .Handler("Btn_BreakPaint", &Panel6_Paint::Btn_BreakPaint)
        .Handler("Btn_GetKey", &Panel6_Paint::Btn_GetKey);
    // Laying the coin is the one handler, but the glow needs the window open as well, so
    // m_CoinLightImage and the skull wait for both. LightCoin turns the skull clickable when the
    // two conditions hold; if it started clickable in the data, the player could use it before the
    // coin glows.
    registry.Class<Panel6_Skeleton>("Panel6_Skeleton", "PanelBase")
        .Field("m_MoonLightImage", &Panel6_Skeleton::m_MoonLightImage, "the moonlight on the skeleton; starts transparent").Required()
        .Field("m_CoinLightImage", &Panel6_Skeleton::m_CoinLightImage, "the coin's glow in the moonlight; starts transparent").Required()
        .Field("m_CoinImage", &Panel6_Skeleton::m_CoinImage, "the coin laid in the hand; starts transparent").Required()
        .Field("m_HandleTrigger", &Panel6_Skeleton::m_HandleTrigger, "touch area of the hand the coin goes into (Btn_SetCoin)").Required()
        .Field("m_SkeletonHeadTrigger", &Panel6_Skeleton::m_SkeletonHeadTrigger,
               "touch area of the skull; unclickable until the coin glows, its button does what the scene says").Required()
        .Field("m_Mission", &Panel6_Skeleton::m_Mission, "the level script").Required()
        .Handler("Btn_SetCoin", &Panel6_Skeleton::Btn_SetCoin);
    // Three things can be taken from this view, and each has its own inventory icon.
    // m_FireCandleImage has no handler here, because Mission6::Btn_OpenPaint shows it when the
    // painting is lit in the room; it must start transparent, or the table would show the lit
    // candle too early. The magnifier has a pair of handlers, one to set it on the map and one to
    // take it back.
    registry.Class<Panel6_Table>("Panel6_Table", "PanelBase")
        .Field("m_GlassesImage", &Panel6_Table::m_GlassesImage, "the glass, taken with Btn_GetGlasses").Required()
        .Field("m_CandleImage", &Panel6_Table::m_CandleImage, "the candle, taken with Btn_GetCandle").Required()
        .Field("m_FireCandleImage", &Panel6_Table::m_FireCandleImage,
               "the lit candle under the painting; starts transparent").Required()
        .Field("m_MagnifierImage", &Panel6_Table::m_MagnifierImage,
               "the magnifier standing on the map, taken back with Btn_GetMagnifier; starts transparent").Required()
        .Field("m_LightImage", &Panel6_Table::m_LightImage, "the light under the standing magnifier; starts transparent").Required()
        .Field("m_GlassesSprite", &Panel6_Table::m_GlassesSprite, "inventory icon of the glass").Required()
        .Field("m_CandleSprite", &Panel6_Table::m_CandleSprite, "inventory icon of the candle").Required()
        .Field("m_MagnifierSprite", &Panel6_Table::m_MagnifierSprite, "inventory icon of the magnifier").Required()
        .Field("m_Mission", &Panel6_Table::m_Mission, "the level script").Required()
        .Field("m_PopTreasureMap", &Panel6_Table::m_PopTreasureMap, "the close-up of the map read through the magnifier").Required()
        .Handler("Btn_GetGlasses", &Panel6_Table::Btn_GetGlasses)
        .Handler("Btn_GetCandle", &Panel6_Table::Btn_GetCandle)
        .Handler("Btn_SetMagnifier", &Panel6_Table::Btn_SetMagnifier)
        .Handler("Btn_GetMagnifier", &Panel6_Table::Btn_GetMagnifier);
    // The first chest needs no item, just a touch. Its coin is the one
    // Panel6_Skeleton::Btn_SetCoin looks for in the bag, under the name level06::kCoin. The room
    // has its own closed, open and coin pictures in Mission6, separate from the three listed here.
    registry.Class<Panel6_Treasure>("Panel6_Treasure", "PanelBase")
        .Field("m_CloseImage", &Panel6_Treasure::m_CloseImage, "the closed chest; its touch opens it (Btn_OpenTreasure)").Required()
        .Field("m_OpenImage", &Panel6_Treasure::m_OpenImage, "the open chest; starts transparent").Required()
        .Field("m_CoinImage", &Panel6_Treasure::m_CoinImage, "the coin inside, taken with Btn_GetCoin once the chest is open").Required()
        .Field("m_CoinSprite", &Panel6_Treasure::m_CoinSprite, "inventory icon of the coin").Required()
        .Field("m_Mission", &Panel6_Treasure::m_Mission, "the level script").Required()
        .Handler("Btn_OpenTreasure", &Panel6_Treasure::Btn_OpenTreasure)
        .Handler("Btn_GetCoin", &Panel6_Treasure::Btn_GetCoin);
    // The second chest is opened with the key that Panel6_Paint::Btn_GetKey gives, so the painting
    // comes before it in play. Its magnifier serves twice: on the note in this chest, shown large
    // by m_PopBoxTip, and on the map in the table's view. The touch sits on m_LockImage and not on
    // the closed chest, unlike in the first chest.
    registry.Class<Panel6_Treasure2>("Panel6_Treasure2", "PanelBase")
        .Field("m_CloseImage", &Panel6_Treasure2::m_CloseImage, "the closed chest, over what lies inside").Required()
        .Field("m_OpenImage", &Panel6_Treasure2::m_OpenImage, "the open chest; starts transparent").Required()
        .Field("m_LockImage", &Panel6_Treasure2::m_LockImage, "the chest's lock; touched with the key it opens (Btn_OpenTreasure)").Required()
        .Field("m_KeyImage", &Panel6_Treasure2::m_KeyImage, "the key sliding into the lock; starts transparent").Required()
        .Field("m_MagnifierImage", &Panel6_Treasure2::m_MagnifierImage,
               "the magnifier inside, taken with Btn_GetMagnifier once the chest is open").Required()
        .Field("m_BoxTipTrigger", &Panel6_Treasure2::m_BoxTipTrigger,
               "the note inside; read with the magnifier selected (Btn_OpenTip) once the chest is open").Required()
        .Field("m_MagnifierSprite", &Panel6_Treasure2::m_MagnifierSprite, "inventory icon of the magnifier").Required()
        .Field("m_PopBoxTip", &Panel6_Treasure2::m_PopBoxTip, "the close-up of the note").Required()
        .Field("m_Mission", &Panel6_Treasure2::m_Mission, "the level script").Required()
        .Handler("Btn_OpenTreasure", &Panel6_Treasure2::Btn_OpenTreasure)
        .Handler("Btn_GetMagnifier", &Panel6_Treasure2::Btn_GetMagnifier)
        .Handler("Btn_OpenTip", &Panel6_Treasure2::Btn_OpenTip);
    // m_PanelSkeleton links two views because the coin's glow depends on both.
    // Panel6_Skeleton::LightCoin does nothing until the window is open and the coin is laid, so
    // the player may do these in either order and the glow comes with the second. m_CloseImage is
    // a single field for both shutters.
    registry.Class<Panel6_Window>("Panel6_Window", "PanelBase")
        .Field("m_OpenImage", &Panel6_Window::m_OpenImage, "the open window with the moon outside; starts transparent").Required()
        .Field("m_CloseImage", &Panel6_Window::m_CloseImage, "the two closed shutters; touching either opens them (Btn_OpenWindow)").Required()
        .Field("m_PanelSkeleton", &Panel6_Window::m_PanelSkeleton, "the skeleton's view, which the moonlight reaches").Required()
        .Field("m_Mission", &Panel6_Window::m_Mission, "the level script").Required()
        .Handler("Btn_OpenWindow", &Panel6_Window::Btn_OpenWindow);
}

}  // namespace game
