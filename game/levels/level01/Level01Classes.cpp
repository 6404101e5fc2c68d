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

void RegisterLevel01Classes(tr::ClassRegistry& registry) {
    LevelItems::Declare("Mission1", level01::kItems);
    registry.Class<Mission1>("Mission1", "MissionBase")
        .Field("m_KnifeImage", &Mission1::m_KnifeImage)
        .Field("m_BoxOpenImage", &Mission1::m_BoxOpenImage)
        .Field("m_LineOpenImage", &Mission1::m_LineOpenImage)
        .Field("m_LineCloseImage", &Mission1::m_LineCloseImage)
        .Field("m_DoorCloseImage", &Mission1::m_DoorCloseImage)
        .Field("m_ChainTranes", &Mission1::m_ChainTranes)
        .Field("m_WallEarser", &Mission1::m_WallEarser)
        .Field("m_LightImages", &Mission1::m_LightImages)
        .Field("m_WindowCloseImages", &Mission1::m_WindowCloseImages)
        .Field("m_BoxWhistleImage", &Mission1::m_BoxWhistleImage);
    registry.Class<Panel1_Railing>("Panel1_Railing", "PanelBase")
        .Field("m_DoorCloseImage", &Panel1_Railing::m_DoorCloseImage)
        .Field("m_InsertKeyImage", &Panel1_Railing::m_InsertKeyImage)
        .Field("m_DogDarkImage", &Panel1_Railing::m_DogDarkImage)
        .Field("m_DogKeyImage", &Panel1_Railing::m_DogKeyImage)
        .Field("m_DogLightImage", &Panel1_Railing::m_DogLightImage)
        .Field("m_WhistleEffect", &Panel1_Railing::m_WhistleEffect)
        .Field("m_WhistTrigger", &Panel1_Railing::m_WhistTrigger)
        .Field("m_SkeletonImage", &Panel1_Railing::m_SkeletonImage)
        .Field("m_KeySprite", &Panel1_Railing::m_KeySprite)
        .Field("m_Mission", &Panel1_Railing::m_Mission)
        .Handler("Btn_Whist", &Panel1_Railing::Btn_Whist)
        .Handler("Btn_GetKey", &Panel1_Railing::Btn_GetKey)
        .Handler("Btn_OpenDoor", &Panel1_Railing::Btn_OpenDoor);
    registry.Class<Pop1_Box>("Pop1_Box", "BoxLockBase")
        .Field("m_BoxOpenImage2", &Pop1_Box::m_BoxOpenImage2)
        .Field("m_BoxOpenImage3", &Pop1_Box::m_BoxOpenImage3)
        .Field("m_WhistleImage1", &Pop1_Box::m_WhistleImage1)
        .Field("m_WhistleImage2", &Pop1_Box::m_WhistleImage2)
        .Field("m_WhistleSprite", &Pop1_Box::m_WhistleSprite)
        .Field("m_Mission", &Pop1_Box::m_Mission)
        .Handler("Btn_GetWhistle", &Pop1_Box::Btn_GetWhistle);
    registry.Class<Pop1_Line>("Pop1_Line", "PopBase")
        .Field("m_LineOpenImage", &Pop1_Line::m_LineOpenImage)
        .Field("m_LineCloseImage", &Pop1_Line::m_LineCloseImage)
        .Field("m_KnifeImage", &Pop1_Line::m_KnifeImage)
        .Field("m_LightImages", &Pop1_Line::m_LightImages)
        .Field("m_WindowOpenImage", &Pop1_Line::m_WindowOpenImage)
        .Field("m_WindowCloseImage", &Pop1_Line::m_WindowCloseImage)
        .Field("m_SkeletonLightImage", &Pop1_Line::m_SkeletonLightImage)
        .Field("m_SkeletonDarkImage", &Pop1_Line::m_SkeletonDarkImage)
        .Field("m_Mission", &Pop1_Line::m_Mission)
        .Handler("Btn_CutLine", &Pop1_Line::Btn_CutLine);
}

}  // namespace game
