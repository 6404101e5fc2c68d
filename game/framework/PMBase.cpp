/*
 * Key presses build up a typed line that is compared with the code after each symbol. A match
 * freezes the keys and, with automatic success on, is accepted at once; otherwise the confirm key
 * accepts it. Accepting writes the check mark first and fades the keypad once that has finished.
 * Deleting or clearing before acceptance brings the frozen keys back.
 */
#include "game/framework/PMBase.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/scene/IfAlive.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/Extension.h"

namespace game {

namespace {

// Works byte by byte, and the cast to unsigned char is needed because tolower is undefined for
// negative values.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The start of the last UTF-8 character, so Back never leaves half a character behind.
std::size_t LastCharacterStart(const std::string& s) {
    // The string must not be empty, or the index would wrap around; Btn_Back checks this. For
    // "Aé", stored as 41 C3 A9, the scan steps from A9 back to C3 and returns 1, leaving "A".
    std::size_t i = s.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
    return i;
}

}  // namespace

bool PMBase::Matches() const {
    // Without this test an empty line would match an empty code.
    if (m_CorrectKeys.empty()) {
        tr::Log::Error("PMBase \"" + Owner().Name() + "\": no code is set");
        return false;
    }
    return Lower(m_myKye) == Lower(m_CorrectKeys);
}

void PMBase::ShowLine() {
    if (tr::Text* line = m_ContentText.Get()) line->SetText(m_myKye);
}

// Only keys that were catching touches are recorded, so thawing never switches on a key that was
// already off.
void PMBase::FreezeKeys() {
    for (const auto& trigger : m_ClickTriggers)
        if (tr::Image* key = trigger.Get(); key && key->Clickable()) {
            key->SetClickable(false);
            m_frozenKeys.push_back(trigger);
        }
}

void PMBase::ThawKeysUnlessMatched() {
    // Once the code is accepted the keys stay off, even if the line is changed while the check
    // mark is still being written.
    if (m_frozenKeys.empty() || m_isAccepted || Matches()) return;
    for (const auto& trigger : m_frozenKeys)
        if (tr::Image* key = trigger.Get()) key->SetClickable(true);
    m_frozenKeys.clear();
}

void PMBase::Accept() {
    m_isAccepted = true;
    tr::Tween mark = Extension::PasswordRight(m_ContentText.Get());
    // The check mark may finish after the popup is destroyed; the guard then skips the call
    // instead of touching a dead object.
    auto succeed = tr::IfAlive(this, [](PMBase& pad) { pad.Success(); });
    if (mark)
        mark.OnComplete(succeed);
    else
        succeed();  // no display line to write on: accept at once
}

void PMBase::Btn_SetNum(const std::string& symbol) {
    m_myKye += symbol;
    ShowLine();
    if (!Matches()) return;
    FreezeKeys();
    if (m_IsAutoSuccess) Accept();
}

void PMBase::Btn_Back() {
    if (m_myKye.empty()) return;
    m_myKye.erase(LastCharacterStart(m_myKye));
    ShowLine();
    ThawKeysUnlessMatched();
}

void PMBase::Btn_Clear() {
    m_myKye.clear();
    ShowLine();
    ThawKeysUnlessMatched();
}

void PMBase::Btn_Right() {
    if (Matches()) Accept();
}

// The three command words are tested first; everything else is typed as a symbol.
void PMBase::PressKey(const std::string& key) {
    if (key == "Back") return Btn_Back();
    if (key == "Clear") return Btn_Clear();
    if (key == "Right") return Btn_Right();
    Btn_SetNum(key);
}

void PMBase::Success() {
    for (const auto& trigger : m_ClickTriggers) {
        tr::Image* key = trigger.Get();
        if (!key) continue;
        Extension::HideImage(key, false);
        if (tr::Text* caption = key->Owner().GetComponentInChildren<tr::Text>(true)) Extension::HideText(caption);
    }
    Extension::HideText(m_ContentText.Get());
}

}  // namespace game
