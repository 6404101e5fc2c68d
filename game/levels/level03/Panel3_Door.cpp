/*
 * Records the pulls on two chains and opens the door when they match m_correctKey. Each pull is
 * added to m_myKey and lengthens its chain, except the fifth, which winds both back whether the
 * order was right or wrong. A wrong start is therefore not shown until the fifth pull. Once
 * m_isOpen is set the chains are dead and a touch on the door leads on.
 */
#include "game/levels/level03/Panel3_Door.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/IfAlive.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/framework/PlayFrameBySprites.h"
#include "game/levels/level03/Mission3.h"
#include "game/shell/Extension.h"
#include "game/shell/GameManager.h"
#include "game/shell/SoundManager.h"

namespace game {

std::string Panel3_Door::DataFault() const {
    if (m_correctKey.size() != 5 || m_correctKey.find_first_not_of("01") != std::string::npos)
        return "its pull order m_correctKey \"" + m_correctKey + "\" is not five pulls, each 0 (left chain) or 1 (right chain)";
    return {};
}

void Panel3_Door::Start() {
    for (std::size_t i = 0; i < m_ChainImages.size(); ++i) {
        tr::Image* chain = m_ChainImages[i].Get();
        m_ChainTrans[i] = chain ? &chain->Owner() : nullptr;
        // Has to be read before the first pull, since each later winding back returns to this
        // size.
        if (chain) m_restSize[i] = chain->Owner().Layout().Size();
    }
}

bool Panel3_Door::Ready() const {
    for (std::size_t i = 0; i < 2; ++i)
        if (!m_ChainTrans[i] || !m_GearAnims[i]) {
            tr::Log::Error("Panel3_Door \"" + Owner().Name() + "\": chain " + std::to_string(i) + " or its gear is missing; the chains do nothing");
            return false;
        }
    if (std::string fault = DataFault(); !fault.empty()) {
        tr::Log::Error("Panel3_Door \"" + Owner().Name() + "\": " + fault + "; the chains do nothing");
        return false;
    }
    return true;
}

// The width stays at its rest value and only the length moves. The gear may be destroyed before
// the tween ends, so its Stop goes through IfAlive.
void Panel3_Door::Wind(int i, float length, float seconds) {
    tr::SceneObject* chain = m_ChainTrans[i].Get();
    PlayFrameBySprites* gear = m_GearAnims[i].Get();
    if (!chain || !gear) return;
    gear->Play();
    tr::tween::SizeTo(*chain, {m_restSize[i].x, length}, seconds).OnComplete(tr::IfAlive(gear, [](PlayFrameBySprites& g) { g.Stop(); }));
}

void Panel3_Door::WindBack(int i) {
    tr::SceneObject* chain = m_ChainTrans[i].Get();
    if (!chain) return;
    // Back at the pace it was pulled: a chain never pulled is at rest at once.
    float pulled = std::max(0.0f, chain->Layout().Size().y - m_restSize[i].y);
    // A chain pulled three times is 72 too long and takes 72 / 24 * 0.2 = 0.6 seconds.
    Wind(i, m_restSize[i].y, pulled / kPullLength * kPullSeconds);
}

void Panel3_Door::Btn_ChainClick(int index) {
    if (m_isOpen) return;
    if (index < 0 || index > 1) return tr::Log::Error("Panel3_Door \"" + Owner().Name() + "\": there is no chain " + std::to_string(index));
    if (!Ready()) return;
    // A pull still running ends here, its gear stopped, before this one starts.
    for (const auto& chain : m_ChainTrans)
        if (tr::SceneObject* c = chain.Get()) tr::tween::CompleteAll(*c);
    if (SoundManager::Instance) SoundManager::Instance->PlayEffect("level03_chain");
    m_myKey += std::to_string(index);
    ++m_nowIndex;
    // At most four pulls ever lengthen the chains, so together they gain no more than 96.
    if (m_myKey == m_correctKey) {
        m_isOpen = true;
        for (const auto& chain : m_ChainImages)
            if (tr::Image* c = chain.Get()) c->SetClickable(false);
        Extension::ShowImage(m_DoorOpenImage.Get(), true);
        if (Mission3* mission = m_Mission.Get()) Extension::Visiable(mission->m_DoorImage.Get());
        WindBack(0);
        WindBack(1);
    } else if (m_nowIndex >= static_cast<int>(m_correctKey.size())) {
        WindBack(0);
        WindBack(1);
        m_myKey.clear();
        m_nowIndex = 0;
    } else {
        tr::SceneObject* chain = m_ChainTrans[index].Get();
        // Adding to the current length is right only because running pulls were completed above:
        // two quick pulls give rest + 24, then rest + 48, not a length caught halfway.
        Wind(index, chain->Layout().Size().y + kPullLength, kPullSeconds);
    }
}

void Panel3_Door::Btn_DoorClick() {
    if (m_isOpen && GameManager::Instance) GameManager::Instance->GoNext();
}

}  // namespace game
