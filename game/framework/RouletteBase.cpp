/*
 * Turns the angle at which a dial is let go into a symbol and collects symbols in the display's
 * places, comparing them with the code each time. Start derives the angle per symbol from the size
 * of the table; drags do nothing before that or after a data fault. OnDrag adds swept angles to
 * the rotation, OnEndDrag enters the symbol and starts the spring-back, and Btn_Reset empties the
 * display. m_nowIndex is the next place to fill and equals the number of places when the display
 * is full.
 */
#include "game/framework/RouletteBase.h"

#include <climits>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/IfAlive.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

// The fewest symbols of the table (its entry 0, the rest position, left out) that spell `code`,
// or INT_MAX when they cannot spell it.
int FewestSymbols(const std::string& code, const std::vector<std::string>& nums) {
    // best[i] is the fewest symbols that spell the first i characters. With the symbols 1, 2 and
    // 12, the code "12" needs 1, not 2.
    std::vector<int> best(code.size() + 1, INT_MAX);
    best[0] = 0;
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (best[i] == INT_MAX) continue;
        for (std::size_t k = 1; k < nums.size(); ++k) {
            const std::string& s = nums[k];
            // Near the end of the code, compare sees a shortened piece that cannot equal a longer
            // symbol, so i + s.size() stays inside best.
            if (s.empty() || code.compare(i, s.size(), s) != 0) continue;
            best[i + s.size()] = std::min(best[i + s.size()], best[i] + 1);
        }
    }
    return best[code.size()];
}

// Round the very centre a finger's angle jumps with every pixel; moves there turn nothing.
constexpr float kStillRadius = 30;

// An angle in degrees brought into 0 up to but excluding 360.
float WithinTurn(float degrees) {
    float z = std::fmod(degrees, 360.0f);
    if (z < 0) z += 360.0f;
    // For a tiny negative angle the sum above can round to 360 itself, which is the same position
    // as 0.
    return z >= 360.0f ? 0.0f : z;
}

}  // namespace

std::string RouletteBase::DataFault() const {
    if (m_Nums.empty()) return "its symbol table m_Nums is empty";
    if (m_Nums.size() > 180) return "its symbol table has " + std::to_string(m_Nums.size()) + " entries, more than 180 leave no angle between them";
    if (m_Texts.empty()) return "its display has no places (m_Texts)";
    for (std::size_t i = 0; i < m_Texts.size(); ++i)
        if (!m_Texts[i]) return "place " + std::to_string(i) + " of its display (m_Texts) is missing";
    if (m_CorrectKey.empty()) return "no code is set";
    int symbols = FewestSymbols(m_CorrectKey, m_Nums);
    if (symbols == INT_MAX) return "its code \"" + m_CorrectKey + "\" holds a symbol its dial does not have";
    if (symbols > static_cast<int>(m_Texts.size()))
        return "its code \"" + m_CorrectKey + "\" is " + std::to_string(symbols) + " symbols long, longer than its display of " +
               std::to_string(m_Texts.size()) + (m_Texts.size() == 1 ? " place" : " places");
    return {};
}

void RouletteBase::Start() {
    if (!m_trigger) m_trigger = Owner().GetComponent<tr::Image>();
    m_trans = m_trigger ? &m_trigger->Owner() : nullptr;
    m_fault = m_trigger ? DataFault() : "the dial's object has no picture";
    m_started = true;
    if (!m_fault.empty()) return tr::Log::Error("RouletteBase \"" + Owner().Name() + "\": " + m_fault + "; the dial does nothing");
    // Whole-number division: 11 entries give 16, so symbols lie 32 degrees apart and the last one
    // sits at 320. More than 180 entries would give 0.
    m_angle = static_cast<float>(180 / static_cast<int>(m_Nums.size()));
}

void RouletteBase::OnDisable() {
    tr::SceneObject* dial = m_trans.Get();
    if (Broken() || !dial || !std::exchange(m_dragging, false)) return;
    tr::tween::KillAll(*dial);
    dial->Layout().rotation = 0;
}

int RouletteBase::IndexAt(float degrees) const {
    if (m_angle <= 0) return 0;
    // Divides by twice m_angle; the lines below round to the nearest whole, halves up. With 16,
    // 100 degrees gives 3.125 and so 3, 80 gives 2.5 and so 3, and 350 gives 10.9 and so 11, past
    // a table of 11 entries.
    float a = WithinTurn(degrees) / m_angle * 0.5f;
    float whole = std::floor(a);
    return static_cast<int>(whole) + (a - whole >= 0.5f ? 1 : 0);
}

