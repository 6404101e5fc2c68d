#pragma once
// A keypad with a display line: keys append their symbol, Back deletes the last one, Clear
// empties the line and Right confirms it. The code ignores case; the line shows what was typed.
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "game/framework/BagPopBase.h"
#include "game/framework/CodeWheel.h"

namespace tr {
class Image;
class Text;
}  // namespace tr

namespace game {

class PMBase : public BagPopBase, public ICodeInput {
public:
    /// A symbol key: appends it and tests the code.
    virtual void Btn_SetNum(const std::string& symbol);
    /// Deletes the last symbol; the keys work again if the line no longer matches.
    void Btn_Back();
    /// Empties the line; the keys work again unless the code was already accepted.
    void Btn_Clear();
    /// Confirms the line: a match writes the check mark and then succeeds.
    void Btn_Right();
    void PressKey(const std::string& key) override;

    std::vector<tr::Ref<tr::Image>> m_ClickTriggers;
    tr::Ref<tr::Text> m_ContentText;
    std::string m_CorrectKeys;
    bool m_IsAutoSuccess = true;
    std::string m_myKye;

protected:
    /// The code was accepted: the keys and the line fade away. Overrides call this first.
    virtual void Success();

private:
    bool Matches() const;
    void ShowLine();
    void Accept();
    // The keys stop on a match; Back or Clear that break the match before it is accepted bring
    // them back, so a wrong line can always be mended.
    void FreezeKeys();
    void ThawKeysUnlessMatched();

    std::vector<tr::Ref<tr::Image>> m_frozenKeys;
    bool m_isAccepted = false;
};

}  // namespace game
