/*
 * Runs the level carousel and the sound, link and testers' buttons of the title screen. One index,
 * m_index, picks the numeral, the picture and the settings key of the card on show, and
 * RefreshMission redraws the card from it whenever the carousel moves. Whether a level is open is
 * read from the settings store at each check and not cached. Init has to run first, because it
 * fills m_names, the keys under which those states are stored.
 */
#include "game/windows/Window_Start.h"

#include "engine/core/Log.h"
#include "engine/runner/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/AppConst.h"
#include "game/shell/Extension.h"
#include "game/shell/GameManager.h"
#include "game/shell/SoundManager.h"

namespace game {

namespace {

constexpr float kCardFlash = 0.1f;
const tr::Color kLockedGrey{0.4f, 0.4f, 0.4f, 1};

// Null while no engine runs; the callers check it, so levels then count as locked and nothing is
// stored.
tr::SettingsStore* Settings() {
    tr::Engine* engine = tr::Engine::Current();
    return engine ? &engine->Settings() : nullptr;
}

void PlayClick() {
    if (SoundManager::Instance) SoundManager::Instance->PlayButtonEffect();
}

void OpenAddress(const std::string& url) {
    tr::Engine* engine = tr::Engine::Current();
    if (!AppConst::IsWebAddress(url)) return tr::Log::Warning("Window_Start: not a web address, nothing opened: \"" + url + "\"");
    if (engine && engine->Services().system) engine->Services().system->OpenUrl(url);
}

}  // namespace

void Window_Start::Init(WindowManager* manager, WindowName name) {
    WindowBase::Init(manager, name);
    // Both looping tweens are built once and left paused. They never end by themselves, and Open
    // and Close only resume and pause them.
    if (tr::Image* glow = m_MissionCloseLightImage.Get())
        m_glow = tr::tween::FadeAlpha(*glow, 0.5f, 3)
                     .SetEase(tr::Ease::InOutBounce)
                     .SetLoops(-1, tr::LoopType::Yoyo)
                     .SetAutoKill(false)
                     .Pause();
    if (tr::SceneObject* badge = m_MissionIndexBgTrans.Get())
        m_badge = tr::tween::RotateTo(*badge, -360, 2)
                      .SetEase(tr::Ease::Linear)
                      .SetLoops(-1, tr::LoopType::Restart)
                      .SetAutoKill(false)
                      .Pause();
    // The names double as settings keys, so they must be filled before the search below and before
    // RefreshMission. If the search finds no open level, m_index stays 0, the first card.
    for (int i = 0; i < kMissionCount; ++i) m_names[i] = ToString(*MissionFromIndex(i));
    // Open on the highest level from the second on that is unlocked.
    if (tr::SettingsStore* settings = Settings())
        for (int i = 1; i < kMissionCount; ++i)
            if (settings->GetInt(m_names[i], 0) == 1) m_index = i;
    RefreshMission(false);  // the first sight is already the right card: no flash from level 1's
    ShowSoundSprite();
    Extension::SetText(m_UnlockAllText.Get(), TextID::UnlockAll);
    Extension::SetText(m_WipeSettingsText.Get(), TextID::WipeSettings);
}

void Window_Start::Open() {
    m_glow.Play();
    m_badge.Play();
    WindowBase::Open();
}

void Window_Start::Close() {
    WindowBase::Close();
    m_glow.Pause();
    m_badge.Pause();
}

bool Window_Start::IsUnlocked(int index) const {
    tr::SettingsStore* settings = Settings();
    return settings && index >= 0 && index < kMissionCount && settings->GetInt(m_names[index], 0) != 0;
}

void Window_Start::RefreshMission(bool flash) {
    tr::Image* card = m_MissionImage.Get();
    if (!card) return tr::Log::Error("Window_Start: the level card is missing from the scene data");
    // Guards the array lookups below, which index the numerals and sprites directly.
    if (m_index < 0 || m_index >= kMissionCount) return tr::Log::Error("Window_Start: level index out of range: " + std::to_string(m_index));
    if (tr::Text* numeral = m_MissionIndex.Get()) numeral->SetText(m_missionTexts[m_index]);

    bool unlocked = IsUnlocked(m_index);
    card->SetClickable(unlocked);
    if (!flash) {
        card->SetSprite(m_MissionSprites[m_index]);
        card->SetColor(unlocked ? tr::Color::White() : kLockedGrey);
        if (tr::Image* lock = m_LockImage.Get()) lock->SetAlpha(unlocked ? 0.0f : 1.0f);
        return;
    }
    // The flash outlives this call, so the callback holds a reference it can test and does nothing
    // if the card is gone by then.
    tr::Ref<tr::Image> cardRef = card;
    // The picture is swapped while the card is black, which hides the change. Each half lasts
    // kCardFlash, so the whole flash takes 0.1 + 0.1 = 0.2.
    tr::tween::ColorTo(*card, tr::Color::Black(), kCardFlash).SetEase(tr::Ease::Flash).OnComplete([this, cardRef, unlocked] {
        tr::Image* c = cardRef.Get();
        if (!c) return;
        // Reads the index now, so the card shows the level that is current when the flash ends.
        if (m_index >= 0 && m_index < kMissionCount) c->SetSprite(m_MissionSprites[m_index]);
        tr::tween::ColorTo(*c, unlocked ? tr::Color::White() : kLockedGrey, kCardFlash).SetEase(tr::Ease::Flash);
        if (tr::Image* lock = m_LockImage.Get())
            tr::tween::FadeAlpha(*lock, unlocked ? 0.0f : 1.0f, kCardFlash).SetEase(tr::Ease::Flash);
    });
}

// Stores nothing itself: the level's setting must already be written, or the card is drawn grey
// and locked.
void Window_Start::UnLockMission(int index) {
    if (index < 0 || index >= kMissionCount) return tr::Log::Error("Window_Start.UnLockMission: no level " + std::to_string(index));
    m_index = index;
    RefreshMission();
}

void Window_Start::SetTesterButtons(bool shown) {
    if (tr::SceneObject* go = m_TesterButtonsGo.Get()) go->SetActive(shown);
}

void Window_Start::Btn_MissionClick() {
    PlayClick();
    // Asks the settings again, since the card's clickable flag dates from its last redraw.
    if (!IsUnlocked(m_index)) return;
    if (GameManager::Instance) GameManager::Instance->StartMission(*MissionFromIndex(m_index));
}

void Window_Start::Step(int by) {
    // Finishes the card's running tweens while m_index still names the old level, because the
    // flash callback reads m_index when it runs.
    if (tr::Image* card = m_MissionImage.Get()) tr::tween::CompleteAll(*card);
    // The step must not be negative, as % would then give a negative index. With ten levels, going
    // back is a step of 9: from 3 it gives 12 % 10 = 2, and from 0 it gives 9.
    m_index = (m_index + by) % kMissionCount;
    RefreshMission();
    PlayClick();
}

void Window_Start::Btn_Next() { Step(1); }

void Window_Start::Btn_Pre() { Step(kMissionCount - 1); }

void Window_Start::Btn_Like() {
    OpenAddress(AppConst::LikeUrl);
    PlayClick();
}

void Window_Start::Btn_MoreGame() {
    OpenAddress(AppConst::MoreGameUrl);
    tr::Log::Info(AppConst::MoreGameUrl);
    PlayClick();
}

void Window_Start::ShowSoundSprite() {
    if (tr::Image* button = m_SoundBtnImage.Get()) button->SetSprite(m_SoundBtnSprites[AppConst::IsOpenSound ? 0 : 1]);
}

void Window_Start::Btn_SoundClick() {
    PlayClick();
    // Flipped before the sprite, the music and the stored value are updated, since all three read
    // the new state.
    AppConst::IsOpenSound = !AppConst::IsOpenSound;
    ShowSoundSprite();
    if (SoundManager* sound = SoundManager::Instance) {
        if (AppConst::IsOpenSound)
            sound->PlayMainBGM();
        else
            sound->Stop();
    }
    if (tr::SettingsStore* settings = Settings()) settings->SetInt("Sound", AppConst::IsOpenSound ? 1 : 0);
}

void Window_Start::Btn_UnLockMission() {
    // Writes the same value 1 that Init looks for when it picks the opening card.
    if (tr::SettingsStore* settings = Settings())
        for (const std::string& name : m_names) settings->SetInt(name, 1);
}

void Window_Start::Btn_LockMission() {
    // Empties the whole store, so the saved "Sound" choice goes along with the level states.
    if (tr::SettingsStore* settings = Settings()) settings->DeleteAll();
}

}  // namespace game
