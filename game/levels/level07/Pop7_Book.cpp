/*
 * Shows one page of a list at a time and turns between neighbours. Start and Btn_Page both finish
 * in SetButtons, which works out the two buttons from m_nowPage and the page count, so it must run
 * after m_nowPage changes.
 */
#include "game/levels/level07/Pop7_Book.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/shell/Extension.h"

namespace game {

namespace {

void SetButton(tr::Button* button, bool on) {
    if (!button) return;
    button->m_Interactable = on;
    if (tr::Image* arrow = button->Owner().GetComponent<tr::Image>()) arrow->SetAlpha(on ? 1.0f : 0.3f);
}

}  // namespace

void Pop7_Book::Start() {
    for (std::size_t i = 0; i < m_BookImages.size(); ++i)
        if (tr::Image* page = m_BookImages[i].Get()) i == static_cast<std::size_t>(m_nowPage) ? Extension::Visiable(page) : Extension::InVisiable(page);
    SetButtons();
}

void Pop7_Book::SetButtons() {
    SetButton(m_BookButtons[0].Get(), m_nowPage > 0);
    SetButton(m_BookButtons[1].Get(), m_nowPage + 1 < static_cast<int>(m_BookImages.size()));
}

void Pop7_Book::Btn_Page(int index) {
    const int next = m_nowPage + index;
    // With three pages, a turn on from page 2 gives 3 and is refused. An empty list refuses every
    // turn, so the lookups below have a page to find.
    if (index == 0 || next < 0 || next >= static_cast<int>(m_BookImages.size())) return;
    Extension::HideImage(m_BookImages[m_nowPage].Get());
    m_nowPage = next;
    Extension::ShowImage(m_BookImages[m_nowPage].Get());
    SetButtons();
}

}  // namespace game
