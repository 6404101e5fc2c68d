#include "engine/ui/Text.h"

namespace tr {

void Text::SetText(std::string text) { m_Text = std::move(text); }

}  // namespace tr
