/*
 * Counts four dials through positions 0 to 4 and compares their digits with m_key after each turn,
 * so no confirming touch is needed. The match sets m_open, which freezes the dials, uncovers the
 * clue paper and slides the corners off. Btn_GetTip then hands the paper to the bag once, with
 * m_taken barring a second copy.
 */
#include "game/levels/level09/Pop9_MusicLock.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/levels/level09/Level09Items.h"
#include "game/levels/level09/Mission9.h"
#include "game/shell/Extension.h"
#include "game/shell/SoundManager.h"
#include "game/windows/Window_Bag.h"

namespace game {

namespace {
constexpr int kDials = 4, kPositions = 5;
// Indexed like m_CornerTtrans, so the order of the corners in the data decides which way each one
// slides.
constexpr std::array<tr::Vec2, 4> kCornersAway{{{-322, 0}, {0, 322}, {0, -320}, {320, 0}}};
}  // namespace

std::string Pop9_MusicLock::DataFault() const {
    if (m_PasswordTriggers.size() != kDials || m_PasswordTrans.size() != kDials || m_CornerTtrans.size() != kDials)
        return "needs 4 dial triggers, 4 dials and 4 corners";
    if (m_key.size() != kDials) return "m_key must be 4 digits";
    for (char c : m_key)
        if (c < '0' || c >= '0' + kPositions) return "m_key digits must be 0 to 4";
    return {};
}

void Pop9_MusicLock::Btn_PasswordClick(int index) {
    if (m_open) return;
    if (index < 0 || index >= kDials || static_cast<std::size_t>(index) >= m_PasswordTrans.size())
        return tr::Log::Error("Pop9_MusicLock: no dial " + std::to_string(index));
    // Positions wrap: a dial at 4 goes to (4 + 1) % 5 = 0.
    m_myKey[index] = (m_myKey[index] + 1) % kPositions;
    if (tr::SceneObject* dial = m_PasswordTrans[index].Get()) {
        // A quick second touch first finishes the running turn; otherwise the next 72 degrees
        // would be added to a half-turned angle and the dial would drift from its position. Five
        // turns of 72 make the full 360.
        tr::tween::CompleteAll(*dial);
        tr::tween::RotateTo(*dial, dial->Layout().rotation + 72, 0.1f);
    }
    if (SoundManager::Instance) SoundManager::Instance->PlayEffect("level09_tick");
    std::string code;
    for (int p : m_myKey) code += std::to_string(p);
    if (code != m_key) return;
    m_open = true;
    for (const auto& t : m_PasswordTriggers)
        if (tr::Image* i = t.Get()) i->SetClickable(false);
    if (tr::Image* tip = m_TipImage.Get()) tip->SetClickable(true);
    // The box in the view behind keeps taking touches until the paper is taken, so closing the
    // pop before that never loses the clue.
    Extension::Visiable(m_mOpenImage.Get());
    Extension::Visiable(m_mTipImage.Get());
    for (std::size_t i = 0; i < m_CornerTtrans.size() && i < kCornersAway.size(); ++i)
        if (tr::SceneObject* c = m_CornerTtrans[i].Get()) tr::tween::MoveAnchored(*c, kCornersAway[i], 0.5f);
    if (SoundManager::Instance) SoundManager::Instance->PlayEffect("level09_tune");
}

void Pop9_MusicLock::Btn_GetTip() {
    Mission9* mission = m_Mission.Get();
    // m_taken is set only past this check, so a touch without a bag leaves the paper to be taken
    // later.
    if (!mission || !mission->m_Bag || !m_open || m_taken) return;
    m_taken = true;
    Extension::HideImage(m_TipImage.Get(), false);
    Extension::InVisiable(m_mTipImage.Get());
    if (tr::Image* trigger = m_mLockTrigger.Get()) trigger->SetClickable(false);
    mission->m_Bag->GetItem(std::make_shared<ItemInfo>(level09::kTip, m_TipSprite, ItemType::Tip, m_TipBigSprite));
}

}  // namespace game
