// Prefab names, fields and handlers of level 2.
#include "engine/assets/ClassRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/GameRegistry.h"
#include "game/framework/LevelItems.h"
#include "game/levels/level02/Level02Items.h"
#include "game/levels/level02/Mission2.h"
#include "game/levels/level02/Panel2_Box1.h"
#include "game/levels/level02/Panel2_Box2.h"
#include "game/levels/level02/Panel2_Door.h"
#include "game/levels/level02/Panel2_Table.h"
#include "game/levels/level02/Panel2_Table2.h"
#include "game/levels/level02/Panel2_TableOpen.h"
#include "game/levels/level02/Pop2_Coffee.h"
#include "game/levels/level02/Pop2_Paint.h"
#include "game/levels/level02/Pop2_TableLock.h"

namespace game {

// Ties the names used in level 2's prefabs to C++ members. Each Class call gives a class name and
// its base's name, each Field a data name, a member pointer and a description, and each Handler a
// name for a method. The compiler checks the member pointers but not the strings, so a renamed
// member still builds with its old data name, while a changed string no longer matches prefabs
// that use the old one.
void RegisterLevel02Classes(tr::ClassRegistry& registry) {
    // Uses the same "Mission2" string as the class below. An item added to the level must also go
    // into level02::kItems to be declared here.
    LevelItems::Declare("Mission2", level02::kItems);
    // Holds the room's own copies of pictures that the panels change from their close-ups. Order
    // matters: Start pairs m_DishImages and m_FruitImages with their layout nodes by index, and
    // DataFault wants four of each. The picture lists without Required may be empty, since HideAll
    // then simply has nothing to hide. m_isOpenDoor, m_DishRects and m_FruitRects are not
    // registered because they are run-time state, set by Panel2_Door::Unlocked and
    // Mission2::Start.
    registry.Class<Mission2>("Mission2", "MissionBase")
        .Field("m_WindowImages", &Mission2::m_WindowImages,
               "the hatch as seen in the room: 0 and 1 its closed shutters, 2 and 3 its open ones (transparent)").Required()
        .Field("m_HandImages", &Mission2::m_HandImages,
               "the cook's hand in the room's hatch: 0 with the drawing, 1 with the paint; both transparent").Required()
        .Field("m_DishImages", &Mission2::m_DishImages, "the four dishes as seen in the room, by dish position; transparent").Required()
        .Field("m_FruitImages", &Mission2::m_FruitImages,
               "the four foods as seen in the room, by food number - 1; each starts on its own dish, transparent").Required()
        .Field("m_CrowImage", &Mission2::m_CrowImage, "the crowbar on the side table as seen in the room").Required()
        .Field("m_PaperTipImage", &Mission2::m_PaperTipImage, "the cook's note as seen in the room").Required()
        .Field("m_TableOpenImage", &Mission2::m_TableOpenImage, "the open drawer as seen in the room; transparent").Required()
        .Field("m_PaintImage", &Mission2::m_PaintImage, "the mended corner of the painting as seen in the room; transparent").Required()
        .Field("m_DoorOpenImage", &Mission2::m_DoorOpenImage,
               "the locked door as seen in the room, over the open one; hidden when the lock opens").Required()
        .Field("m_PanelDoor", &Mission2::m_PanelDoor, "the door's lock view").Required()
        .Field("m_SausageImages", &Mission2::m_SausageImages, "the sausage in the other views; hidden when taken")
        .Field("m_WineImages", &Mission2::m_WineImages, "the wine in the other views; hidden when taken")
        .Field("m_CoffeeImages", &Mission2::m_CoffeeImages, "the coffee in the other views; hidden when taken")
        .Field("m_TomatoImages", &Mission2::m_TomatoImages,
               "the tomato in every view that shows the open crate; hidden when taken")
        .Field("m_KeyImages", &Mission2::m_KeyImages,
               "the key in the other views of the open drawer; transparent, shown when the drawer opens, hidden when taken")
        .Field("m_BoxCoverImage", &Mission2::m_BoxCoverImage, "the nailed crate's lid as seen in the room; hidden once pried off")
            .Required()
        .Handler("Btn_OpenDoor", &Mission2::Btn_OpenDoor);
    // m_SausageImage and m_WineImage are this panel's pictures, while the mission's
    // m_SausageImages and m_WineImages are the copies elsewhere; a pickup must clear both.
    // m_Mission is also the way to the bag, and without it both handlers do nothing.
    registry.Class<Panel2_Box1>("Panel2_Box1", "PanelBase")
        .Field("m_SausageImage", &Panel2_Box1::m_SausageImage, "the sausage, taken with Btn_GetSausage").Required()
        .Field("m_WineImage", &Panel2_Box1::m_WineImage, "the wine, taken with Btn_GetWine").Required()
        .Field("m_SausageSprite", &Panel2_Box1::m_SausageSprite, "inventory icon of the sausage").Required()
        .Field("m_WineSprite", &Panel2_Box1::m_WineSprite, "inventory icon of the wine").Required()
        .Field("m_Mission", &Panel2_Box1::m_Mission, "the level script").Required()
        .Handler("Btn_GetSausage", &Panel2_Box1::Btn_GetSausage)
        .Handler("Btn_GetWine", &Panel2_Box1::Btn_GetWine);
    // One handler on the lid serves both steps, prying and taking. The panel has no field for the
    // tomato's picture: Btn_GetTomato hides it through the mission's m_TomatoImages, so that list
    // must include the one drawn in this view. LidOff is called by the crowbar's tween and needs
    // no name here.
    registry.Class<Panel2_Box2>("Panel2_Box2", "PanelBase")
        .Field("m_BoxCoverImage", &Panel2_Box2::m_BoxCoverImage,
               "the nailed lid; the crowbar pries it off, then it takes the tomato (Btn_GetTomato)").Required()
        .Field("m_CrowImage", &Panel2_Box2::m_CrowImage, "the crowbar levering the lid; transparent").Required()
        .Field("m_TomatoSprite", &Panel2_Box2::m_TomatoSprite, "inventory icon of the tomato").Required()
        .Field("m_Mission", &Panel2_Box2::m_Mission, "the level script").Required()
        .Handler("Btn_GetTomato", &Panel2_Box2::Btn_GetTomato);
    // The 225 in the key's description is the target that Btn_OpenDoor passes to MoveAnchoredX, so
    // the two must change together. Mission2 registers a handler of the same name, but that one
    // opens this panel or leaves the level, while this one tries the key.
    registry.Class<Panel2_Door>("Panel2_Door", "PanelBase")
        .Field("m_LockImage", &Panel2_Door::m_LockImage, "the locked lock; the key opens it (Btn_OpenDoor)").Required()
        .Field("m_LockOpenImage", &Panel2_Door::m_LockOpenImage, "the open lock; transparent").Required()
        .Field("m_InsertKeyImage", &Panel2_Door::m_InsertKeyImage,
               "the key at the keyhole; transparent, it slides to anchored X 225").Required()
        .Field("m_Mission", &Panel2_Door::m_Mission, "the level script").Required()
        .Handler("Btn_OpenDoor", &Panel2_Door::Btn_OpenDoor);
    // Two numberings meet here. Food numbers run from 1 to 4 and match the last character of the
    // item names, while the picture lists count from 0: coffee is "Dish3", so its picture is at
    // index 2. m_Solution holds food numbers in dish order; 2, 4, 1, 3, for example, would ask for
    // wine, tomato, sausage and coffee from the first dish to the last. The foods in m_FruitImages
    // must stay in number order, wherever the solution puts them.
    registry.Class<Panel2_Table>("Panel2_Table", "PanelBase")
        .Field("m_DishImages", &Panel2_Table::m_DishImages,
               "the four dishes by position, each calling Btn_DishClick with it; transparent and untouchable").Required()
        .Field("m_HandTipImage", &Panel2_Table::m_HandTipImage, "the hand with the drawing (Btn_GetHandTip); transparent").Required()
        .Field("m_HandPaintImage", &Panel2_Table::m_HandPaintImage, "the hand with the paint (Btn_GetHandPaint); transparent").Required()
        .Field("m_FruitImages", &Panel2_Table::m_FruitImages,
               "the four foods by food number - 1; each starts on its own dish, transparent").Required()
        .Field("m_WindowImages", &Panel2_Table::m_WindowImages,
               "the hatch's two shutters (Btn_OpenWindow), each with a frame animation that does not play on activation").Required()
        .Field("m_TipSprite", &Panel2_Table::m_TipSprite, "inventory icon of the cook's drawing").Required()
        .Field("m_TipSpriteBig", &Panel2_Table::m_TipSpriteBig, "big picture of the cook's drawing").Required()
        .Field("m_PaintSprite", &Panel2_Table::m_PaintSprite, "inventory icon of the paint").Required()
        .Field("m_Mission", &Panel2_Table::m_Mission, "the level script").Required()
        .Field("m_Solution", &Panel2_Table::m_Solution, "the food numbers in dish order, 1 to 4 each once (as the drawing shows)")
            .Required()
        .Handler("Btn_OpenWindow", &Panel2_Table::Btn_OpenWindow)
        .Handler("Btn_GetHandTip", &Panel2_Table::Btn_GetHandTip)
        .Handler("Btn_DishClick", &Panel2_Table::Btn_DishClick)
        .Handler("Btn_GetHandPaint", &Panel2_Table::Btn_GetHandPaint);
    // The note needs two sprites, an icon and a big picture, while the crowbar has just an icon.
    // m_PopTableLock points to the drawer's lock, whose class below points back to this table
    // through m_PanelTable, so both links have to be set in the data.
    registry.Class<Panel2_Table2>("Panel2_Table2", "PanelBase")
        .Field("m_CrowImage", &Panel2_Table2::m_CrowImage, "the crowbar (Btn_GetCrow)").Required()
        .Field("m_PaperTipImage", &Panel2_Table2::m_PaperTipImage, "the cook's note (Btn_GetPaper)").Required()
        .Field("m_TableOpenImage", &Panel2_Table2::m_TableOpenImage, "the open drawer; transparent").Required()
        .Field("m_CrowSprite", &Panel2_Table2::m_CrowSprite, "inventory icon of the crowbar").Required()
        .Field("m_PaperSprite", &Panel2_Table2::m_PaperSprite, "inventory icon of the note").Required()
        .Field("m_PaperSpriteBig", &Panel2_Table2::m_PaperSpriteBig, "big picture of the note").Required()
        .Field("m_PopTableLock", &Panel2_Table2::m_PopTableLock, "the drawer's lock").Required()
        .Field("m_PanelOpenTable", &Panel2_Table2::m_PanelOpenTable, "the view of the open drawer").Required()
        .Field("m_Mission", &Panel2_Table2::m_Mission, "the level script").Required()
        .Handler("Btn_GetCrow", &Panel2_Table2::Btn_GetCrow)
        .Handler("Btn_GetPaper", &Panel2_Table2::Btn_GetPaper)
        .Handler("Btn_OpenTable", &Panel2_Table2::Btn_OpenTable);
    // m_KeysImage is the key in this drawer view, easily confused with the mission's m_KeyImages,
    // which are the copies in the other views.
    registry.Class<Panel2_TableOpen>("Panel2_TableOpen", "PanelBase")
        .Field("m_KeysImage", &Panel2_TableOpen::m_KeysImage, "the key in the drawer (Btn_GetKey)").Required()
        .Field("m_KeySprite", &Panel2_TableOpen::m_KeySprite, "inventory icon of the key").Required()
        .Field("m_Mission", &Panel2_TableOpen::m_Mission, "the level script").Required()
        .Handler("Btn_GetKey", &Panel2_TableOpen::Btn_GetKey);
    // A close-up built on PopBase, not PanelBase. Its m_CoffeeImage is a single picture; the
    // copies in other views belong to the mission's m_CoffeeImages.
    registry.Class<Pop2_Coffee>("Pop2_Coffee", "PopBase")
        .Field("m_CoffeeImage", &Pop2_Coffee::m_CoffeeImage, "the coffee (Btn_GetCoffee)").Required()
        .Field("m_CoffeeSprite", &Pop2_Coffee::m_CoffeeSprite, "inventory icon of the coffee").Required()
        .Field("m_Mission", &Pop2_Coffee::m_Mission, "the level script").Required()
        .Handler("Btn_GetCoffee", &Pop2_Coffee::Btn_GetCoffee);
    // The mended corner exists twice: m_PaintPartImage in this close-up and m_PaintImage on the
    // mission for the room.
    registry.Class<Pop2_Paint>("Pop2_Paint", "PopBase")
        .Field("m_PaintPartImage", &Pop2_Paint::m_PaintPartImage, "the painted-in corner; transparent").Required()
        .Field("m_Mission", &Pop2_Paint::m_Mission, "the level script").Required()
        .Handler("Btn_PaintClick", &Pop2_Paint::Btn_PaintClick);
    // Adds one link to its base and registers no handler of its own.
    registry.Class<Pop2_TableLock>("Pop2_TableLock", "SPMBase")
        .Field("m_PanelTable", &Pop2_TableLock::m_PanelTable, "the side table whose drawer the lock shuts").Required();
}

}  // namespace game
