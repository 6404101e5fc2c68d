#pragma once
// A row of symbol wheels: each touch turns a wheel one step, and the code is made of the symbols
// the wheels show (case-sensitive). When it matches, the popup closes itself and the level's
// override reveals what the lock guarded, once the last wheel has come to rest.
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "game/framework/BagPopBase.h"
#include "game/framework/CodeWheel.h"

namespace tr {
class Image;
class SceneObject;
class Text;
}  // namespace tr

namespace game {

class SPMBase : public BagPopBase, public ICodeInput {
public:
    /// Turns a wheel and tests the code; overrides call this first and may mirror the symbol.
    virtual void Btn_ItemClick(int index);
    void TouchWheel(const tr::SceneObject& touched) override;
    bool DescribeWheel(const tr::SceneObject& strip, WheelState& out) const override;

    std::vector<tr::Ref<tr::Image>> m_ItemTriggers;
    std::vector<tr::Ref<tr::SceneObject>> m_ContentTrans;
    std::string m_CorrectKey;
    std::vector<std::string> m_ChooseNum;
    std::vector<int> m_myKey;
    float m_ItemSpace = 60;
    /// The touch area that opens this lock, if any: it stops catching touches on the match, so a
    /// quick tap cannot reopen a lock that no longer answers.
    tr::Ref<tr::Image> m_OpenTrigger;

    /// What is wrong with labels elsewhere that mirror the wheels (one per wheel, each starting on
    /// its wheel's symbol); empty when they match.
    std::string MirrorFault(const std::vector<tr::Ref<tr::Text>>& labels, const std::string& field) const;
    /// Writes wheel `index`'s symbol into labels[index]; a wheel without a label is logged.
    void MirrorSymbol(const std::vector<tr::Ref<tr::Text>>& labels, int index) const;

protected:
    /// The code was accepted; the popup has already closed. The base does nothing.
    virtual void Success() {}
};

}  // namespace game
