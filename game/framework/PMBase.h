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
    void Btn_Back();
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
};

}  // namespace game
