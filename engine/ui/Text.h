#pragma once
// A text label: a UTF-8 string drawn in the element's colour, with optional rich-text tags
// (<b>, <i>, <color=...>, <size=...>; see RichText.h).
#include <string>

#include "engine/ui/Graphic.h"

namespace tr {

class Text : public Graphic {
public:
    /// The string shown, UTF-8, tags included.
    std::string m_Text;
    /// Reads markup tags in the text when true; shows them as plain characters when false.
    bool m_RichText = true;

    /// The string shown, tags included.
    const std::string& GetText() const { return m_Text; }
    /// Replaces the string shown.
    void SetText(std::string text);
};

}  // namespace tr
