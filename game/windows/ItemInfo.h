#pragma once
// The records of the inventory: an item, a combine or split rule, and which item opens which bag
// popup. Item names are the keys by which rules and handlers find items; they compare exactly.
#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Object.h"

namespace game {

class BagPopBase;

enum class ItemType { None = 0, Normal = 1, Tip = 2, Combi = 3, Split = 4, BagPop = 5 };

struct CSInfo;

struct ItemInfo {
    std::string m_ItemName;
    tr::SpritePtr m_Sprite;
    tr::SpritePtr m_BigSprite;
    ItemType m_ItemType = ItemType::None;

    ItemInfo() = default;
    ItemInfo(std::string name, ItemType type) : m_ItemName(std::move(name)), m_ItemType(type) {}
    ItemInfo(std::string name, tr::SpritePtr icon, ItemType type, tr::SpritePtr big)
        : m_ItemName(std::move(name)), m_Sprite(std::move(icon)), m_BigSprite(std::move(big)), m_ItemType(type) {}
    /// The result of a rule as an item.
    static std::shared_ptr<ItemInfo> From(const CSInfo& rule);
};

/// A combine rule (two inputs, either order) or a split rule (one input).
struct CSInfo {
    std::string m_OldName;
    std::string m_PartName;
    std::string m_NewName;
    ItemType m_NewItemType = ItemType::None;
    tr::SpritePtr m_Sprite;
    tr::SpritePtr m_BigSprite;
};

struct BagPopInfo {
    std::string m_ItemName;
    tr::Ref<BagPopBase> m_BagPop;
};

inline std::shared_ptr<ItemInfo> ItemInfo::From(const CSInfo& rule) {
    return std::make_shared<ItemInfo>(rule.m_NewName, rule.m_Sprite, rule.m_NewItemType, rule.m_BigSprite);
}

}  // namespace game