void RouletteBase::Btn_Reset() {
    if (Broken()) return;
    m_nowIndex = 0;
    if (tr::Image* dial = m_trigger.Get()) dial->SetClickable(true);
    for (const tr::Ref<tr::Text>& place : m_Texts)
        if (tr::Text* text = place.Get()) {
            // A reset can come in the middle of a blink; completing it keeps the place from
            // staying half red.
            tr::tween::CompleteAll(*text);
            text->SetText("");
        }
}

void RouletteBase::PressKey(const std::string& key) {
    if (key != "Reset") return tr::Log::Error("RouletteBase \"" + Owner().Name() + "\": a dial has no key \"" + key + "\"");
    Btn_Reset();
}

void RouletteBase::OnBeginDrag(const tr::PointerEvent& e) {
    m_dragging = IsWithin(e.pressTarget.Get(), m_trans.Get());
    m_motion.Begin();
}

void RouletteBase::OnDrag(const tr::PointerEvent& e) {
    tr::SceneObject* dial = m_trans.Get();
    if (Broken() || !dial || !m_dragging) return;
    tr::tween::KillAll(*dial);  // grabbing the dial stops its spring-back
    // The dial turns about its centre by the angle the finger sweeps round it, so it follows
    // a finger going round either way.
    tr::Vec2 from, to;
    m_motion.Step(*dial, e, from, to);
    tr::Vec2 centre = dial->Layout().LocalToWorld().Apply({0, 0});
    if ((from - centre).Length() < kStillRadius || (to - centre).Length() < kStillRadius) return;
    dial->Layout().rotation += SweptAngle(centre, from, to);
}

void RouletteBase::Enter(const std::string& symbol) {
    if (m_nowIndex < 0 || m_nowIndex >= static_cast<int>(m_Texts.size())) return;
    if (tr::Text* place = m_Texts[m_nowIndex].Get()) place->SetText(symbol);
    // The entry is read back from the places, so a code shorter than the display matches as long
    // as the places after it are empty.
    std::string entry;
    for (const tr::Ref<tr::Text>& place : m_Texts)
        if (const tr::Text* text = place.Get()) entry += text->GetText();
    if (entry == m_CorrectKey) {
        if (tr::Image* reset = m_ResetTrigger.Get()) reset->SetClickable(false);
        Success();
    }
    ++m_nowIndex;
}

void RouletteBase::BlinkAndClear() {
    if (tr::Image* dial = m_trigger.Get()) dial->SetClickable(false);
    for (std::size_t i = 0; i < m_Texts.size(); ++i) {
        tr::Text* place = m_Texts[i].Get();
        if (!place) continue;
        tr::Tween blink = tr::tween::BlendColorTo(place, {1, 0, 0, 1}, 0.25f).SetLoops(4, tr::LoopType::Yoyo);
        // The blinks all last 4 x 0.25 seconds, so the first one's end stands for all, and the
        // reset runs once and makes the dial clickable again.
        if (i == 0) blink.OnComplete(tr::IfAlive(this, [](RouletteBase& lock) { lock.Btn_Reset(); }));
    }
}

void RouletteBase::OnEndDrag(const tr::PointerEvent&) {
    tr::SceneObject* dial = m_trans.Get();
    if (Broken() || !dial || !std::exchange(m_dragging, false)) return;
    // Several turns or a backward turn come down to one angle: -40 becomes 320, which picks entry
    // 10 of the default table.
    const float z = WithinTurn(dial->Layout().rotation);
    int index = IndexAt(z);
    if (index >= 1 && index < static_cast<int>(m_Nums.size())) Enter(m_Nums[index]);
    if (m_nowIndex >= static_cast<int>(m_Texts.size())) BlinkAndClear();
    // Back to rest by the shorter way.
    dial->Layout().rotation = z;
    // From 320 the dial runs 40 degrees on to 360 instead of 320 back. The callback then stores 0,
    // so the next drag starts counting from rest.
    tr::tween::RotateTo(dial, z > 180 ? 360.0f : 0.0f, 0.1f).OnComplete(tr::IfAlive(dial, [](tr::SceneObject& d) {
        d.Layout().rotation = 0;
    }));
}

}  // namespace game
