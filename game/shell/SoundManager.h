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
    /// Pauses the music whatever the switch says; effects are only kept from starting by the switch.
    void Stop();

    /// How many of these clips (paths or names) are the game's own four; a level's effects
    /// ("levelNN_...") do not count, so they never hide a missing one.
    static std::size_t GameClipCount(const std::vector<std::string>& clips);

    /// The clips by index: 0 click, 1 level music, 2 start-window music, 3 pickup.
    std::vector<tr::AudioClip> m_ACs;
    /// The clips' names, in the same order.
    std::vector<std::string> m_names;

protected:
    void OnDestroy() override;

private:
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
