/*
 * Init lists the sound folder and fills two parallel lists, clips and names; from then on a sound
 * is picked by position, or by name through m_names, and goes to the music or the effects source.
 * PlayMusic and PlayEffect start it only if the sound switch is on, an audio service exists and
 * the index is in range; otherwise the request is dropped without a log line.
 */
#include "game/shell/SoundManager.h"

#include "engine/assets/SoundFile.h"
#include "engine/core/Log.h"
#include "engine/runner/Engine.h"
#include "game/shell/AppConst.h"

namespace game {

SoundManager* SoundManager::Instance = nullptr;

namespace {
// Positions in m_ACs, which follow the folder listing, so adding or renaming clips can move them.
enum Clip : std::size_t { kClick = 0, kLevelMusic = 1, kStartMusic = 2, kPickup = 3 };
}

// For a bare name find_last_of gives npos, and npos + 1 wraps to 0, so names and paths both work:
// "Sounds/level04_string_e" is compared from position 7.
std::size_t SoundManager::GameClipCount(const std::vector<std::string>& clips) {
    std::size_t count = 0;
    for (const std::string& clip : clips)
        if (clip.compare(clip.find_last_of('/') + 1, 5, "level") != 0) ++count;
    return count;
}

void SoundManager::Init() {
    Instance = this;
    tr::Engine* engine = tr::Engine::Current();
    m_audio = engine ? engine->Services().audio : nullptr;
    if (engine) {
        tr::AssetStore& assets = engine->Assets();
        for (const std::string& clip : assets.ListFolder(AppConst::SoundPath, {".wav", ".ogg"})) {
            // When a clip exists in both formats, the .wav is used.
            const char* ext = assets.Exists(clip, ".wav") ? ".wav" : ".ogg";
            auto file = assets.FileFor(clip, ext);
            tr::AudioClip loaded = file && m_audio ? m_audio->Load(*file) : tr::AudioClip{};
            // The mixer names a clip it cannot read, but plays one cut short without a word, and a
            // silent run reads none: the damage is named here then.
            bool named = file && m_audio && m_audio->IsAvailable() && !loaded.Valid();
            if (std::string fault = file && !named ? tr::SoundFileFault(*file) : ""; !fault.empty())
                tr::Log::Warning(clip + ext + ": " + fault);
            // A clip that failed to load is stored too, so later clips keep their index and
            // m_names stays in step.
            m_ACs.push_back(loaded);
            m_names.push_back(clip.substr(clip.find_last_of('/') + 1));
        }
        if (std::size_t clips = GameClipCount(m_names); clips < 4)
            tr::Log::Error(std::string(AppConst::SoundPath) + " holds " + std::to_string(clips) +
                           " clips; the game needs click, level music, start music and pickup");
    }
    if (m_audio) {
        m_audio->SetLooping(tr::AudioSource::Music, true);
        m_audio->SetLooping(tr::AudioSource::Effects, false);
    }
    // Comes last, since PlayMusic needs both m_audio and the filled clip list.
    PlayMainBGM();
}

void SoundManager::PlayMusic(std::size_t index) {
    if (!AppConst::IsOpenSound || !m_audio || index >= m_ACs.size()) return;
    m_audio->SetMusic(m_ACs[index]);
    m_audio->PlayMusic();
}

void SoundManager::PlayEffect(std::size_t index) {
    if (!AppConst::IsOpenSound || !m_audio || index >= m_ACs.size()) return;
    m_audio->PlayOneShot(m_ACs[index]);
}

void SoundManager::PlayEffect(const std::string& clipName) {
    for (std::size_t i = 0; i < m_names.size(); ++i)
        if (m_names[i] == clipName) return PlayEffect(i);
    tr::Log::Error(std::string(AppConst::SoundPath) + clipName + ": no such sound clip");
}

void SoundManager::PlayMainBGM() { PlayMusic(kStartMusic); }
void SoundManager::PlayGameBGM() { PlayMusic(kLevelMusic); }
void SoundManager::PlayButtonEffect() { PlayEffect(kClick); }
void SoundManager::PlayGetItem() { PlayEffect(kPickup); }

void SoundManager::Stop() {
    if (m_audio) m_audio->PauseMusic();
}

void SoundManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// Does nothing before SoundManager::Init has run or after the manager is destroyed, when Instance
// is null.
void UIPlaySound::OnPointerClick(const tr::PointerEvent&) {
    if (SoundManager::Instance) SoundManager::Instance->PlayButtonEffect();
}

}  // namespace game
