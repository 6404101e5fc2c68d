// Prefab names, fields and handlers of level 7.
#include "engine/assets/ClassRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/GameRegistry.h"
#include "game/framework/LevelItems.h"
#include "game/levels/level07/BagPop7_Doll.h"
#include "game/levels/level07/DoorRocker7.h"
#include "game/levels/level07/Level07Items.h"
#include "game/levels/level07/Mission7.h"
#include "game/levels/level07/Panel7_Bed.h"
#include "game/levels/level07/Panel7_Cupboard.h"
#include "game/levels/level07/Panel7_Table.h"
#include "game/levels/level07/Pop7_Book.h"
#include "game/levels/level07/Pop7_CardTable.h"

namespace game {

// Ties the names used in prefab data to C++ members, so the quoted strings are part of the data
// format. A member can be renamed without touching the data as long as its string stays, while a
// changed string cuts the prefabs off from the member. State that only changes during play, such
// as m_delete and m_get of the doll, has no entry.
void RegisterLevel07Classes(tr::ClassRegistry& registry) {
    // Declares the seven item names under the mission's class name. An item added to
    // Level07Items.h has to join kItems too, or this declaration does not cover it.
    LevelItems::Declare("Mission7", level07::kItems);
    // These are the room's pictures, changed by the views: Panel7_Bed hides the doll and the
    // knife, Btn_OpenCupboard shows the open cupboard and DoorRocker7::Success the open door. The
    // last two start transparent because the views reveal them later.
    registry.Class<Mission7>("Mission7", "MissionBase")
        .Field("m_DollImage", &Mission7::m_DollImage, "the doll on the bed as seen in the room").Required()
        .Field("m_KnifeImage", &Mission7::m_KnifeImage, "the knife on the bed as seen in the room").Required()
        .Field("m_CupboardOpenImage", &Mission7::m_CupboardOpenImage,
               "the open cupboard as seen in the room; starts transparent").Required()
        .Field("m_CandleImage", &Mission7::m_CandleImage, "the candle under the glass top as seen in the room").Required()
        .Field("m_DoorOpenImage", &Mission7::m_DoorOpenImage, "the open door as seen in the room; starts transparent").Required();
    // m_DollImage and m_KnifeImage bear the same names as in Mission7 but are the pictures of the
    // close view. Both must be clickable from the start, since the handlers treat a picture that
    // takes no touch as already taken.
    registry.Class<Panel7_Bed>("Panel7_Bed", "PanelBase")
        .Field("m_DollImage", &Panel7_Bed::m_DollImage, "the doll on the bed, taken with Btn_GetDoll").Required()
        .Field("m_KnifeImage", &Panel7_Bed::m_KnifeImage, "the knife on the bed, taken with Btn_GetKnife").Required()
        .Field("m_DollSprite", &Panel7_Bed::m_DollSprite, "inventory icon of the doll").Required()
        .Field("m_KnifeSprite", &Panel7_Bed::m_KnifeSprite, "inventory icon of the knife").Required()
        .Field("m_Mission", &Panel7_Bed::m_Mission, "the level script").Required()
        .Handler("Btn_GetDoll", &Panel7_Bed::Btn_GetDoll)
        .Handler("Btn_GetKnife", &Panel7_Bed::Btn_GetKnife);
    // The neck trigger and the hand have to start clickable, or StartCut refuses the cut. The card
    // and the key may start either way, because Start switches their touch off until the matching
    // cut is done. The knife's position in the data does not affect a cut, since Slice first moves
    // it to where that cut begins.
    registry.Class<BagPop7_Doll>("BagPop7_Doll", "BagPopBase")
        .Field("m_HeadTrigger", &BagPop7_Doll::m_HeadTrigger, "touch area of the doll's neck, bound to Btn_CutHead").Required()
        .Field("m_HeadImage", &BagPop7_Doll::m_HeadImage, "the doll's head; fades out when cut off").Required()
        .Field("m_CardImage", &BagPop7_Doll::m_CardImage,
               "the card stuffed in the head, taken with Btn_GetCard once the head is off").Required()
        .Field("m_HandImage", &BagPop7_Doll::m_HandImage,
               "the opened hand: transparent and clickable at first (the fist's touch area, Btn_CutHand)").Required()
        .Field("m_KeyImage", &BagPop7_Doll::m_KeyImage, "the key in the hand, taken with Btn_GetKey; starts transparent").Required()
        .Field("m_KnifeImage", &BagPop7_Doll::m_KnifeImage, "the knife that cuts; starts transparent").Required()
        .Field("m_CardSprite", &BagPop7_Doll::m_CardSprite, "inventory icon of Card1").Required()
        .Field("m_KeySprite", &BagPop7_Doll::m_KeySprite, "inventory icon of the key").Required()
        .Field("m_Mission", &BagPop7_Doll::m_Mission, "the level script").Required()
        .Handler("Btn_CutHead", &BagPop7_Doll::Btn_CutHead)
        .Handler("Btn_CutHand", &BagPop7_Doll::Btn_CutHand)
        .Handler("Btn_GetCard", &BagPop7_Doll::Btn_GetCard)
        .Handler("Btn_GetKey", &BagPop7_Doll::Btn_GetKey);
    // The starting kinds hold three 0s, three 1s and four 2s. Swapping does not change those
    // counts, so the wanted order must contain the same number of each. DataFault checks the ship
    // pictures against m_myKey, so a picture changed in the prefab needs its kind changed in the
    // class as well. Btn_ExchangeShip takes the place as its argument, so each ship's binding must
    // pass its own.
    registry.Class<Panel7_Cupboard>("Panel7_Cupboard", "PanelBase")
        .Field("m_ShipImages", &Panel7_Cupboard::m_ShipImages,
               "the ten ship pictures in place order (Btn_ExchangeShip with the place); kinds 2 1 0 1 0 2 2 0 2 1").Required()
        .Field("m_CloseImage", &Panel7_Cupboard::m_CloseImage, "the closed doors, whose lock takes the key").Required()
        .Field("m_KeyImage", &Panel7_Cupboard::m_KeyImage, "the key in the doors' lock; starts transparent").Required()
        .Field("m_ObstacleImage", &Panel7_Cupboard::m_ObstacleImage, "the board over the card until the ships are sorted").Required()
        .Field("m_CardImage", &Panel7_Cupboard::m_CardImage, "the card behind the board, taken with Btn_GetCard").Required()
        .Field("m_CardSprite", &Panel7_Cupboard::m_CardSprite, "inventory icon of Card2").Required()
        .Field("m_Mission", &Panel7_Cupboard::m_Mission, "the level script").Required()
        .Handler("Btn_OpenCupboard", &Panel7_Cupboard::Btn_OpenCupboard)
        .Handler("Btn_ExchangeShip", &Panel7_Cupboard::Btn_ExchangeShip)
        .Handler("Btn_GetCard", &Panel7_Cupboard::Btn_GetCard);
    // The six card pictures mirror the close-up, so their order has to match the places in
    // Pop7_CardTable. The slide target given for m_TableTrans is only part of its description;
    // editing it there moves nothing.
    registry.Class<Panel7_Table>("Panel7_Table", "PanelBase")
        .Field("m_CardImages", &Panel7_Table::m_CardImages,
               "the six cards on the card table, mirroring its close-up; start transparent").Required()
        .Field("m_FireImage", &Panel7_Table::m_FireImage, "the burnt cards' mark on the card table; starts transparent").Required()
        .Field("m_BookTrigger", &Panel7_Table::m_BookTrigger, "touch area of the book; opens the book once the table is open").Required()
        .Field("m_OpenTableTrigger", &Panel7_Table::m_OpenTableTrigger, "touch area of the table's lock (Btn_OpenTable)").Required()
        .Field("m_KeyImage", &Panel7_Table::m_KeyImage, "the key in the table's lock; starts transparent").Required()
        .Field("m_CardImage", &Panel7_Table::m_CardImage, "the card under the glass, taken with Btn_GetCard once open").Required()
        .Field("m_CandleImage", &Panel7_Table::m_CandleImage, "the candle under the glass, taken with Btn_GetCandle once open").Required()
        .Field("m_CandleSprite", &Panel7_Table::m_CandleSprite, "inventory icon of the candle").Required()
        .Field("m_CardSprite", &Panel7_Table::m_CardSprite, "inventory icon of Card3").Required()
        .Field("m_TableTrans", &Panel7_Table::m_TableTrans, "the glass top that slides aside to (-218, -188)").Required()
        .Field("m_Mission", &Panel7_Table::m_Mission, "the level script").Required()
        .Handler("Btn_OpenTable", &Panel7_Table::Btn_OpenTable)
        .Handler("Btn_GetCard", &Panel7_Table::Btn_GetCard)
        .Handler("Btn_GetCandle", &Panel7_Table::Btn_GetCandle);
    // One handler serves both buttons, and the bound argument, -1 or 1, gives the direction.
    // m_BookButtons lists the previous button first and the next one second.
    registry.Class<Pop7_Book>("Pop7_Book", "PopBase")
        .Field("m_BookImages", &Pop7_Book::m_BookImages, "the pages in order; page 0 shows first").Required()
        .Field("m_BookButtons", &Pop7_Book::m_BookButtons,
               "the previous (Btn_Page -1) and next (Btn_Page 1) buttons").Required()
        .Handler("Btn_Page", &Pop7_Book::Btn_Page);
    // The cards are 1 2 4 5 6 7, with no 3. Exchanging places keeps the same six values, so m_key
    // must be a rearrangement of those digits: 765421 could be reached, 123456 could not.
    registry.Class<Pop7_CardTable>("Pop7_CardTable", "PopBase")
        .Field("m_CardImages", &Pop7_CardTable::m_CardImages,
               "the six card places (Btn_ExchangeCard with the place), showing the cards 1 2 4 5 6 7; start transparent").Required()
        .Field("m_FireImage", &Pop7_CardTable::m_FireImage,
               "the flames over the cards (Btn_FireCard); transparent, takes touches once the order is right").Required()
        .Field("m_RouteImage", &Pop7_CardTable::m_RouteImage, "the route scorched into the baize; starts transparent").Required()
        .Field("m_key", &Pop7_CardTable::m_key, "the wanted order: the six card values as digits, place by place").Required()
        .Field("m_Mission", &Pop7_CardTable::m_Mission, "the level script").Required()
        .Field("m_PanelTable", &Pop7_CardTable::m_PanelTable, "the table view whose cards mirror this close-up").Required()
        .Handler("Btn_SetCard", &Pop7_CardTable::Btn_SetCard)
        .Handler("Btn_ExchangeCard", &Pop7_CardTable::Btn_ExchangeCard)
        .Handler("Btn_FireCard", &Pop7_CardTable::Btn_FireCard);
    // Btn_OpenLock has to stay reachable after the cover is lifted, because the same handler opens
    // the close-up on later touches. Btn_OpenDoor belongs to the open door picture, which Success
    // makes visible. Success itself has no Handler entry, as it overrides a RockerBase method and
    // is not a touch handler.
    registry.Class<DoorRocker7>("DoorRocker7", "RockerBase")
        .Field("m_DoorOpenImage", &DoorRocker7::m_DoorOpenImage,
               "the open door in the door view (Btn_OpenDoor); starts transparent").Required()
        .Field("m_DoorLockCoverImage", &DoorRocker7::m_DoorLockCoverImage, "the cover over the lock (Btn_OpenLock)").Required()
        .Field("m_DoorLockOpenImage", &DoorRocker7::m_DoorLockOpenImage, "the uncovered lock; starts transparent").Required()
        .Field("m_Mission", &DoorRocker7::m_Mission, "the level script").Required()
        .Field("m_PopDoorLock", &DoorRocker7::m_PopDoorLock, "the close-up that holds the joystick").Required()
        .Handler("Btn_OpenLock", &DoorRocker7::Btn_OpenLock)
        .Handler("Btn_OpenDoor", &DoorRocker7::Btn_OpenDoor);
}

}  // namespace game
