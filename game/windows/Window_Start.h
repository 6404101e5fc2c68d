#pragma once
// The title screen: one level card at a time in a ring of ten, its Roman numeral on a turning badge,
// a pulsing glow, a lock over levels not yet open; the store, catalogue and sound buttons; and two
// testers' buttons (unlock all, wipe the settings) in builds started with --dev.
#include <array>
#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "game/shell/WindowBase.h"

namespace tr {
class Image;
class Text;
class SceneObject;
}  // namespace tr

namespace game {

class Window_Start : public WindowBase {
public:
    void Init(WindowManager* manager, WindowName name) override;
    /// Resumes the glow and the badge, then shows the window in front.
    void Open() override;
    /// Hides the window and pauses its looping tweens.
    void Close() override;
    /// Redraws the card for m_index: black for a moment, then its picture, lit or grey with a lock.
    void RefreshMission(bool flash = true);
    /// Moves the carousel to a level (the one just unlocked) and redraws the card.
    void UnLockMission(int index);
    /// Shows or hides the testers' buttons.
    void SetTesterButtons(bool shown);

    void Btn_MissionClick();
    void Btn_Next();
    void Btn_Pre();
    void Btn_Like();
    void Btn_MoreGame();
    void Btn_SoundClick();
    void Btn_UnLockMission();
    void Btn_LockMission();

    // Scene data.
    tr::Ref<tr::Image> m_MissionImage, m_SoundBtnImage, m_LockImage, m_MissionCloseLightImage;
    tr::Ref<tr::Text> m_MissionIndex;
    tr::Ref<tr::SceneObject> m_MissionIndexBgTrans;
    std::array<tr::SpritePtr, 10> m_MissionSprites;
    std::array<tr::SpritePtr, 2> m_SoundBtnSprites;
    tr::Ref<tr::SceneObject> m_TesterButtonsGo;
    /// Captions of the testers' buttons, filled from the text table.
    tr::Ref<tr::Text> m_UnlockAllText, m_WipeSettingsText;

    int m_index = 0;
    std::array<std::string, 10> m_names;
    const std::array<std::string, 10> m_missionTexts{"Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ", "Ⅵ", "Ⅶ", "Ⅷ", "Ⅸ", "Ⅹ"};

private:
    bool IsUnlocked(int index) const;
    void Step(int by);
    void ShowSoundSprite();
    tr::Tween m_glow, m_badge;
};

}  // namespace game
