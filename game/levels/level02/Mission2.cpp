/*
 * Keeps the kitchen as seen from the room in step with the panels. Start collects the layout nodes
 * of dishes and foods, which LayFood later uses to move a food onto a dish; TakeFood hides it
 * again. The room's door leaves the level or opens the lock panel, depending on the flag
 * Panel2_Door sets.
 */
#include "game/levels/level02/Mission2.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/levels/level02/Panel2_Door.h"
#include "game/shell/Extension.h"
#include "game/shell/GameManager.h"

namespace game {

void HideAll(const std::vector<tr::Ref<tr::Image>>& images) {
    for (const auto& image : images) Extension::InVisiable(image.Get());
}

// Clears first, so a second run adds no duplicates. A missing picture still gets an empty entry,
// which keeps each index equal to its dish position or food number - 1.
void Mission2::Start() {
    m_DishRects.clear();
    m_FruitRects.clear();
    for (std::size_t i = 0; i < m_DishImages.size(); ++i) {
        tr::Image* dish = m_DishImages[i].Get();
        tr::Image* food = i < m_FruitImages.size() ? m_FruitImages[i].Get() : nullptr;
        m_DishRects.emplace_back(dish ? &dish->Owner() : nullptr);
        m_FruitRects.emplace_back(food ? &food->Owner() : nullptr);
    }
}

void Mission2::Btn_OpenDoor() {
    if (m_isOpenDoor) {
        if (GameManager::Instance) GameManager::Instance->GoNext();
        return;
    }
    if (Panel2_Door* door = m_PanelDoor.Get()) door->Open();
}

bool Mission2::LayFood(int food, int dish) {
    auto at = [](const std::vector<tr::Ref<tr::SceneObject>>& list, int i) {
        return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)].Get() : nullptr;
    };
    tr::SceneObject* foodRect = at(m_FruitRects, food);
    tr::SceneObject* dishRect = at(m_DishRects, dish);
    if (!foodRect || !dishRect) {
        tr::Log::Error("Mission2: the room has no food " + std::to_string(food + 1) + " or no dish " + std::to_string(dish));
        return false;
    }
    // Kept local values: the food sits on whichever dish it is put on, at the same height above it.
    foodRect->SetParent(dishRect);
    // Centres the food across its new dish; y is left alone.
    foodRect->Layout().anchoredPosition.x = 0;
    if (auto* picture = foodRect->GetComponent<tr::Image>()) {
        picture->SetClickable(false);  // the dish under it takes the touch
        Extension::Visiable(picture);
    }
    return true;
}

// Takes a 0-based index but logs the food number: 4 is refused as food 5.
void Mission2::TakeFood(int food) {
    if (food < 0 || food >= static_cast<int>(m_FruitImages.size()))
        return tr::Log::Error("Mission2: the room has no food " + std::to_string(food + 1));
    Extension::InVisiable(m_FruitImages[static_cast<std::size_t>(food)].Get());
}

// Returns an empty string when both lists hold four pictures.
std::string Mission2::DataFault() const {
    if (m_DishImages.size() != 4 || m_FruitImages.size() != 4)
        return "the room shows " + std::to_string(m_DishImages.size()) + " dishes and " + std::to_string(m_FruitImages.size()) +
               " foods; the dish table has four of each";
    return {};
}

}  // namespace game
