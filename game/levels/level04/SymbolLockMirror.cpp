/*
 * Reads a lock's wheel positions and alphabet, either to copy one symbol to a panel label or to
 * check the whole setup. In both cases m_myKey holds one position per wheel, and each position is
 * an index into m_ChooseNum. Nothing here changes the lock.
 */
#include "game/levels/level04/SymbolLockMirror.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/framework/SPMBase.h"

namespace game {

namespace {

// True when `code` from `at` on splits into exactly `wheels` symbols of the alphabet.
bool Splits(const std::string& code, std::size_t at, std::size_t wheels, const std::vector<std::string>& alphabet) {
    // The code is used up, which counts as a match only if no wheel is left over.
    if (at == code.size()) return wheels == 0;
    if (wheels == 0) return false;
    // Symbols may differ in length, so a failed choice falls back to the next one. With the
    // alphabet A, AB and the code ABA on two wheels, A leaves BA, which fits nothing; AB then
    // leaves A, which does. An empty symbol is skipped, as it would use up a wheel without
    // matching any text.
    for (const std::string& symbol : alphabet)
        if (!symbol.empty() && code.compare(at, symbol.size(), symbol) == 0 && Splits(code, at + symbol.size(), wheels - 1, alphabet))
            return true;
    return false;
}

}  // namespace

void MirrorWheel(const SPMBase& lock, const std::vector<tr::Ref<tr::Text>>& labels, int index) {
    if (index < 0 || index >= static_cast<int>(lock.m_myKey.size())) return;
    const int position = lock.m_myKey[static_cast<std::size_t>(index)];
    if (position < 0 || position >= static_cast<int>(lock.m_ChooseNum.size())) return;
    tr::Text* label = index < static_cast<int>(labels.size()) ? labels[static_cast<std::size_t>(index)].Get() : nullptr;
    if (!label)
        return tr::Log::Error("\"" + lock.Owner().Name() + "\": the panel has no label for wheel " + std::to_string(index));
    label->SetText(lock.m_ChooseNum[static_cast<std::size_t>(position)]);
}

std::string SymbolLockFault(const SPMBase& lock, std::size_t labels) {
    const std::size_t wheels = lock.m_myKey.size();
    if (wheels == 0) return "it has no wheels (m_myKey is empty)";
    if (lock.m_ContentTrans.size() != wheels || lock.m_ItemTriggers.size() != wheels)
        return "its " + std::to_string(wheels) + " wheels need as many strips and touch areas";
    if (lock.m_ChooseNum.empty()) return "its wheels have no symbols (m_ChooseNum)";
    for (int position : lock.m_myKey)
        if (position < 0 || position >= static_cast<int>(lock.m_ChooseNum.size()))
            return "a wheel starts at position " + std::to_string(position) + ", beyond its alphabet";
    if (!Splits(lock.m_CorrectKey, 0, wheels, lock.m_ChooseNum))
        return "its code \"" + lock.m_CorrectKey + "\" is not one symbol of its alphabet per wheel";
    if (labels != wheels)
        return "its panel shows " + std::to_string(labels) + " labels for " + std::to_string(wheels) + " wheels";
    return {};
}

}  // namespace game
