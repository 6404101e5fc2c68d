/*
 * Fades or switches the alpha of pictures and labels. These changes pass through Settle first,
 * which logs a missing target and completes its running tweens. Functions returning a tween give
 * back an empty one when the target is missing, so a bad reference in the scene data does not stop
 * the caller.
 */
#include "game/shell/Extension.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/shell/LanguageManager.h"

namespace game {
namespace {

constexpr float kFadeSeconds = 1.0f;

// Completes the target's running tweens; false (logged) for a missing target from scene data.
bool Settle(tr::Graphic* g, const char* what) {
    if (!g) {
        tr::Log::Error(std::string("Extension.") + what + ": the target is missing");
        return false;
    }
    // A fade to 0 that is half done jumps to 0 here, so a following fade to 1 starts from 0 and
    // the two never write alpha together.
    tr::tween::CompleteAll(*g);
    return true;
}

tr::Tween Fade(tr::Graphic* g, float alpha, const char* what) {
    if (!Settle(g, what)) return {};
    return tr::tween::FadeAlpha(*g, alpha, kFadeSeconds);
}

void SetAlpha(tr::Graphic* g, float alpha, const char* what) {
    if (Settle(g, what)) g->SetAlpha(alpha);
}

// A picture going away that nothing answers a touch on is a cover: it stops swallowing touches,
// so what lies under it can be taken. Pictures with a handler keep their flag (a door, a lid).
void ReleaseCover(tr::Image* image) {
    if (image && !tr::EventSystem::HasTouchHandler(image->Owner())) image->SetClickable(false);
}

}  // namespace

tr::Tween Extension::ShowImage(tr::Image* image) { return Fade(image, 1, "ShowImage"); }
tr::Tween Extension::HideImage(tr::Image* image) {
    // Runs before the fade, so touches pass through at once and not a second later. It accepts
    // null and leaves the logging to Fade.
    ReleaseCover(image);
    return Fade(image, 0, "HideImage");
}

tr::Tween Extension::ShowImage(tr::Image* image, bool clickable) {
    if (!Settle(image, "ShowImage")) return {};
    // The caller decides the flag here, with no look at touch handlers. Settle must come first
    // because it is also the null check.
    image->SetClickable(clickable);
    return tr::tween::FadeAlpha(*image, 1, kFadeSeconds);
}

tr::Tween Extension::HideImage(tr::Image* image, bool clickable) {
    if (!Settle(image, "HideImage")) return {};
    image->SetClickable(clickable);
    return tr::tween::FadeAlpha(*image, 0, kFadeSeconds);
}

void Extension::HideRawImage(tr::RawImage* image) {
    tr::Tween fade = Fade(image, 0, "HideRawImage");
    // The callback runs when the fade ends, by which time the object may be gone, so it holds a
    // Ref and tests it again instead of keeping a raw pointer.
    tr::Ref<tr::SceneObject> object = image ? &image->Owner() : nullptr;
    fade.OnComplete([object] {
        if (tr::SceneObject* o = object.Get()) o->SetActive(false);
    });
}

void Extension::Visiable(tr::Image* image) { SetAlpha(image, 1, "Visiable"); }
void Extension::InVisiable(tr::Image* image) {
    ReleaseCover(image);
    SetAlpha(image, 0, "InVisiable");
}
tr::Tween Extension::ShowText(tr::Text* label) { return Fade(label, 1, "ShowText"); }
tr::Tween Extension::HideText(tr::Text* label) { return Fade(label, 0, "HideText"); }
void Extension::Visiable(tr::Text* label) { SetAlpha(label, 1, "Visiable"); }
void Extension::InVisiable(tr::Text* label) { SetAlpha(label, 0, "InVisiable"); }

tr::Tween Extension::PasswordRight(tr::Text* label) {
    if (!Settle(label, "PasswordRight")) return {};
    return tr::tween::ScrambleText(*label, "\u2713", 0.5f);
}

void Extension::SetText(tr::Text* label, TextID id) {
    // Checks for null itself instead of calling Settle, which would complete the label's running
    // tweens.
    if (!label) {
        tr::Log::Error("Extension.SetText: the label is missing");
        return;
    }
    LanguageManager* texts = LanguageManager::Instance;
    // The table is keyed by the id's number as decimal text, so an id of 12 looks up "12". Without
    // a LanguageManager the label is emptied.
    label->SetText(texts ? texts->GetText(std::to_string(static_cast<int>(id))) : std::string());
}

}  // namespace game
