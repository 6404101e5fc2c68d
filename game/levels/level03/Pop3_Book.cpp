/*
 * Turns a book between its two pages, one touch for each turn. A turn is a chain of tweens in
 * which each step starts the next when it completes, and IfAlive drops the rest if the book is
 * gone. The touched page takes no touches until the last step, so two turns never overlap.
 */
#include "game/levels/level03/Pop3_Book.h"

#include "engine/scene/IfAlive.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/framework/SceneData.h"

namespace game {

namespace {

// Opaque white leaves a picture's own colours unchanged.
constexpr tr::Color kShown{1, 1, 1, 1};
constexpr tr::Color kClear{0, 0, 0, 0};

void SetColor(const tr::Ref<tr::Image>& image, tr::Color c) {
    if (tr::Image* i = image.Get()) i->SetColor(c);
}

}  // namespace

void Pop3_Book::Btn_PageClick() {
    if (!HasSceneData(*this, "Btn_PageClick",
                      {{"m_PageImages[0]", bool(m_PageImages[0])}, {"m_PageImages[1]", bool(m_PageImages[1])},
                       {"m_NextImages[0]", bool(m_NextImages[0])}, {"m_NextImages[1]", bool(m_NextImages[1])},
                       {"m_PreImages[0]", bool(m_PreImages[0])}, {"m_PreImages[1]", bool(m_PreImages[1])}}))
        return;
    m_PageImages[0]->SetClickable(false);
    if (m_isPage1)
        TurnForward();
    else
        TurnBack();
    // Flipped at once, while the turn is still running; no touch can read it before the turn ends.
    m_isPage1 = !m_isPage1;
}

// The page lifts (0.1 s), lies over (0.2 s), and the second page shows.
void Pop3_Book::TurnForward() {
    // The page is untouchable for 0.1 + 0.2 = 0.3 seconds in all.
    tr::tween::ColorTo(m_NextImages[0].Get(), kShown, 0.1f).OnComplete(tr::IfAlive(this, [](Pop3_Book& book) {
        SetColor(book.m_NextImages[0], kClear);
        tr::tween::ColorTo(book.m_NextImages[1].Get(), kShown, 0.2f).OnComplete(tr::IfAlive(&book, [](Pop3_Book& b) {
            SetColor(b.m_NextImages[1], kClear);
            SetColor(b.m_PageImages[1], kShown);
            if (tr::Image* page = b.m_PageImages[0].Get()) page->SetClickable(true);
        }));
    }));
}

// The page lifts back (0.1 s), comes over (0.1 s), then settles as the first page shows (0.2 s).
void Pop3_Book::TurnBack() {
    // The last fade counts too, so turning back blocks touches for 0.1 + 0.1 + 0.2 = 0.4 seconds.
    tr::tween::ColorTo(m_PreImages[0].Get(), kShown, 0.1f).OnComplete(tr::IfAlive(this, [](Pop3_Book& book) {
        SetColor(book.m_PreImages[0], kClear);
        tr::tween::ColorTo(book.m_PreImages[1].Get(), kShown, 0.1f).OnComplete(tr::IfAlive(&book, [](Pop3_Book& b) {
            SetColor(b.m_PageImages[1], kClear);
            tr::tween::FadeAlpha(b.m_PreImages[1].Get(), 0, 0.2f).OnComplete(tr::IfAlive(&b, [](Pop3_Book& c) {
                if (tr::Image* page = c.m_PageImages[0].Get()) page->SetClickable(true);
            }));
        }));
    }));
}

}  // namespace game
