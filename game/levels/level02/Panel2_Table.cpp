/*
 * Runs the serving hatch and the dish puzzle behind it. Opening the hatch shows the tip, taking
 * the tip shows the dishes, and each food laid on a dish makes TestSolution compare the whole
 * table with m_Solution until the paint appears. m_myKey, one slot for each dish, is the state
 * that decides the puzzle; the pictures only follow it. The steps also change the matching
 * pictures of Mission2, so that this view and the room agree. Start has to fill the rect arrays
 * before a food can be laid.
 */
#include "game/levels/level02/Panel2_Table.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/framework/PlayFrameBySprites.h"
#include "game/framework/SceneData.h"
#include "game/levels/level02/Level02Items.h"
#include "game/levels/level02/Mission2.h"
#include "game/shell/Extension.h"
#include "game/shell/SoundManager.h"
#include "game/windows/BagItem.h"
#include "game/windows/Window_Bag.h"

namespace game {

// Only the first four characters and the last one count: "Dish3" gives 3, while "Dish5" and the
// bare "Dish" give 0. Callers subtract 1 to get an array index, so 0 has to be ruled out first.
int FoodNumber(const std::string& name) {
    if (name.rfind("Dish", 0) != 0 || name.size() < 5) return 0;
    char last = name.back();
    return last >= '1' && last <= '4' ? last - '0' : 0;
}

// Sorting a copy makes the order irrelevant, so one comparison catches wrong lengths, repeats and
// foreign characters: "3142" sorts to "1234" and passes, "1123" and "124" do not.
bool IsDishOrder(const std::string& solution) {
    std::string sorted = solution;
    std::sort(sorted.begin(), sorted.end());
    return sorted == "1234";
}

void Panel2_Table::Start() {
    for (std::size_t i = 0; i < 4; ++i) {
        m_DishRects[i] = m_DishImages[i] ? &m_DishImages[i]->Owner() : nullptr;
        m_FruitRects[i] = m_FruitImages[i] ? &m_FruitImages[i]->Owner() : nullptr;
    }
}

void Panel2_Table::OnEnable() {
    // The hatch opened once stays open: a play cut short by closing the view shows its end.
    if (!m_isOpenWindow) return;
    for (const auto& half : m_WindowImages) {
        tr::Image* image = half.Get();
        auto* frames = image ? image->Owner().GetComponent<PlayFrameBySprites>() : nullptr;
        if (!frames || frames->m_SpriteList.empty()) continue;
        // The end frame is set directly, without playing. The check for an empty list above has to
        // come first, because this line indexes the list.
        image->m_OverrideSprite = frames->m_SpriteList[static_cast<std::size_t>(frames->EffectiveEnd())];
    }
}

void Panel2_Table::Btn_OpenWindow() {
    if (m_isOpenWindow) return;
    // Nothing in this class clears the flag again, so the hatch opens once for each instance.
    m_isOpenWindow = true;
    if (SoundManager::Instance) SoundManager::Instance->PlayEffect("level02_hatch");
    for (const auto& half : m_WindowImages)
        if (tr::Image* image = half.Get()) {
            image->SetClickable(false);
            if (auto* frames = image->Owner().GetComponent<PlayFrameBySprites>()) frames->Play();
        }
    Extension::ShowImage(m_HandTipImage.Get(), true);
    if (Mission2* mission = m_Mission.Get()) {
        // The room keeps both states of the hatch as separate pictures: 0 and 1 go, 2 and 3 take
        // their place, and the hand holding the tip comes with them.
        Extension::InVisiable(mission->m_WindowImages[0].Get());
        Extension::InVisiable(mission->m_WindowImages[1].Get());
        Extension::Visiable(mission->m_WindowImages[2].Get());
        Extension::Visiable(mission->m_WindowImages[3].Get());
        Extension::Visiable(mission->m_HandImages[0].Get());
    }
}

void Panel2_Table::Btn_GetHandTip() {
    Mission2* mission = m_Mission.Get();
    // Leaving before anything is changed keeps the tip on show, so it can still be taken later.
    if (!mission || !mission->m_Bag) return;
    mission->m_Bag->GetItem(std::make_shared<ItemInfo>(level02::kTip, m_TipSprite, ItemType::Tip, m_TipSpriteBig));
    Extension::HideImage(m_HandTipImage.Get(), false);
    for (const auto& dish : m_DishImages) Extension::ShowImage(dish.Get(), true);
    Extension::InVisiable(mission->m_HandImages[0].Get());
    for (const auto& dish : mission->m_DishImages) Extension::Visiable(dish.Get());
}

const ItemInfo* Panel2_Table::OnDish(int index) const {
    return index >= 0 && index < 4 ? m_myKey[static_cast<std::size_t>(index)].get() : nullptr;
}

// One touch does one thing: a full dish is emptied, or an empty one takes the selected food. The
// emptying branch returns early, so a selected food is never swapped in by the same touch.
void Panel2_Table::Btn_DishClick(int index) {
    if (index < 0 || index >= 4) return tr::Log::Error("Panel2_Table.Btn_DishClick: there is no dish " + std::to_string(index));
    Mission2* mission = m_Mission.Get();
    if (!mission || !mission->m_Bag) return;
    Window_Bag* bag = mission->m_Bag;
    auto dish = static_cast<std::size_t>(index);

    if (std::shared_ptr<ItemInfo> food = m_myKey[dish]) {  // a full dish gives its food back, whatever is selected
        bag->GetItem(food);
        m_myKey[dish] = nullptr;
        // Food numbers start at 1 and the pictures at 0, so "Dish3" hides picture 2 here and in
        // the room.
        if (int n = FoodNumber(food->m_ItemName)) {
            Extension::HideImage(m_FruitImages[static_cast<std::size_t>(n - 1)].Get());
            mission->TakeFood(n - 1);
        }
        return;
    }

    // Holding the info by shared pointer keeps it alive after UseItem, until m_myKey takes it
    // over.
    std::shared_ptr<ItemInfo> held;
    for (const std::string& name : level02::kFoods)  // any other item gives the wrong-item shake
        if (bag->IsSelect(name) && bag->m_SelectedItem) held = bag->m_SelectedItem->m_Info;
    if (!held) return;
    // Each name in kFoods must yield 1 to 4, since 0 would become -1 and then an index far outside
    // the arrays.
    const auto k = static_cast<std::size_t>(FoodNumber(held->m_ItemName) - 1);
    // Checked before UseItem, so that missing scene data leaves the food in the bag and the dish
    // empty.
    if (!HasSceneData(*this, "Btn_DishClick", {{"m_DishImages", bool(m_DishRects[dish])}, {"m_FruitImages", bool(m_FruitRects[k])}}))
        return;
    bag->UseItem(true);
    m_myKey[dish] = held;

    tr::SceneObject* food = m_FruitRects[k].Get();
    food->SetParent(m_DishRects[dish].Get());
    // The position is set after SetParent because it is relative to the parent. Only x is changed
    // here.
    food->Layout().anchoredPosition.x = 0;
    if (tr::Image* picture = m_FruitImages[k].Get()) {
        picture->SetClickable(false);  // the dish under it keeps the touch
        Extension::ShowImage(picture);
    }
    mission->LayFood(static_cast<int>(k), index);
    TestSolution();
}

// Joins the food numbers in dish order and stops at the first empty dish. With "Dish3", "Dish1",
// "Dish4" and "Dish2" on dishes 0 to 3, laid is "3142". A full but wrong table changes nothing:
// the foods stay and can be taken back one by one.
void Panel2_Table::TestSolution() {
    std::string laid;
    for (const auto& food : m_myKey) {
        if (!food) return;
        laid += food->m_ItemName.back();
    }
    if (laid != m_Solution) return;
    if (SoundManager::Instance) SoundManager::Instance->PlayEffect("level02_served");
    // The dishes also stop taking touches, so no food can be taken back after the solution.
    // m_myKey is not cleared, and OnDish still reports the four foods.
    for (const auto& dish : m_DishImages) Extension::HideImage(dish.Get(), false);
    for (const auto& food : m_FruitImages) Extension::HideImage(food.Get(), false);
    Extension::ShowImage(m_HandPaintImage.Get(), true);
    if (Mission2* mission = m_Mission.Get()) {
        Extension::Visiable(mission->m_HandImages[1].Get());
        HideAll(mission->m_DishImages);
        HideAll(mission->m_FruitImages);
    }
}

void Panel2_Table::Btn_GetHandPaint() {
    Mission2* mission = m_Mission.Get();
    if (!mission || !mission->m_Bag) return;
    mission->m_Bag->GetItem(std::make_shared<ItemInfo>(level02::kPaint, m_PaintSprite, ItemType::Normal, nullptr));
    Extension::HideImage(m_HandPaintImage.Get(), false);
    Extension::InVisiable(mission->m_HandImages[1].Get());
}

// Returns the first fault found, or an empty string when there is none. TestSolution compares
// exactly four digits, so an order of another length could never be met.
std::string Panel2_Table::DataFault() const {
    if (!IsDishOrder(m_Solution))
        return "the dish order '" + m_Solution + "' must hold the food numbers 1 to 4, each once";
    for (std::size_t i = 0; i < m_WindowImages.size(); ++i) {
        const tr::Image* half = m_WindowImages[i].Get();
        const auto* frames = half ? half->Owner().GetComponent<PlayFrameBySprites>() : nullptr;
        if (!frames) return "window half " + std::to_string(i) + " has no frame animation";
        if (frames->m_PlayOnEnable) return "window half " + std::to_string(i) + " plays whenever the view opens; it must play only when the hatch is opened";
    }
    return {};
}

}  // namespace game
