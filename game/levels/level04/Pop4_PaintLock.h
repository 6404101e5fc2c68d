#pragma once
// The painting's symbol wheels: each turn shows on the frame's lock plate; the right letters tear it open.
#include <string>

#include "engine/scene/Object.h"
#include "game/framework/SPMBase.h"

namespace game {

class Panel4_Paint;

class Pop4_PaintLock : public SPMBase {
public:
    void Btn_ItemClick(int index) override;
    std::string DataFault() const override;

    tr::Ref<Panel4_Paint> m_PanelPaint;

protected:
    void Success() override;

private:
    bool m_solved = false;
};

}  // namespace game
