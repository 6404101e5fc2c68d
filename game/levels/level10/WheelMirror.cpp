/*
 * Copies the symbols of a lock's wheels to text labels on another object, and reports where the
 * two disagree. Both functions look symbols up through SymbolAt, so they read the lock's state in
 * the same way.
 */
#include "game/levels/level10/WheelMirror.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/framework/SPMBase.h"

namespace game {

namespace {

// Goes through two tables: m_myKey gives the wheel's position, and that position indexes
// m_ChooseNum. If m_myKey[0] is 2, wheel 0 shows m_ChooseNum[2]. Either index out of range gives
// null. The pointer refers to the lock's own string, so use it at once.
const std::string* SymbolAt(const SPMBase& lock, std::size_t index) {
    if (index >= lock.m_myKey.size()) return nullptr;
    int position = lock.m_myKey[index];
    if (position < 0 || position >= static_cast<int>(lock.m_ChooseNum.size())) return nullptr;
    return &lock.m_ChooseNum[position];
}

}  // namespace

void MirrorWheel(const SPMBase& lock, int index, const std::vector<tr::Ref<tr::Text>>& labels) {
    if (index < 0 || index >= static_cast<int>(labels.size()))
        return tr::Log::Error("MirrorWheel: the lock's wheel " + std::to_string(index) + " has no label to show it");
    const std::string* symbol = SymbolAt(lock, static_cast<std::size_t>(index));
    tr::Text* label = labels[index].Get();
    if (symbol && label) label->SetText(*symbol);
}

// Compares the counts first and then the texts, and returns only the first difference. A wheel
// without a valid symbol or label is passed over.
std::string MirrorFault(const SPMBase& lock, const std::vector<tr::Ref<tr::Text>>& labels) {
    if (labels.size() != lock.m_ContentTrans.size())
        return "it has " + std::to_string(lock.m_ContentTrans.size()) + " wheels but its room object shows " +
               std::to_string(labels.size()) + " symbols (m_LockTexts)";
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const std::string* symbol = SymbolAt(lock, i);
        const tr::Text* label = labels[i].Get();
        if (symbol && label && label->GetText() != *symbol)
            return "wheel " + std::to_string(i) + " starts on \"" + *symbol + "\" but its room object shows \"" +
                   label->GetText() + "\"";
    }
    return {};
}

}  // namespace game
