#pragma once
// What the overlay asks of the inventory window: hide its enlarged item picture.
namespace game {

class IBigItemView {
public:
    virtual ~IBigItemView() = default;
    /// Hides the big view if it shows.
    virtual void CloseBig() = 0;
};

}  // namespace game
