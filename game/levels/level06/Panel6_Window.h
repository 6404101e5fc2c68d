#pragma once
// The shuttered window: opening it lets the moonlight into the room and onto the skeleton.
#include <array>

#include "engine/scene/Object.h"
#include "game/framework/PanelBase.h"

namespace tr {
class Image;
}

namespace game {

class Mission6;
class Panel6_Skeleton;

class Panel6_Window : public PanelBase {
public:
    void Btn_OpenWindow();

    tr::Ref<tr::Image> m_OpenImage;
    std::array<tr::Ref<tr::Image>, 2> m_CloseImage;
    tr::Ref<Panel6_Skeleton> m_PanelSkeleton;
    tr::Ref<Mission6> m_Mission;

private:
    bool m_isOpen = false;
};

}  // namespace game
