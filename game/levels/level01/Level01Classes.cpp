// Prefab names, fields and handlers of level 1.
#include "engine/assets/ClassRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/GameRegistry.h"
#include "game/framework/LevelItems.h"
#include "game/framework/UIWallEarser.h"
#include "game/levels/level01/Level01Items.h"
#include "game/levels/level01/Mission1.h"
#include "game/levels/level01/Panel1_Railing.h"
#include "game/levels/level01/Pop1_Box.h"
#include "game/levels/level01/Pop1_Line.h"

namespace game {

// Binds the names used for level 1's classes, fields and handlers to C++ members. Each name is a
// string beside a member pointer, so renaming a member makes the compiler ask for the pointer but
// leaves the string as it was. Every field here is marked Required. Phrases such as "starts
// transparent" are description text; no call in this function sets an alpha.
void RegisterLevel01Classes(tr::ClassRegistry& registry) {
    // Files the level's items under the same name that the level script's class is registered with
    // next.
    LevelItems::Declare("Mission1", level01::kItems);
    // Holds the pictures as the room shows them, apart from the close-up pictures that the panel
    // and popups below register for themselves. m_LineOpenImage, for one, is a field both here and
    // in Pop1_Line, bound to a different member each time. m_LightImages and m_WindowCloseImages
    // reach across every view with the window, so a new view of it needs its pictures added to
    // both lists.
    registry.Class<Mission1>("Mission1", "MissionBase")
        .Field("m_KnifeImage", &Mission1::m_KnifeImage, "the knife as drawn in the room").Required()
        .Field("m_BoxOpenImage", &Mission1::m_BoxOpenImage, "the open chest as drawn in the room").Required()
        .Field("m_LineOpenImage", &Mission1::m_LineOpenImage, "the whole window cord as seen in the room").Required()
        .Field("m_LineCloseImage", &Mission1::m_LineCloseImage,
               "the cut cord as seen in the room; starts transparent").Required()
        .Field("m_DoorCloseImage", &Mission1::m_DoorCloseImage,
               "the closed door as seen in the room, drawn over the open one").Required()
        .Field("m_ChainTranes", &Mission1::m_ChainTranes, "the five hanging chains that swing").Required()
        .Field("m_WallEarser", &Mission1::m_WallEarser, "the dirty wall the brush rubs clean").Required()
        .Field("m_LightImages", &Mission1::m_LightImages,
               "the moonbeam in every view that shows the window; fades out when the cord is cut").Required()
        .Field("m_WindowCloseImages", &Mission1::m_WindowCloseImages,
               "the let-down shutter in every view that shows the window; starts transparent").Required()
        .Field("m_BoxWhistleImage", &Mission1::m_BoxWhistleImage,
               "the whistle in the room's open chest; starts transparent").Required();
    // The descriptions give the order of play: the whistle brings the dog into the dark corner,
    // the fish bone is then used on the same touch area, Btn_GetKey takes the key from the collar,
    // and the door opens once the key is in the lock. The fields that start transparent are the
    // later stages of that chain, so one drawn visible from the start would give a stage away.
    registry.Class<Panel1_Railing>("Panel1_Railing", "PanelBase")
        .Field("m_DoorCloseImage", &Panel1_Railing::m_DoorCloseImage,
               "the closed door; opens with the key once the key is in the lock").Required()
        .Field("m_InsertKeyImage", &Panel1_Railing::m_InsertKeyImage,
               "the key in the lock; starts transparent").Required()
        .Field("m_DogDarkImage", &Panel1_Railing::m_DogDarkImage,
               "the dog in the dark corner; starts transparent, appears at the whistle").Required()
        .Field("m_DogKeyImage", &Panel1_Railing::m_DogKeyImage,
               "the key at the dog's collar, taken with Btn_GetKey; starts transparent").Required()
        .Field("m_DogLightImage", &Panel1_Railing::m_DogLightImage,
               "the dog come into the light; starts transparent").Required()
        .Field("m_WhistleEffect", &Panel1_Railing::m_WhistleEffect,
               "the whistle's call drawn in the air; starts transparent").Required()
        .Field("m_WhistTrigger", &Panel1_Railing::m_WhistTrigger,
               "touch area where the whistle and then the fish bone are used").Required()
        .Field("m_SkeletonImage", &Panel1_Railing::m_SkeletonImage,
               "the fish bone held out to the dog; starts transparent").Required()
        .Field("m_KeySprite", &Panel1_Railing::m_KeySprite, "inventory icon of the key").Required()
        .Field("m_Mission", &Panel1_Railing::m_Mission, "the level script").Required()
        .Handler("Btn_Whist", &Panel1_Railing::Btn_Whist)
        .Handler("Btn_GetKey", &Panel1_Railing::Btn_GetKey)
        .Handler("Btn_OpenDoor", &Panel1_Railing::Btn_OpenDoor);
    // Adds the whistle and two more pictures of the open chest to what BoxLockBase brings. The two
    // chest pictures differ in timing: m_BoxOpenImage2 fades in on success, m_BoxOpenImage3 shows
    // at once. The whistle has two pictures here and a third in the room, Mission1's
    // m_BoxWhistleImage, so a change to how it appears concerns all three.
    registry.Class<Pop1_Box>("Pop1_Box", "BoxLockBase")
        .Field("m_BoxOpenImage2", &Pop1_Box::m_BoxOpenImage2,
               "a second picture of the open chest, faded in on success").Required()
        .Field("m_BoxOpenImage3", &Pop1_Box::m_BoxOpenImage3,
               "a third picture of the open chest, shown at once on success").Required()
        .Field("m_WhistleImage1", &Pop1_Box::m_WhistleImage1,
               "the whistle in the open chest, taken with Btn_GetWhistle; starts transparent").Required()
        .Field("m_WhistleImage2", &Pop1_Box::m_WhistleImage2,
               "a second picture of the whistle; starts transparent").Required()
        .Field("m_WhistleSprite", &Pop1_Box::m_WhistleSprite, "inventory icon of the whistle").Required()
        .Field("m_Mission", &Pop1_Box::m_Mission, "the level script").Required()
        .Handler("Btn_GetWhistle", &Pop1_Box::Btn_GetWhistle);
    // Cord, shutter and straw each come as a pair: the first picture shows the state before the
    // cut, the second starts transparent and shows the state after it. Btn_CutLine is the one
    // handler. The fish bone that becomes a pickup here is the one Panel1_Railing needs for the
    // dog, so the cord has to be cut before that step can be played.
    registry.Class<Pop1_Line>("Pop1_Line", "PopBase")
        .Field("m_LineOpenImage", &Pop1_Line::m_LineOpenImage,
               "the cord before it is cut; touching it with the knife calls Btn_CutLine").Required()
        .Field("m_LineCloseImage", &Pop1_Line::m_LineCloseImage, "the cut cord; starts transparent").Required()
        .Field("m_KnifeImage", &Pop1_Line::m_KnifeImage, "the knife that cuts; starts transparent").Required()
        .Field("m_LightImages", &Pop1_Line::m_LightImages,
               "the two moonlight pictures, hidden when the cord is cut").Required()
        .Field("m_WindowOpenImage", &Pop1_Line::m_WindowOpenImage, "the open window shutter").Required()
        .Field("m_WindowCloseImage", &Pop1_Line::m_WindowCloseImage,
               "the fallen shutter; starts transparent").Required()
        .Field("m_SkeletonLightImage", &Pop1_Line::m_SkeletonLightImage, "the straw as seen in the light").Required()
        .Field("m_SkeletonDarkImage", &Pop1_Line::m_SkeletonDarkImage,
               "the fish bone glowing in the dark; starts transparent, a pickup once the cord is cut").Required()
        .Field("m_Mission", &Pop1_Line::m_Mission, "the level script").Required()
        .Handler("Btn_CutLine", &Pop1_Line::Btn_CutLine);
}

}  // namespace game
