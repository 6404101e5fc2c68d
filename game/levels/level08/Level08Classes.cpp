// Prefab names, fields and handlers of level 8.
#include "engine/assets/ClassRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameRegistry.h"
#include "game/framework/LevelItems.h"
#include "game/framework/PopBase.h"
#include "game/levels/level08/Level08Items.h"
#include "game/levels/level08/Mission8.h"
#include "game/levels/level08/Panel8_Door.h"
#include "game/levels/level08/Panel8_RoundTable.h"
#include "game/levels/level08/Panel8_SquareTable.h"
#include "game/levels/level08/Pop8_BoxLock.h"
#include "game/levels/level08/Pop8_DrawLock.h"
#include "game/levels/level08/Pop8_Puzzle.h"
#include "game/levels/level08/Pop8_Tips.h"
#include "game/levels/level08/RouletteBox8.h"

namespace game {

// Ties the names used in level data to C++ members, one class at a time, each with the base class
// it extends. The quoted names are what the data refers to, so renaming a member is harmless to
// the data while changing a string is not. Fields marked Required are those the level is expected
// to fill in; m_PieceImage of Pop8_Puzzle is the one left optional.
void RegisterLevel08Classes(tr::ClassRegistry& registry) {
    // Declares the three names from Level08Items.h under the mission's class name, so that string
    // has to stay the same as the one registered next.
    LevelItems::Declare("Mission8", level08::kItems);
    // These pictures belong to the room view. The close-ups reach them through their m_Mission
    // reference, as when Pop8_BoxLock shows m_GlobeBoxOpenImage or Pop8_Puzzle clears the tint of
    // m_PuzzleImage. Flicker goes through m_LightImages and skips unset entries.
    registry.Class<Mission8>("Mission8", "MissionBase")
        .Field("m_BoxOpenImage", &Mission8::m_BoxOpenImage,
               "the open box on the round table as seen in the room; starts transparent").Required()
        .Field("m_PuzzleImage", &Mission8::m_PuzzleImage,
               "the chart puzzle as seen in the room; tinted until its piece is laid").Required()
        .Field("m_GlobeBoxOpenImage", &Mission8::m_GlobeBoxOpenImage,
               "the globe's open box as seen in the room; starts transparent").Required()
        .Field("m_LightImages", &Mission8::m_LightImages,
               "the lamps' glow, which flares up now and then; starts transparent").Required();
    // The two handlers belong to two images used in turn: the lock takes the key, and the door
    // takes the touch that leaves the room. The door must therefore take no touch at the start,
    // because Btn_DoorClick does not look at the lock.
    registry.Class<Panel8_Door>("Panel8_Door", "PanelBase")
        .Field("m_LockImage", &Panel8_Door::m_LockImage, "the lock; touching it with the key calls Btn_OpenDoor").Required()
        .Field("m_DoorImage", &Panel8_Door::m_DoorImage,
               "the closed door, over the open doorway; takes touches (Btn_DoorClick) once the lock is gone").Required()
        .Field("m_KeyImage", &Panel8_Door::m_KeyImage, "the key turning in the lock; starts transparent").Required()
        .Field("m_Mission", &Panel8_Door::m_Mission, "the level script").Required()
        .Handler("Btn_OpenDoor", &Panel8_Door::Btn_OpenDoor)
        .Handler("Btn_DoorClick", &Panel8_Door::Btn_DoorClick);
    // The only handler takes the clue card. The box and chart images are registered here but
    // changed from elsewhere: Pop8_Puzzle shows m_PuzzleImage when the piece is laid. The level
    // script's field is spelled m_Missoin in both the string and the member, and data has to use
    // that spelling.
    registry.Class<Panel8_RoundTable>("Panel8_RoundTable", "PanelBase")
        .Field("m_PuzzleImage", &Panel8_RoundTable::m_PuzzleImage,
               "the chart lying whole on the table once its piece is laid; starts transparent").Required()
        .Field("m_BoxCloseImage", &Panel8_RoundTable::m_BoxCloseImage, "the closed box, drawn over the card inside").Required()
        .Field("m_BoxOpenImage", &Panel8_RoundTable::m_BoxOpenImage, "the open box; starts transparent").Required()
        .Field("m_BoxTipImage", &Panel8_RoundTable::m_BoxTipImage,
               "the clue card in the box, taken with Btn_GetBoxTip; takes no touch until the box is open").Required()
        .Field("m_BoxTrigger", &Panel8_RoundTable::m_BoxTrigger, "touch area of the closed box; opens the dial").Required()
        .Field("m_BoxTipSprite", &Panel8_RoundTable::m_BoxTipSprite, "inventory icon of the clue card").Required()
        .Field("m_BoxTipSpriteBig", &Panel8_RoundTable::m_BoxTipSpriteBig, "the clue card's big picture").Required()
        .Field("m_Missoin", &Panel8_RoundTable::m_Missoin, "the level script").Required()
        .Handler("Btn_GetBoxTip", &Panel8_RoundTable::Btn_GetBoxTip);
    // m_LockTexts lives on this panel but is written by Pop8_DrawLock, which copies each wheel's
    // symbol into it. The resting place quoted for m_TableTrans repeats kDrawerOut in
    // Panel8_SquareTable.cpp, so the two have to be changed together.
    registry.Class<Panel8_SquareTable>("Panel8_SquareTable", "PanelBase")
        .Field("m_DrawTrigger", &Panel8_SquareTable::m_DrawTrigger, "touch area of the closed drawer; opens its lock").Required()
        .Field("m_PuzzleImage", &Panel8_SquareTable::m_PuzzleImage,
               "the chart's piece in the drawer, taken with Btn_GetPuzzle; takes no touch until the drawer is open").Required()
        .Field("m_PuzzleSprite", &Panel8_SquareTable::m_PuzzleSprite, "inventory icon of the piece").Required()
        .Field("m_LockTexts", &Panel8_SquareTable::m_LockTexts,
               "the drawer lock's symbols on the drawer's front, one per wheel, starting on the wheels' symbols").Required()
        .Field("m_TableTrans", &Panel8_SquareTable::m_TableTrans, "the drawer, which slides out to (192, -240)").Required()
        .Field("m_Mission", &Panel8_SquareTable::m_Mission, "the level script").Required()
        .Handler("Btn_GetPuzzle", &Panel8_SquareTable::Btn_GetPuzzle);
    // Only Btn_GetKey is listed as a handler here; Btn_ItemClick overrides a method of SPMBase.
    // The labels in m_Texts need one entry for each wheel, in wheel order, since the same index is
    // used for both.
    registry.Class<Pop8_BoxLock>("Pop8_BoxLock", "SPMBase")
        .Field("m_BoxOpenImage", &Pop8_BoxLock::m_BoxOpenImage, "the globe's open box in the view behind; starts transparent").Required()
        .Field("m_BoxTrigger", &Pop8_BoxLock::m_BoxTrigger, "touch area of the globe's closed box").Required()
        .Field("m_KeyImage", &Pop8_BoxLock::m_KeyImage, "the key in the open box, taken with Btn_GetKey; starts transparent").Required()
        .Field("m_Texts", &Pop8_BoxLock::m_Texts,
               "the lock's symbols on the globe's box, one per wheel, starting on the wheels' symbols").Required()
        .Field("m_KeySprite", &Pop8_BoxLock::m_KeySprite, "inventory icon of the key").Required()
        .Field("m_Mission", &Pop8_BoxLock::m_Mission, "the level script").Required()
        .Handler("Btn_GetKey", &Pop8_BoxLock::Btn_GetKey);
    // A single field is enough because the labels, the drawer and its piece all belong to the
    // square table. Without that reference, DataFault reports the lock as faulty and solving it
    // opens nothing.
    registry.Class<Pop8_DrawLock>("Pop8_DrawLock", "SPMBase")
        .Field("m_PanelTable", &Pop8_DrawLock::m_PanelTable, "the square table, whose drawer the lock opens").Required();
    // The angles quoted for the plates are starting turns of 30 degrees each: 90, 210 and 300 are
    // turns 3, 7 and 10. DataFault compares the laid plates with the turns held in code, so moving
    // a plate in the scene means changing its starting turn too. m_PieceImage is not required, and
    // Btn_SetPuzzle tests it before showing it.
    registry.Class<Pop8_Puzzle>("Pop8_Puzzle", "PopBase")
        .Field("m_PlateImages", &Pop8_Puzzle::m_PlateImages,
               "the three turning plates, laid 90, 210 and 300 degrees clockwise of upright; tinted like the board and take no touch until the piece is laid").Required()
        .Field("m_PuzzleImage", &Pop8_Puzzle::m_PuzzleImage, "the chart board; touching it with the piece lays it; tinted until then").Required()
        .Field("m_PieceImage", &Pop8_Puzzle::m_PieceImage, "the piece as laid into the board; starts transparent")
        .Field("m_PanelRoundTable", &Pop8_Puzzle::m_PanelRoundTable, "the round table, where the chart lies").Required()
        .Field("m_Mission", &Pop8_Puzzle::m_Mission, "the level script").Required()
        .Handler("Btn_SetPuzzle", &Pop8_Puzzle::Btn_SetPuzzle)
        .Handler("Btn_RotatePlate", &Pop8_Puzzle::Btn_RotatePlate);
    // Btn_TipClick is the one entry point, and the notes it works on come from m_TipTrans.
    registry.Class<Pop8_Tips>("Pop8_Tips", "PopBase")
        .Field("m_TipTrans", &Pop8_Tips::m_TipTrans, "the notes lying on each other; the one touched comes on top").Required()
        .Handler("Btn_TipClick", &Pop8_Tips::Btn_TipClick);
    // The dial is registered apart from the box it opens, so it needs two references: one to the
    // close-up around it and one to the round table.
    registry.Class<RouletteBox8>("RouletteBox8", "RouletteBase")
        .Field("m_PopBase", &RouletteBox8::m_PopBase, "the close-up that holds the dial; closes on the right number").Required()
        .Field("m_PanelRoundTable", &RouletteBox8::m_PanelRoundTable, "the round table, whose box the dial opens").Required();
}

}  // namespace game
