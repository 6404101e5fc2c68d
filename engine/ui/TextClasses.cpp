#include "engine/assets/ClassRegistry.h"
#include "engine/ui/EngineClasses.h"
#include "engine/ui/Text.h"

namespace tr {

void RegisterTextClasses(ClassRegistry& r) {
    r.Enum<TextAnchor>("TextAnchor", {{"UpperLeft", TextAnchor::UpperLeft},
                                      {"UpperCenter", TextAnchor::UpperCenter},
                                      {"UpperRight", TextAnchor::UpperRight},
                                      {"MiddleLeft", TextAnchor::MiddleLeft},
                                      {"MiddleCenter", TextAnchor::MiddleCenter},
                                      {"MiddleRight", TextAnchor::MiddleRight},
                                      {"LowerLeft", TextAnchor::LowerLeft},
                                      {"LowerCenter", TextAnchor::LowerCenter},
                                      {"LowerRight", TextAnchor::LowerRight}});
    r.Class<Text>("Text", "Graphic")
        .Field("m_Text", &Text::m_Text)
        .Field("m_RichText", &Text::m_RichText)
        .Field("m_FontSize", &Text::m_FontSize)
        .Field("m_Alignment", &Text::m_Alignment)
        .Field("m_Wrap", &Text::m_Wrap)
        .Field("m_LineSpacing", &Text::m_LineSpacing)
        .Field("m_Bold", &Text::m_Bold)
        .Field("m_Italic", &Text::m_Italic);
}

}  // namespace tr
