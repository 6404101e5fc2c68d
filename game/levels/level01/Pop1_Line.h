#pragma once
// The cord that holds the window's shutter up: cut with the knife, the shutter falls, the moonlight
// goes out, and in the dark straw a fish skeleton starts to glow.
#include <array>

#include "engine/scene/Object.h"
#include "game/framework/PopBase.h"

namespace tr {
class Image;
}

namespace game {

class Mission1;

class Pop1_Line : public PopBase {
public:
    void Btn_CutLine();

    tr::Ref<tr::Image> m_LineOpenImage, m_LineCloseImage, m_KnifeImage;
    std::array<tr::Ref<tr::Image>, 2> m_LightImages;
    tr::Ref<tr::Image> m_WindowOpenImage, m_WindowCloseImage, m_SkeletonLightImage, m_SkeletonDarkImage;
    tr::Ref<Mission1> m_Mission;

private:
    void CordCut();
};

}  // namespace game
