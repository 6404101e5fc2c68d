#pragma once
// A dialogue as the designer writes it: the speakers' name ids and portraits, and the lines. A
// speaker index at or beyond the end of the portraits is a narrator.
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace game {

struct ChatData {
    int m_NPCIndex = 0;
    std::string m_NPCTextId;
};

struct ChatDatas {
    std::vector<std::string> m_NPCNamesId;
    std::vector<tr::SpritePtr> m_NPCSprites;
    std::vector<ChatData> m_NPCChatData;
};

}  // namespace game
