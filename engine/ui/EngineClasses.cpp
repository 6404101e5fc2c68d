/*
 * Fills the class registry with the engine's components, tying each class and field name to a C++
 * type and member and giving fields a help text. The core interface classes are entered here, then
 * two helpers add the text and widget classes.
 */
#include "engine/ui/EngineClasses.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace tr {

void RegisterEngineClasses(ClassRegistry& r) {
    r.Class<Canvas>("Canvas")
        .Field("m_ReferenceResolution", &Canvas::m_ReferenceResolution,
               "size of the canvas in reference pixels; the screen shows it letterboxed");
    r.Class<Graphic>("Graphic")
        .Field("m_Color", &Graphic::m_Color, "tint multiplied into the picture; its alpha fades the element in and out")
        .Field("m_RaycastTarget", &Graphic::m_RaycastTarget,
               "true: the element catches touches; false: touches pass through to what lies behind");
    // Graphic is passed as the base class, so Image lists only its own fields; the tint and touch
    // fields are declared once, on Graphic above.
    r.Class<Image>("Image", "Graphic")
        .Field("m_Sprite", &Image::m_Sprite, "the picture shown; none draws a plain rectangle in m_Color")
        .Field("m_PreserveAspect", &Image::m_PreserveAspect,
               "true: the picture keeps its proportions inside the rectangle");
    r.Class<Button>("Button")
        .Field("m_OnClick", &Button::m_OnClick, "handlers called, in order, when the button is clicked")
        .Field("m_Interactable", &Button::m_Interactable, "false: the button ignores clicks");
    RegisterTextClasses(r);
    RegisterWidgetClasses(r);
}

}  // namespace tr
