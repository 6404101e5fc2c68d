#pragma once
// Behind the open door: the harbour at dawn and the story's close. The overlay's buttons and the
// bag go away; only the view's own back button leads on, to the end of the game.
#include "engine/scene/Object.h"
#include "game/framework/PanelBase.h"

namespace game {

class Mission10;

class Panel10_End : public PanelBase {
public:
    void Open() override;
    /// Ends the game: the story box goes, the congratulation box comes (once).
    void Btn_Back();
    std::string DataFault() const override;

    tr::Ref<Mission10> m_Mission;

protected:
    void OnEnable() override;

private:
    bool m_opened = false;  // asked to open through Open, not merely active
    bool m_shown = false;   // the first showing's work is done
    bool m_left = false;    // the back button has ended the game
};

}  // namespace game
