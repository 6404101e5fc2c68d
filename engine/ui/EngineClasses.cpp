#include "engine/ui/EngineClasses.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace tr {

void RegisterEngineClasses(ClassRegistry& r) {
    r.Class<Canvas>("Canvas").Field("m_ReferenceResolution", &Canvas::m_ReferenceResolution);
    r.Class<Graphic>("Graphic").Field("m_Color", &Graphic::m_Color).Field("m_RaycastTarget", &Graphic::m_RaycastTarget);
    r.Class<Image>("Image", "Graphic")
        .Field("m_Sprite", &Image::m_Sprite)
        .Field("m_PreserveAspect", &Image::m_PreserveAspect);
    r.Class<Button>("Button").Field("m_OnClick", &Button::m_OnClick).Field("m_Interactable", &Button::m_Interactable);
    RegisterTextClasses(r);
    RegisterWidgetClasses(r);
}

}  // namespace tr
