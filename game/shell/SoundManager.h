#pragma once
// Music and effects: a looping music source (start-window and level tracks) and an effects source
// (click and pickup), each sound checked against the sound switch first.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"
#include "platform/Audio.h"

namespace game {

class SoundManager : public tr::Component {
public:
    static SoundManager* Instance;

    /// Loads every clip under "Sounds/" in folder order, makes the music loop and starts the
    /// start-window music when the sound is on.
    void Init();
    void PlayMainBGM();
    void PlayGameBGM();
    void PlayButtonEffect();
    void PlayGetItem();
    /// A level's own effect by its clip name under "Sounds/" ("level04_string_e"); an unknown name
    /// logs an error and plays nothing.
    void PlayEffect(const std::string& clipName);
    /// How many of the clips (asset paths or names) are the shell's own: a level's effects
    /// ("levelNN_<what>") are not among the four the game needs.
    static std::size_t ShellClipCount(const std::vector<std::string>& clips);
    /// Pauses the music whatever the switch says; effects are only kept from starting by the switch.
    void Stop();
    /// How many of these clip paths or names are the game's own four (click, music, pickup): a
    /// level's effects ("level04_string_e") do not stand in for a missing one.
    static std::size_t GameClipCount(const std::vector<std::string>& clips);

    /// The clips in folder order; the game's own four are found among them by name.
    std::vector<tr::AudioClip> m_ACs;
    /// The clips' names, in the same order.
    std::vector<std::string> m_names;

protected:
    void OnDestroy() override;

private:
    /// Where one of the game's own four clips (AppConst::CoreSoundClips) stands among the loaded ones.
    std::size_t Core(std::size_t which) const;
    void PlayMusic(std::size_t index);
    void PlayEffect(std::size_t index);
    tr::IAudio* m_audio = nullptr;
};

/// Gives a button the click sound without code of its own.
class UIPlaySound : public tr::Component, public tr::IPointerClickHandler {
public:
    void OnPointerClick(const tr::PointerEvent& e) override;
};

}  // namespace game
