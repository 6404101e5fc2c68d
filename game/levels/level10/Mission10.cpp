/*
 * Runs the candle puzzle and the door of the room. Btn_FireCandle records each lit candle in
 * m_myKey, with m_nowIndex counting them, and the fourth is judged against m_key. A right order
 * kindles the fire and sets m_solved for good; a wrong one leaves the count at four until
 * PutOutCandles clears it, which blocks touches meanwhile. The bar's needles follow the count.
 */
#include "game/levels/level10/Mission10.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/IfAlive.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/levels/level10/Level10Items.h"
#include "game/levels/level10/Panel10_Bar.h"
#include "game/levels/level10/Panel10_Door.h"
#include "game/levels/level10/Panel10_End.h"
#include "game/levels/level10/Panel10_FirePlace.h"
#include "game/shell/Extension.h"
#include "game/windows/Window_Bag.h"

namespace game {

namespace {

// The fourth candle of a wrong attempt burns this long before all four go out, so the player sees it lit.
constexpr float kPutOutDelay = 1.0f;

}  // namespace

std::string Mission10::DataFault() const {
    // Sorting turns any order of the four digits into "0123": "2013" passes, while "0112" and
    // "013" stay different and are reported.
    std::string sorted = m_key;
    std::sort(sorted.begin(), sorted.end());
    if (sorted != "0123") return "its candle order m_key \"" + m_key + "\" is not the candles 0, 1, 2 and 3 each once";
    if (m_ChatDatas.size() < 2) return "it has no closing dialogue (element 1 of m_ChatDatas)";
    return {};
}

void Mission10::Btn_FireCandle(int index) {
    if (index < 0 || index >= kCandles)
        return tr::Log::Error("Mission10.Btn_FireCandle: there is no candle " + std::to_string(index));
    if (!m_Bag || !m_Bag->IsSelect(level10::kLighter)) return;
    // Solved for good, still going out after a wrong attempt, or already burning in this one.
    if (m_solved || m_nowIndex >= kCandles) return;
    // Only the first m_nowIndex entries belong to this attempt. Refusing repeats means that four
    // entries are always the four different candles.
    if (std::find(m_myKey.begin(), m_myKey.begin() + m_nowIndex, index) != m_myKey.begin() + m_nowIndex) return;

    LightCandle(index);
    m_myKey[m_nowIndex++] = index;
    // The lighter must last for all four candles and for further attempts, so it is used up only
    // when the order is right.
    if (m_nowIndex < kCandles) {
        m_Bag->UseItem(false);
    } else {
        std::string attempt;
        // Lighting 2, 0, 1, 3 builds "2013".
        for (int c : m_myKey) attempt += static_cast<char>('0' + c);
        m_solved = attempt == m_key;
        m_Bag->UseItem(m_solved);
        if (m_solved) {
            KindleFire();
        } else {
            tr::tween::DelayedCall(kPutOutDelay, tr::IfAlive(this, [](Mission10& m) { m.PutOutCandles(); }), this);
        }
    }
    // After a wrong fourth candle the needles show 4 during the delay, then PutOutCandles brings
    // them to 0.
    if (Panel10_Bar* bar = m_PanelBar.Get()) bar->SetPointer(m_nowIndex);
}

void Mission10::LightCandle(int c) {
    Extension::Visiable(m_LightImages[c].Get());
    Extension::Visiable(m_FireImages[c].Get());
    Extension::InVisiable(m_DarkMaskImages[c].Get());
    if (tr::Image* lighter = m_LighterImages[c].Get()) {
        tr::tween::CompleteAll(*lighter);
        tr::tween::FadeAlpha(*lighter, 1, 1).SetLoops(2, tr::LoopType::Yoyo);  // the lighter flashes for 2 s
    }
    if (tr::Image* flame = m_FireImages2[c].Get()) {
        tr::tween::CompleteAll(*flame);
        tr::tween::FadeAlpha(*flame, 1, 1).SetDelay(1);
    }
    Extension::ShowImage(m_LightImages2[c].Get(), false).SetDelay(1);
}

void Mission10::PutOutCandles() {
    for (int j = 0; j < kCandles; ++j) {
        Extension::InVisiable(m_LightImages[j].Get());
        Extension::InVisiable(m_FireImages[j].Get());
        Extension::Visiable(m_DarkMaskImages[j].Get());
        // The fourth candle's lighter is only 1 s into its 2 s flash here; completing it jumps to
        // the end of the flash, transparent again.
        if (tr::Image* lighter = m_LighterImages[j].Get()) tr::tween::CompleteAll(*lighter);
        if (tr::Image* flame = m_FireImages2[j].Get()) {
            tr::tween::CompleteAll(*flame);
            tr::tween::FadeAlpha(*flame, 0, 1);
        }
        Extension::HideImage(m_LightImages2[j].Get(), true);  // the candle takes the lighter again
    }
    m_myKey.fill(-1);  // each attempt starts empty
    // This reopens Btn_FireCandle, which turned touches away while the count stood at four.
    m_nowIndex = 0;
    if (Panel10_Bar* bar = m_PanelBar.Get()) bar->SetPointer(0);
}

void Mission10::KindleFire() {
    if (Panel10_FirePlace* fire = m_PanelFirePlace.Get()) fire->Kindle();
    Extension::Visiable(m_HearthFireImage.Get());
}

void Mission10::Btn_OpenDoor() {
    if (m_OpenDoor) {
        if (Panel10_End* end = m_PanelEnd.Get()) end->Open();
    } else if (Panel10_Door* door = m_PanelDoor.Get()) {
        door->Open();
    }
}

}  // namespace game
