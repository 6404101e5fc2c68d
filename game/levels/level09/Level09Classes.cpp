// Prefab names, fields and handlers of level 9.
#include "engine/assets/ClassRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameRegistry.h"
#include "game/framework/LevelItems.h"
#include "game/levels/level09/Level09Items.h"
#include "game/levels/level09/Mission9.h"
#include "game/levels/level09/Panel9_ArtilleryShell3.h"
#include "game/levels/level09/Panel9_Mast.h"
#include "game/levels/level09/Panel9_ShipHead.h"
#include "game/levels/level09/Panel9_ShipUp.h"
#include "game/levels/level09/Panel9_Up.h"
#include "game/levels/level09/Pop9_Bells.h"
#include "game/levels/level09/Pop9_BoxLock.h"
#include "game/levels/level09/Pop9_MusicLock.h"

namespace game {

// Each entry ties a name used by the prefabs to a member pointer. Renaming a C++ member only means
// changing the pointer; changing the string breaks the match with the data. State that is not
// registered, such as Mission9's m_WatchTown or Panel9_ArtilleryShell3's m_CutRope, starts from
// its initialiser in the header.
void RegisterLevel09Classes(tr::ClassRegistry& registry) {
    // The handlers build their items from the same constants that fill kItems, so an item added to
    // the level belongs in that list too, not only in the handler that gives it.
    LevelItems::Declare("Mission9", level09::kItems);
    // These three room images are changed from the panels: Panel9_Mast::OpenBox shows the open
    // box, the second cut in Panel9_ArtilleryShell3 hides the hanging boat, and
    // Panel9_ShipHead::Solved shows the opened hiding place.
    registry.Class<Mission9>("Mission9", "MissionBase")
        .Field("m_BoxOpenImage", &Mission9::m_BoxOpenImage, "the open mast box as seen in the room; starts transparent").Required()
        .Field("m_LittleShipImage", &Mission9::m_LittleShipImage, "the boat hanging on its ropes as seen in the room").Required()
        .Field("m_ShipBrokenImage", &Mission9::m_ShipBrokenImage,
               "the ship's head with its hiding place open, as seen in the room; starts transparent").Required();
    // m_myKey is both the starting layout and the live board, as Btn_SignMove writes each move
    // back into it. The goal, m_key, is not registered and stays "012345678". Signs are indexed by
    // cell and gems by their own number, so m_GemImages[4] is gem 4 wherever it currently sits.
    registry.Class<Panel9_ShipHead>("Panel9_ShipHead", "PanelBase")
        .Field("m_KnifeBgImage", &Panel9_ShipHead::m_KnifeBgImage, "the opened hiding place; starts transparent").Required()
        .Field("m_KnifeImage", &Panel9_ShipHead::m_KnifeImage, "the knife in it, taken with Btn_GetKnife; starts transparent").Required()
        .Field("m_SignImages", &Panel9_ShipHead::m_SignImages,
               "signs 0 to 8 on cells 0 to 8, each calling Btn_SignMove with its cell; sign c shows gem c's symbol").Required()
        .Field("m_GemImages", &Panel9_ShipHead::m_GemImages,
               "gems 0 to 8 (0 is the gap, drawn empty); they take no touch, so the sign under each does").Required()
        .Field("m_KnifeSprite", &Panel9_ShipHead::m_KnifeSprite, "inventory icon of the knife").Required()
        .Field("m_myKey", &Panel9_ShipHead::m_myKey, "the gem on each cell at the start, 0 being the gap").Required()
        .Field("m_Mission", &Panel9_ShipHead::m_Mission, "the level script").Required()
        .Handler("Btn_SignMove", &Panel9_ShipHead::Btn_SignMove)
        .Handler("Btn_GetKnife", &Panel9_ShipHead::Btn_GetKnife);
    // LowerRope and OpenBox are not handlers because they are the results of the bells and the
    // wheels; bound to a touch, they would skip those puzzles. The Y 520 in the rope's description
    // repeats the number in LowerRope, so the two have to change together.
    registry.Class<Panel9_Mast>("Panel9_Mast", "PanelBase")
        .Field("m_BellsTrigger", &Panel9_Mast::m_BellsTrigger, "touch area of the bells; opens their close-up").Required()
        .Field("m_BoxOpenImage", &Panel9_Mast::m_BoxOpenImage, "the open box; starts transparent").Required()
        .Field("m_LockTrigger", &Panel9_Mast::m_LockTrigger, "touch area of the box's lock; opens its wheels").Required()
        .Field("m_TelescopeImage", &Panel9_Mast::m_TelescopeImage,
               "the telescope in the box, taken with Btn_GetTelescope; takes no touch until the box is open").Required()
        .Field("m_ClimbTrigger", &Panel9_Mast::m_ClimbTrigger,
               "touch area of the lowered rope, calling the climb's Btn_Climb with 1; takes no touch until the bells ring right").Required()
        .Field("m_LockTexts", &Panel9_Mast::m_LockTexts,
               "the box lock's symbols on its front, one per wheel, starting on the wheels' symbols").Required()
        .Field("m_TelescopeSprite", &Panel9_Mast::m_TelescopeSprite, "inventory icon of the telescope").Required()
        .Field("m_RopeTrans", &Panel9_Mast::m_RopeTrans, "the rope, tied up until the bells ring right; then it comes down to Y 520").Required()
        .Field("m_Mission", &Panel9_Mast::m_Mission, "the level script").Required()
        .Handler("Btn_GetTelescope", &Panel9_Mast::Btn_GetTelescope);
    // The layout heights 230 and 377 have to match kPillarBottom and kRopeBottom. The first climb
    // starts from the layout while each climb down ends on the constants, so differing values
    // would make the scenery stand elsewhere after the first return.
    registry.Class<Panel9_Up>("Panel9_Up", "PanelBase")
        .Field("m_PillarTrans", &Panel9_Up::m_PillarTrans, "the mast seen while climbing, laid out at Y 230").Required()
        .Field("m_RopeTrans", &Panel9_Up::m_RopeTrans, "the rope seen while climbing, laid out at Y 377").Required()
        .Field("m_PanelShipUp", &Panel9_Up::m_PanelShipUp, "the lookout, opened at the top of the climb").Required()
        .Handler("Btn_Climb", &Panel9_Up::Btn_Climb);
    // The lookout and the climb refer to each other: Panel9_Up opens the lookout on arrival, and
    // the lookout's Close starts the climb down. m_PanelUp therefore has the type Panel9_Up, whose
    // Open takes a direction, while the town only needs PanelBase's plain Open.
    registry.Class<Panel9_ShipUp>("Panel9_ShipUp", "PanelBase")
        .Field("m_Mission", &Panel9_ShipUp::m_Mission, "the level script").Required()
        .Field("m_PanelTown", &Panel9_ShipUp::m_PanelTown, "the town seen through the telescope").Required()
        .Field("m_PanelUp", &Panel9_ShipUp::m_PanelUp, "the climb, which takes the player back down").Required()
        .Handler("Btn_WatchTown", &Panel9_ShipUp::Btn_WatchTown);
    // No handler is needed, since the view does its work in Start: it plays the dialogue and sets
    // m_WatchTown on the mission.
    registry.Class<Panel9_ShipTown>("Panel9_ShipTown", "PanelBase")
        .Field("m_Mission", &Panel9_ShipTown::m_Mission, "the level script").Required();
    // m_RopeImage needs exactly two entries, which DataFault checks. The ropes can be cut in
    // either order, because the panel remembers only that one has been cut, not which. m_PanelDown
    // is needed so that the second cut can also show the boat in the view of the water.
    registry.Class<Panel9_ArtilleryShell3>("Panel9_ArtilleryShell3", "PanelBase")
        .Field("m_RopeImage", &Panel9_ArtilleryShell3::m_RopeImage, "the boat's two ropes, each calling Btn_CutRope with its index").Required()
        .Field("m_ShipInShipImage", &Panel9_ArtilleryShell3::m_ShipInShipImage, "the boat hanging on deck").Required()
        .Field("m_ShipInWaterImage", &Panel9_ArtilleryShell3::m_ShipInWaterImage, "the boat down in the water; starts transparent").Required()
        .Field("m_PanelDown", &Panel9_ArtilleryShell3::m_PanelDown, "the water beside the ship").Required()
        .Field("m_Mission", &Panel9_ArtilleryShell3::m_Mission, "the level script").Required()
        .Handler("Btn_CutRope", &Panel9_ArtilleryShell3::Btn_CutRope);
    // This panel never reveals m_ShipImage itself; Panel9_ArtilleryShell3::Btn_CutRope does so on
    // the second cut. The boat's layout position is the starting point of its endless bobbing, so
    // moving it in the data moves the whole motion.
    registry.Class<Panel9_ShipDown>("Panel9_ShipDown", "PanelBase")
        .Field("m_ShipImage", &Panel9_ShipDown::m_ShipImage,
               "the boat in the water, boarded with Btn_ShipClick; transparent and untouchable until both ropes are cut").Required()
        .Field("m_Mission", &Panel9_ShipDown::m_Mission, "the level script").Required()
        .Handler("Btn_ShipClick", &Panel9_ShipDown::Btn_ShipClick);
    // m_BellSounds is the one field of this level without Required(), so the bells may be left
    // without sounds. With at most ten bells an index runs from 0 to 9 and stays a single digit in
    // the ringing order.
    registry.Class<Pop9_Bells>("Pop9_Bells", "PopBase")
        .Field("m_BellsImages", &Pop9_Bells::m_BellsImages, "the bells, at most ten, each calling Btn_BellsClick with its index").Required()
        .Field("m_key", &Pop9_Bells::m_key, "the ringing order: eight bell indices").Required()
        .Field("m_BellSounds", &Pop9_Bells::m_BellSounds, "each bell's sound, played when it rings")
        .Field("m_PanelMast", &Pop9_Bells::m_PanelMast, "the mast, whose rope the bells bring down").Required()
        .Handler("Btn_BellsClick", &Pop9_Bells::Btn_BellsClick);
    // Only the link to the mast is added to what SPMBase brings. The mast's m_LockTexts mirror
    // these wheels, so adding or removing a wheel means changing that list as well.
    registry.Class<Pop9_BoxLock>("Pop9_BoxLock", "SPMBase")
        .Field("m_PanelMast", &Pop9_BoxLock::m_PanelMast, "the mast, whose box the wheels open").Required();
    // Five touches of 72 degrees make a full turn of 360, which is why a digit of the code runs
    // only from 0 to 4: a dial at 3 has turned 216 degrees, and two touches more bring it back to
    // 0. Triggers and dials are separate lists of four, one taking the touches and the other
    // turning, so both must keep the same order.
    registry.Class<Pop9_MusicLock>("Pop9_MusicLock", "PopBase")
        .Field("m_PasswordTriggers", &Pop9_MusicLock::m_PasswordTriggers, "touch areas of the four dials, each calling Btn_PasswordClick").Required()
        .Field("m_TipImage", &Pop9_MusicLock::m_TipImage, "the clue paper inside, taken with Btn_GetTip; takes no touch until open").Required()
        .Field("m_mTipImage", &Pop9_MusicLock::m_mTipImage, "the paper as seen in the room; starts transparent").Required()
        .Field("m_mOpenImage", &Pop9_MusicLock::m_mOpenImage, "the open music box as seen in the room; starts transparent").Required()
        .Field("m_mLockTrigger", &Pop9_MusicLock::m_mLockTrigger, "touch area in the room that opens the box; answers until the paper is taken").Required()
        .Field("m_CornerTtrans", &Pop9_MusicLock::m_CornerTtrans, "the four corner pieces that slide away on the code").Required()
        .Field("m_PasswordTrans", &Pop9_MusicLock::m_PasswordTrans, "the four dials, each turning 72 degrees a touch").Required()
        .Field("m_TipSprite", &Pop9_MusicLock::m_TipSprite, "inventory icon of the paper").Required()
        .Field("m_TipBigSprite", &Pop9_MusicLock::m_TipBigSprite, "the paper's big picture").Required()
        .Field("m_key", &Pop9_MusicLock::m_key, "the code: each dial's position, four digits of 0 to 4").Required()
        .Field("m_Mission", &Pop9_MusicLock::m_Mission, "the level script").Required()
        .Handler("Btn_PasswordClick", &Pop9_MusicLock::Btn_PasswordClick)
        .Handler("Btn_GetTip", &Pop9_MusicLock::Btn_GetTip);
}

}  // namespace game
