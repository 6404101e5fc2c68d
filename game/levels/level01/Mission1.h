#pragma once
// Level 1, the cellar: five chains swing from the beam, a dirty wall hides the chest's code, the
// cord of the high window can be cut to darken the room, and the dog on the stairs guards the key.
#include <array>
#include <vector>

#include "engine/scene/Object.h"
#include "game/framework/MissionBase.h"

namespace tr {
class Image;
class SceneObject;
}  // namespace tr

namespace game {

class UIWallEarser;

class Mission1 : public MissionBase {
public:
    tr::Ref<tr::Image> m_KnifeImage, m_BoxOpenImage, m_LineOpenImage, m_LineCloseImage, m_DoorCloseImage;
    std::array<tr::Ref<tr::SceneObject>, 5> m_ChainTranes;
    tr::Ref<UIWallEarser> m_WallEarser;
    // The cut cord's and the open chest's marks on the other views: the moonlight and the let-down
    // shutter wherever the window shows, and the whistle in the room's open chest.
    std::vector<tr::Ref<tr::Image>> m_LightImages, m_WindowCloseImages;
    tr::Ref<tr::Image> m_BoxWhistleImage;

protected:
    void Start() override;
};

}  // namespace game
