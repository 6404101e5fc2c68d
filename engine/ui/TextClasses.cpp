/*
 * Publishes the text component and its alignment enum to the class registry, pairing each name
 * with the C++ enumerator or member it stands for, and giving fields a line of description.
 */
#include "engine/assets/ClassRegistry.h"
#include "engine/ui/EngineClasses.h"
#include "engine/ui/Text.h"

namespace tr {

void RegisterTextClasses(ClassRegistry& r) {
    // Names are bound to enumerators, but the enumerators' order matters elsewhere: text layout
    // takes the value modulo 3 as the column and divided by 3 as the row, so MiddleRight (5) gives
    // column 2, row 1.
    r.Enum<TextAnchor>("TextAnchor", {{"UpperLeft", TextAnchor::UpperLeft},
                                      {"UpperCenter", TextAnchor::UpperCenter},
                                      {"UpperRight", TextAnchor::UpperRight},
                                      {"MiddleLeft", TextAnchor::MiddleLeft},
                                      {"MiddleCenter", TextAnchor::MiddleCenter},
                                      {"MiddleRight", TextAnchor::MiddleRight},
                                      {"LowerLeft", TextAnchor::LowerLeft},
                                      {"LowerCenter", TextAnchor::LowerCenter},
                                      {"LowerRight", TextAnchor::LowerRight}});
    // Member pointers tie the strings to the class: a renamed member stops compiling here, while
    // its string can stay unchanged.
    r.Class<Text>("Text", "Graphic")
        .Field("m_Text", &Text::m_Text, "the text shown (rich-text tags allowed when m_RichText is on)")
        .Field("m_RichText", &Text::m_RichText,
               "true: <b>, <i>, <color> and <size> tags style the text instead of being shown")
        .Field("m_FontSize", &Text::m_FontSize, "font size in reference pixels")
        .Field("m_Alignment", &Text::m_Alignment, "where the lines sit inside the rectangle")
        .Field("m_Wrap", &Text::m_Wrap, "true: long lines wrap at the rectangle's width")
        .Field("m_LineSpacing", &Text::m_LineSpacing, "line height as a multiple of the font's")
        .Field("m_Bold", &Text::m_Bold, "bold face")
        .Field("m_Italic", &Text::m_Italic, "italic face");
}

}  // namespace tr
