#pragma once
// A box with a combination lock: touching the lock opens the wheels; each touch on a wheel turns
// it one step. The code is the wheels' positions written as decimal numbers, one after another.
// When it matches, the box opens and the level's override reveals what was inside.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "game/framework/BagPopBase.h"
#include "game/framework/CodeWheel.h"

namespace tr {
class Image;
class Text;
class SceneObject;
}  // namespace tr

namespace game {

class BoxLockBase : public BagPopBase, public ICodeInput {
public:
    /// Shows the wheels, with their own close action on the pop stack.
    void Btn_OpenPasswords();
    /// Turns a wheel one step and tests the code.
    void Btn_PasswordItemClick(int index);
    /// Once solved: closes the box popup (its own, whatever lies over it).
    void Btn_PasswordOver();
    void TouchWheel(const tr::SceneObject& touched) override;
    bool DescribeWheel(const tr::SceneObject& strip, WheelState& out) const override;

    tr::Ref<tr::Image> m_BoxCloseImage, m_BoxOpenImage, m_BoxLockImage;
    std::vector<tr::Ref<tr::Image>> m_ItemTriggers;
    std::vector<tr::Ref<tr::Text>> m_BoxLockTexts;
    std::vector<tr::Ref<tr::SceneObject>> m_ContentTrans;
    tr::Ref<tr::SceneObject> m_PasswordGo;
    std::string m_CorrectKey;
    bool m_IsPasswordOver = false;
    int m_NumCount = 10;
    std::vector<int> m_myKey;
    float m_ItemSpace = 60;
    std::vector<std::string> m_ChooseNum;

protected:
    /// The lock is solved: the box opens and the wheels close if they are still shown. Overrides call this first.
    virtual void PasswordSuccess();

private:
    std::uint64_t m_wheelsEntry = 0;  // the wheels' entry on the pop stack
};

}  // namespace game
