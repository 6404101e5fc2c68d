#pragma once
// The daughter's picture book under the glass: page by page, with a previous and a next button
// that take no touch where there is no page to turn to.
#include <array>
#include <vector>

#include "engine/scene/Object.h"
#include "game/framework/PopBase.h"

namespace tr {
class Button;
class Image;
}  // namespace tr

namespace game {

class Pop7_Book : public PopBase {
public:
    /// Turns by `index` pages (-1 back, +1 on); a turn past the first or the last page does nothing.
    void Btn_Page(int index);

    int NowPage() const { return m_nowPage; }

    std::vector<tr::Ref<tr::Image>> m_BookImages;
    std::array<tr::Ref<tr::Button>, 2> m_BookButtons;

protected:
    /// The first page shows alone, and the buttons say which way the book can turn.
    void Start() override;

private:
    void SetButtons();

    int m_nowPage = 0;
};

}  // namespace game
