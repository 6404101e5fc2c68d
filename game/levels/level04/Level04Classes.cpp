// Prefab names, fields and handlers of level 4.
#include "engine/assets/ClassRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameRegistry.h"
#include "game/framework/LevelItems.h"
#include "game/levels/level04/Level04Items.h"
#include "game/levels/level04/Mission4.h"
#include "game/levels/level04/Panel4_Door.h"
#include "game/levels/level04/Panel4_GunBox.h"
#include "game/levels/level04/Panel4_Paint.h"
#include "game/levels/level04/Pop4_Guitar.h"
#include "game/levels/level04/Pop4_GuitarString.h"
#include "game/levels/level04/Pop4_GunBoxLock.h"
#include "game/levels/level04/Pop4_PaintLock.h"

namespace game {

// Ties the text names used in prefab data to the C++ members and methods of this level. Each Class
// call gives a type's name and its base's name, then chains the fields and the button handlers.
// The quoted names are the keys to the data: a member can be renamed freely in C++, but changing
// its quoted name parts it from prefabs that use the old one.
void RegisterLevel04Classes(tr::ClassRegistry& registry) {
    // Declares all six names in kItems. A new item constant has to be added to that list as well,
    // or it is not declared here.
    LevelItems::Declare("Mission4", level04::kItems);
    // Order matters in both lists. The position in m_RotateTrans is the index a lamp's button
    // passes, so index 2 swings the third lamp, and the position in m_ChaineTrans is the delay in
    // seconds before a chain starts to sway. The images are changed from the close-ups: the door
    // panel shows the open door, the guitar popup the cracked guitar.
    registry.Class<Mission4>("Mission4", "MissionBase")
        .Field("m_GunBoxOpenImage", &Mission4::m_GunBoxOpenImage,
               "the open gun box as the room shows it; starts transparent").Required()
        .Field("m_GunImage", &Mission4::m_GunImage,
               "the gun in the room's open box; starts transparent, shows when the box opens").Required()
        .Field("m_DoorOpenImage", &Mission4::m_DoorOpenImage,
               "the open door as the room shows it; starts transparent").Required()
        .Field("m_PaintBrokenImage", &Mission4::m_PaintBrokenImage,
               "the torn painting as the room shows it; starts transparent").Required()
        .Field("m_GuitarBrokenImage", &Mission4::m_GuitarBrokenImage,
               "the cracked guitar as the room shows it; starts transparent").Required()
        .Field("m_RotateTrans", &Mission4::m_RotateTrans,
               "the hanging lamps; each is a button calling Btn_RotateClick with its index").Required()
        .Field("m_ChaineTrans", &Mission4::m_ChaineTrans, "the chains that sway by themselves").Required()
        .Handler("Btn_RotateClick", &Mission4::Btn_RotateClick);
    // m_GunImage and m_DoorOpenImage share their names with fields of Mission4 but are the
    // close-up's own pictures. Btn_LockClick serves both steps: the first accepted touch sets the
    // gun in place, later ones fire it.
    registry.Class<Panel4_Door>("Panel4_Door", "PanelBase")
        .Field("m_LockImage", &Panel4_Door::m_LockImage,
               "the damage on the lock; starts transparent, a third more with every shot").Required()
        .Field("m_DoorOpenImage", &Panel4_Door::m_DoorOpenImage,
               "the open door; starts transparent, its button leaves the level").Required()
        .Field("m_GunImage", &Panel4_Door::m_GunImage,
               "the gun aimed at the lock; starts transparent, recoils at each shot").Required()
        .Field("m_GunTrigger", &Panel4_Door::m_GunTrigger,
               "touch area of the lock, calling Btn_LockClick").Required()
        .Field("m_Mission", &Panel4_Door::m_Mission, "the level script").Required()
        .Handler("Btn_LockClick", &Panel4_Door::Btn_LockClick)
        .Handler("Btn_OpenDoor", &Panel4_Door::Btn_OpenDoor);
    // m_GunSpriteBig goes into the item Btn_GetGun hands to the bag; the bullet and the cotton are
    // given without a big picture.
    registry.Class<Panel4_GunBox>("Panel4_GunBox", "PanelBase")
        .Field("m_BoxOpenImage", &Panel4_GunBox::m_BoxOpenImage, "the open box; starts transparent").Required()
        .Field("m_GunImage", &Panel4_GunBox::m_GunImage,
               "the gun in the box, taken with Btn_GetGun; starts transparent and unclickable").Required()
        .Field("m_BoxTrigger", &Panel4_GunBox::m_BoxTrigger, "touch area of the box's lock, opening its wheels").Required()
        .Field("m_LockTexts", &Panel4_GunBox::m_LockTexts,
               "the lock's symbols on the lid, one per wheel, in wheel order").Required()
        .Field("m_GunSprite", &Panel4_GunBox::m_GunSprite, "inventory icon of the gun").Required()
        .Field("m_GunSpriteBig", &Panel4_GunBox::m_GunSpriteBig, "big picture of the gun, where the others are combined on").Required()
        .Field("m_Mission", &Panel4_GunBox::m_Mission, "the level script").Required()
        .Handler("Btn_GetGun", &Panel4_GunBox::Btn_GetGun);
    // The same pattern as the gun box, with one sprite only, as the bullet has no big picture.
    registry.Class<Panel4_Paint>("Panel4_Paint", "PanelBase")
        .Field("m_LockTrigger", &Panel4_Paint::m_LockTrigger, "touch area of the frame's lock, opening its wheels").Required()
        .Field("m_BrokenImage", &Panel4_Paint::m_BrokenImage, "the torn painting; starts transparent").Required()
        .Field("m_BulletImage", &Panel4_Paint::m_BulletImage,
               "the bullet behind the canvas, taken with Btn_GetBullet; starts transparent and unclickable").Required()
        .Field("m_LockTexts", &Panel4_Paint::m_LockTexts,
               "the lock's letters on the frame's plate, one per wheel, in wheel order").Required()
        .Field("m_BulletSprite", &Panel4_Paint::m_BulletSprite, "inventory icon of the bullet").Required()
        .Field("m_Mission", &Panel4_Paint::m_Mission, "the level script").Required()
        .Handler("Btn_GetBullet", &Panel4_Paint::Btn_GetBullet);
    // The popup's Break has no handler here: it is called in code by Pop4_GuitarString once the
    // tune is right.
    registry.Class<Pop4_Guitar>("Pop4_Guitar", "PopBase")
        .Field("m_BrokenImage", &Pop4_Guitar::m_BrokenImage, "the cracked guitar; starts transparent").Required()
        .Field("m_CottonImage", &Pop4_Guitar::m_CottonImage,
               "the cotton inside, taken with Btn_GetCotton; starts transparent and unclickable").Required()
        .Field("m_StringsTrigger", &Pop4_Guitar::m_StringsTrigger,
               "touch area of the strings, opening their close-up; stops once the guitar is broken").Required()
        .Field("m_CottonSprite", &Pop4_Guitar::m_CottonSprite, "inventory icon of the cotton").Required()
        .Field("m_Mission", &Pop4_Guitar::m_Mission, "the level script").Required()
        .Handler("Btn_GetCotton", &Pop4_Guitar::Btn_GetCotton);
    // The trigger and string lists run in parallel and must be equally long, at most ten entries,
    // since a tune names each string by one digit. With three strings "0210" is a valid tune,
    // while "0110" repeats a string and "03" names one that is not there. m_StringSounds is the
    // one field here not marked Required: it may stay empty, but once filled it needs one sound
    // per string.
    registry.Class<Pop4_GuitarString>("Pop4_GuitarString", "PopBase")
        .Field("m_GuitarStringTriggers", &Pop4_GuitarString::m_GuitarStringTriggers,
               "touch area of each string, calling Btn_PlayGuitar with its index").Required()
        .Field("m_GuitarStringTrans", &Pop4_GuitarString::m_GuitarStringTrans,
               "each string's picture, resting narrower than it shivers").Required()
        .Field("m_PopGuitar", &Pop4_GuitarString::m_PopGuitar, "the guitar close-up that breaks").Required()
        .Field("m_CorrectKey", &Pop4_GuitarString::m_CorrectKey,
               "the tune: string indices in order, one digit each, never one string twice running").Required()
        .Field("m_StringSounds", &Pop4_GuitarString::m_StringSounds, "the effect each string plays, by index")
        .Handler("Btn_PlayGuitar", &Pop4_GuitarString::Btn_PlayGuitar);
    // The link runs one way: the lock is given its panel here, while the panel's own fields name
    // no lock.
    registry.Class<Pop4_GunBoxLock>("Pop4_GunBoxLock", "SPMBase")
        .Field("m_PanelGunBox", &Pop4_GunBoxLock::m_PanelGunBox, "the gun box panel that mirrors the wheels").Required();
    registry.Class<Pop4_PaintLock>("Pop4_PaintLock", "SPMBase")
        .Field("m_PanelPaint", &Pop4_PaintLock::m_PanelPaint, "the painting's panel that mirrors the wheels").Required();
}

}  // namespace game
