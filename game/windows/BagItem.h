#pragma once
// One slot of the inventory column: an icon over a background that lights up when selected.
#include <array>
#include <memory>

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/windows/ItemInfo.h"

namespace tr {
class Image;
}

namespace game {

class Window_Bag;

class BagItem : public tr::Component {
public:
    void Init(Window_Bag* bag) { m_Bag = bag; }
    /// Holds the item and shows its icon.
    void Refresh(std::shared_ptr<ItemInfo> info);
    /// Empties the slot.
    void Clear();
    void Select();
    void UnSelect();
    /// Touching the slot: the click, then selection when it holds an item.
    void Btn_ItemClick();

    tr::Ref<tr::Image> m_Icon, m_Bg;
    std::array<tr::SpritePtr, 2> m_BgSprites;
    std::shared_ptr<ItemInfo> m_Info;
    Window_Bag* m_Bag = nullptr;
};

}  // namespace game
