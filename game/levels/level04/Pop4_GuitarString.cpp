/*
 * Collects touched strings as digits and compares them with the tune. A touched string shivers and
 * is blocked until it settles; the right tune breaks the guitar and closes the popup, a wrong one
 * of full length shakes all strings and starts over. The ends of the shivers re-enable strings, so
 * the code finishes running shivers before it blocks them all.
 */
#include "game/levels/level04/Pop4_GuitarString.h"

#include "engine/core/Log.h"
#include "engine/scene/IfAlive.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/levels/level04/Pop4_Guitar.h"
#include "game/shell/SoundManager.h"

namespace game {

namespace {

constexpr float kTwangSeconds = 0.1f;  // each way

// Runs `then` when the tween ends, or at once when there is no tween to wait for.
void After(const tr::Tween& tween, std::function<void()> then) {
    // An empty tween has no end to wait for, so its follow-up would be lost if it were not run
    // here.
    if (tween.IsActive())
        tween.OnComplete(std::move(then));
    else
        then();
}

}  // namespace

std::string Pop4_GuitarString::DataFault() const {
    const std::size_t strings = m_GuitarStringTriggers.size();
    if (strings == 0) return "it has no strings";
    if (m_GuitarStringTrans.size() != strings)
        return std::to_string(strings) + " touch areas need as many strings (m_GuitarStringTrans)";
    if (strings > 10) return "a tune in single digits can name at most 10 strings";
    if (m_CorrectKey.empty()) return "no tune is set";
    for (std::size_t i = 0; i < m_CorrectKey.size(); ++i) {
        const char c = m_CorrectKey[i];
        // The limit of ten strings above keeps this to digits: four strings allow '0' to '3', ten
        // allow '0' to '9'.
        if (c < '0' || c >= static_cast<char>('0' + strings))
            return "its tune \"" + m_CorrectKey + "\" names a string it does not have";
        // A string is blocked while it shivers: the same string twice running would lose a note.
        if (i > 0 && c == m_CorrectKey[i - 1]) return "its tune \"" + m_CorrectKey + "\" plays one string twice in a row";
    }
    if (!m_StringSounds.empty() && m_StringSounds.size() != strings)
        return std::to_string(m_StringSounds.size()) + " string sounds for " + std::to_string(strings) + " strings";
    return {};
}

// A missing string still gets a rest scale and a tween slot, so one index fits all the lists.
void Pop4_GuitarString::Start() {
    m_restScales.clear();
    for (const auto& ref : m_GuitarStringTrans)
        m_restScales.push_back(ref ? ref->Layout().scale : tr::Vec2{1, 1});
    m_twangs.assign(m_GuitarStringTrans.size(), tr::Tween{});
}

void Pop4_GuitarString::OnDisable() { ResetEntry(); }  // closing abandons a tune begun

void Pop4_GuitarString::ResetEntry() {
    m_myKey.clear();
    m_nowIndex = 0;
}

void Pop4_GuitarString::SetClickable(std::size_t i, bool on) {
    if (i < m_GuitarStringTriggers.size())
        if (tr::Image* area = m_GuitarStringTriggers[i].Get()) area->SetClickable(on);
}

void Pop4_GuitarString::SetAllClickable(bool on) {
    for (std::size_t i = 0; i < m_GuitarStringTriggers.size(); ++i) SetClickable(i, on);
}

// Widens string i to full width and back, 0.2 seconds in all: a rest width of 0.6 goes to 1 and
// returns to 0.6. A shiver still running is completed first, which also fires its follow-up.
tr::Tween Pop4_GuitarString::Twang(std::size_t i) {
    tr::SceneObject* string = i < m_GuitarStringTrans.size() ? m_GuitarStringTrans[i].Get() : nullptr;
    if (!string || i >= m_twangs.size()) return {};
    m_twangs[i].Complete();
    const tr::Vec2 rest = m_restScales[i];
    string->Layout().scale = rest;
    m_twangs[i] = tr::tween::ScaleTo(*string, tr::Vec2{1, rest.y}, kTwangSeconds).SetLoops(2, tr::LoopType::Yoyo);
    return m_twangs[i];
}

void Pop4_GuitarString::FinishTwangs() {
    for (const tr::Tween& twang : m_twangs) twang.Complete();  // their own ends re-enable their strings
}

void Pop4_GuitarString::Btn_PlayGuitar(int index) {
    if (m_solved) return;
    // An index above 9 would add two digits to m_myKey and break its match with m_nowIndex, which
    // counts one per touch.
    if (index < 0 || index >= static_cast<int>(m_GuitarStringTriggers.size()) || index > 9)
        return tr::Log::Error("Pop4_GuitarString: there is no string " + std::to_string(index));
    const auto i = static_cast<std::size_t>(index);
    if (i < m_StringSounds.size() && SoundManager::Instance) SoundManager::Instance->PlayEffect(m_StringSounds[i]);
    m_myKey += std::to_string(index);
    ++m_nowIndex;

    // Judged only at full length: for the tune "021", touching 0, 1, 2 is accepted note by note
    // and fails at the third.
    if (m_myKey == m_CorrectKey) {
        Pop4_Guitar* guitar = m_PopGuitar.Get();
        if (!guitar) tr::Log::Error("PNULL");
        if (guitar && !guitar->m_BrokenImage) tr::Log::Error("BNULL");
        // Leaves before m_solved is set, so the strings can still be played.
        if (!guitar || !guitar->m_BrokenImage) return ResetEntry();
        FinishTwangs();
        m_solved = true;
        // Has to follow FinishTwangs, whose follow-ups have just made their strings touchable
        // again.
        SetAllClickable(false);
        After(Twang(i), tr::IfAlive(this, [](Pop4_GuitarString& pop) {
            if (Pop4_Guitar* g = pop.m_PopGuitar.Get()) g->Break();
            pop.SetIsOver(true);
        }));
    } else if (m_nowIndex >= static_cast<int>(m_CorrectKey.size())) {
        // A wrong tune: every string shivers, none can be touched until they settle, and it starts over.
        FinishTwangs();
        SetAllClickable(false);
        ResetEntry();
        std::vector<tr::Tween> all;
        for (std::size_t s = 0; s < m_GuitarStringTrans.size(); ++s) all.push_back(Twang(s));
        // The shivers start together and last equally long, so the end of the first stands for
        // all.
        After(all.empty() ? tr::Tween{} : all.front(), tr::IfAlive(this, [](Pop4_GuitarString& pop) {
            if (!pop.m_solved) pop.SetAllClickable(true);
        }));
    } else {
        tr::Tween twang = Twang(i);  // first, as finishing a shiver re-enables its string
        SetClickable(i, false);
        After(twang, tr::IfAlive(this, [i](Pop4_GuitarString& pop) {
            // Skipped once solved, so a late end cannot reopen a string.
            if (!pop.m_solved) pop.SetClickable(i, true);
        }));
    }
}

}  // namespace game
