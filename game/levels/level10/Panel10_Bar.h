#pragma once
// The bar: the tap's gauge counts the candles burning, its needles trembling.
#include <vector>

#include "engine/scene/Object.h"
#include "game/framework/PanelBase.h"

namespace tr {
class SceneObject;
}

namespace game {

class Panel10_Bar : public PanelBase {
public:
    /// Needles to the angle for that many lit candles (0 ... 4), trembling again.
    void SetPointer(int count);
    std::string DataFault() const override;

    std::vector<tr::Ref<tr::SceneObject>> m_PointerTrans;
    /// The needles' angle in degrees for 0, 1, 2, 3 and 4 lit candles.
    std::vector<float> m_Rotation;

protected:
    void Start() override;

private:
    int m_count = 0;
};

}  // namespace game
