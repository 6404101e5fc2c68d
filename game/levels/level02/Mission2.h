#pragma once
// Level 2, the kitchen: a cook behind the serving hatch trades paint for a meal laid out right on
// four dishes; the paint mends a torn painting that shows the drawer's code, and the drawer holds
// the key of the back door.
#include <array>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "game/framework/MissionBase.h"

namespace tr {
class Image;
class SceneObject;
}  // namespace tr

namespace game {

class Panel2_Door;

class Mission2 : public MissionBase {
public:
    /// Leaves the level once the door is unlocked, else opens the door panel.
    void Btn_OpenDoor();
    /// Lays food `food` (0-based) on the room's dish `dish`, where it sits as it does on the table
    /// panel; false (with an error line) when either is not in the room.
    bool LayFood(int food, int dish);
    /// Hides the room's picture of food `food` at once.
    void TakeFood(int food);
    std::string DataFault() const override;

    std::array<tr::Ref<tr::Image>, 4> m_WindowImages;
    std::array<tr::Ref<tr::Image>, 2> m_HandImages;
    std::vector<tr::Ref<tr::Image>> m_DishImages, m_FruitImages;
    tr::Ref<tr::Image> m_CrowImage, m_PaperTipImage, m_TableOpenImage, m_PaintImage, m_DoorOpenImage;
    tr::Ref<Panel2_Door> m_PanelDoor;
    // The pickups as the other views draw them, hidden when the item is taken; the cover of the
    // nailed crate as the room draws it.
    std::vector<tr::Ref<tr::Image>> m_SausageImages, m_WineImages, m_CoffeeImages, m_TomatoImages, m_KeyImages;
    tr::Ref<tr::Image> m_BoxCoverImage;
    bool m_isOpenDoor = false;

    // Made when the level first runs: the layout nodes of the dishes and foods, same order.
    std::vector<tr::Ref<tr::SceneObject>> m_DishRects, m_FruitRects;

protected:
    void Start() override;
};

/// Hides every picture of a list at once.
void HideAll(const std::vector<tr::Ref<tr::Image>>& images);

}  // namespace game
