// Prefab names, fields and handlers of level 5.
#include "engine/assets/ClassRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/GameRegistry.h"
#include "game/framework/LevelItems.h"
#include "game/levels/level05/BagPop5_Compass.h"
#include "game/levels/level05/Level05Items.h"
#include "game/levels/level05/Mission5.h"
#include "game/levels/level05/Panel5_LeftRight.h"
#include "game/levels/level05/Panel5_Window.h"
#include "game/levels/level05/Pop5_Artillery.h"
#include "game/levels/level05/Pop5_CupBoardLock.h"

namespace game {

// Ties the level's classes, fields and handlers to the strings they are known by. Each class also
// names its parent by string, and each field pairs its name with a member pointer and a
// description. Renaming a C++ member breaks the build here, but a changed string still compiles,
// so whatever refers to the old string has to change with it.
void RegisterLevel05Classes(tr::ClassRegistry& registry) {
    // The item list is declared under the same string the level script is registered with just
    // below. An item added to the level belongs in kItems, or this call won't declare it.
    LevelItems::Declare("Mission5", level05::kItems);
    // Pop5_Artillery drives two of these fields: the shot that completes the order fades in
    // m_DoorOpenImage and stops the touch areas in m_ArtilleryTriggers. Mission5 itself only reads
    // the touch areas, in DataFault.
    registry.Class<Mission5>("Mission5", "MissionBase")
        .Field("m_FireImage", &Mission5::m_FireImage, "the torch in the brazier, taken with Btn_GetFire").Required()
        .Field("m_FireLightImage", &Mission5::m_FireLightImage, "the brazier's glow; fades out with the torch").Required()
        .Field("m_DoorOpenImage", &Mission5::m_DoorOpenImage,
               "the open door; starts transparent, fades in clickable when the signal is fired").Required()
        .Field("m_ArtilleryTriggers", &Mission5::m_ArtilleryTriggers,
               "the four cannons' touch areas, each opening the cannon close-up with its number").Required()
        .Field("m_FireSprite", &Mission5::m_FireSprite, "inventory icon of the torch").Required()
        .Handler("Btn_GetFire", &Mission5::Btn_GetFire)
        .Handler("Btn_OpenDoor", &Mission5::Btn_OpenDoor);
    // The bag is reached through m_Mission, so the handler needs that reference as well as the
    // view it opens.
    registry.Class<Panel5_LeftRight>("Panel5_LeftRight", "PanelBase")
        .Field("m_Mission", &Panel5_LeftRight::m_Mission, "the level script").Required()
        .Field("m_Panel", &Panel5_LeftRight::m_Panel, "the distant view the telescope shows").Required()
        .Handler("Btn_Click", &Panel5_LeftRight::Btn_Click);
    // The starting states matter to the handlers. Btn_GetCompass and Btn_GetTelescope refuse an
    // image that isn't clickable, so starting both untouchable keeps them from being taken before
    // Trade turns them on. The gun needs no such state, since no handler here picks it up;
    // Btn_CaskClick shows it and Trade hides it.
    registry.Class<Panel5_Window>("Panel5_Window", "PanelBase")
        .Field("m_GunImage", &Panel5_Window::m_GunImage, "the gun lying in the cask; starts transparent").Required()
        .Field("m_NeedleImage", &Panel5_Window::m_NeedleImage, "the needle in the window frame, taken with Btn_GetNeedle")
        .Required()
        .Field("m_CompassImage", &Panel5_Window::m_CompassImage,
               "the compass that comes down in the cask; starts transparent and untouchable").Required()
        .Field("m_TelescopeImage", &Panel5_Window::m_TelescopeImage,
               "the telescope that comes down in the cask; starts transparent and untouchable").Required()
        .Field("m_RopeImage", &Panel5_Window::m_RopeImage, "the hauling rope, pulled with Btn_RopeClick").Required()
        .Field("m_CaskImage", &Panel5_Window::m_CaskImage,
               "the cask on the rope, touched with Btn_CaskClick; the gun, compass and telescope ride in it").Required()
        .Field("m_CompassSprite", &Panel5_Window::m_CompassSprite, "inventory icon of the compass").Required()
        .Field("m_TelescopeSprite", &Panel5_Window::m_TelescopeSprite, "inventory icon of the telescope").Required()
        .Field("m_NeedleSprite", &Panel5_Window::m_NeedleSprite, "inventory icon of the needle").Required()
        .Field("m_Mission", &Panel5_Window::m_Mission, "the level script").Required()
        .Handler("Btn_CaskClick", &Panel5_Window::Btn_CaskClick)
        .Handler("Btn_RopeClick", &Panel5_Window::Btn_RopeClick)
        .Handler("Btn_GetNeedle", &Panel5_Window::Btn_GetNeedle)
        .Handler("Btn_GetCompass", &Panel5_Window::Btn_GetCompass)
        .Handler("Btn_GetTelescope", &Panel5_Window::Btn_GetTelescope);
    // Open is overloaded, so the cast picks the version that takes a cannon number.
    // Mission5::DataFault looks for bindings by the name "Open", so the two strings must stay the
    // same. The lists are indexed in different ways: side views by cannon % 2, fires and smokes by
    // cannon - 1. Cannon 3 therefore uses side view 1 but fire and smoke 2.
    registry.Class<Pop5_Artillery>("Pop5_Artillery", "PopBase")
        .Field("m_FireImage", &Pop5_Artillery::m_FireImage,
               "the torch's flame at the touch hole, touched with Btn_FireClick; starts transparent").Required()
        .Field("m_Misison", &Pop5_Artillery::m_Misison, "the level script").Required()
        .Field("m_ShipPanels", &Pop5_Artillery::m_ShipPanels,
               "the view out of each side's gun ports: element 0 for cannons 2 and 4, element 1 for 1 and 3").Required()
        .Field("m_ArtillerySmokes", &Pop5_Artillery::m_ArtillerySmokes,
               "each cannon's smoke in its side view, cannon 1 first; start inactive").Required()
        .Field("m_ArtilleryFires", &Pop5_Artillery::m_ArtilleryFires,
               "each cannon's muzzle fire in its side view, cannon 1 first; start inactive").Required()
        .Field("m_CorrectKey", &Pop5_Artillery::m_CorrectKey, "the firing order: five cannon numbers, 1 to 4").Required()
        .Handler("Open", static_cast<void (Pop5_Artillery::*)(int)>(&Pop5_Artillery::Open))
        .Handler("Btn_FireClick", &Pop5_Artillery::Btn_FireClick);
    // Pins are numbered from 0, unlike the cannons above, which are numbered from 1, so the index
    // in a pin's button must not be shifted by one.
    registry.Class<Pop5_CupBoardLock>("Pop5_CupBoardLock", "PopBase")
        .Field("m_CoverImage", &Pop5_CupBoardLock::m_CoverImage, "the brass cover over the pins, lifted with Btn_CoverClick")
        .Required()
        .Field("m_OpenImage", &Pop5_CupBoardLock::m_OpenImage, "the open cupboard; starts transparent").Required()
        .Field("m_GunImage", &Pop5_CupBoardLock::m_GunImage,
               "the gun in the cupboard, a pickup; starts transparent and untouchable").Required()
        .Field("m_RoomOpenImage", &Pop5_CupBoardLock::m_RoomOpenImage,
               "the room's cupboard standing open; starts transparent").Required()
        .Field("m_LockTrigger", &Pop5_CupBoardLock::m_LockTrigger,
               "the lock plate behind the pins; stops catching touches once open").Required()
        .Field("m_LockTrans", &Pop5_CupBoardLock::m_LockTrans,
               "the four pins, left to right, each a button calling Btn_ItemClick with its index 0 to 3").Required()
        .Field("m_Pos", &Pop5_CupBoardLock::m_Pos, "the anchored Y of each notch, from the starting one up").Required()
        .Field("m_CorrectKey", &Pop5_CupBoardLock::m_CorrectKey, "the notches that open the lock, one digit per pin")
        .Required()
        .Field("m_Mission", &Pop5_CupBoardLock::m_Mission, "the level script").Required()
        .Handler("Btn_CoverClick", &Pop5_CupBoardLock::Btn_CoverClick)
        .Handler("Btn_ItemClick", &Pop5_CupBoardLock::Btn_ItemClick);
    // No handler is needed, because the needle is set moving from Start and not by a touch.
    registry.Class<BagPop5_Compass>("BagPop5_Compass", "BagPopBase")
        .Field("m_PointerTrans", &BagPop5_Compass::m_PointerTrans, "the compass needle that trembles").Required();
}

}  // namespace game
