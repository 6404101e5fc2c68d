#pragma once
// What the help button asks of the hint window: show every hint picture of the current level.
namespace game {

class IFullTipView {
public:
    virtual ~IFullTipView() = default;
    virtual void OpenFullTip() = 0;
};

}  // namespace game
