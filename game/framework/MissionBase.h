#pragma once
// Base of every level script, on the level's root. It holds the tables the designer fills in for
// the level (hints, combine and split rules, bag popups, dialogues), opens the inventory and the
// dialogue when the level opens, and asks for the touch ring on every press in the room.
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "game/shell/Names.h"
#include "game/windows/ChatDatas.h"
#include "game/windows/ItemInfo.h"

namespace game {

class MissionManager;
class Window_Bag;
class Window_Chat;

class MissionBase : public tr::Component {
public:
    /// Shows the level, then the inventory beside it and the dialogue above both, which starts the
    /// level's first dialogue.
    virtual void Open();
    /// Stores the manager and the level's name; runs right after the level is made.
    virtual void Init(MissionManager* manager, MissionName name);
    /// Runs before the level is destroyed: the inventory is emptied.
    virtual void Close();

    MissionName m_MissionName = MissionName::Mission1;
    Window_Bag* m_Bag = nullptr;
    Window_Chat* m_Chat = nullptr;

    // Designer data.
    std::vector<tr::SpritePtr> m_TipSprites;
    std::vector<CSInfo> m_CombiInfos;
    std::vector<CSInfo> m_SplitInfos;
    std::vector<BagPopInfo> m_BagPopInfos;
    std::vector<ChatDatas> m_ChatDatas;

protected:
    void Update(float dt) override;
    MissionManager* m_manager = nullptr;
};

}  // namespace game
