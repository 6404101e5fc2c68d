/*
 * Builds tweens over a scene object's RectTransform, with one small getter and setter pair per
 * property. Layout covers movement to an end value: it resolves the target, binds the pair to that
 * object's rectangle and hands the result to Animate. Punch takes the same route, but first checks
 * its swing settings and uses PunchValue, which swings around a captured start instead of heading
 * for an end. Both return an empty handle when the target resolves to null, so calls chained on it
 * do nothing.
 */
#include "engine/tween/LayoutTweens.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Punch.h"
#include "engine/tween/TweenFunctions.h"

namespace tr::tween {
namespace {

// A layout tween: `get` and `set` receive the object's RectTransform.
template <class T, class Get, class Set>
Tween Layout(Target<SceneObject> target, const char* what, T end, float duration, Get get, Set set) {
    SceneObject* o = target.Need(what);
    if (!o) return {};
    // The lambdas below keep this raw pointer, so they must not run once the object is gone.
    // Passing `o` to Animate ties the tween's life to the object.
    RectTransform* rt = &o->Layout();
    auto getter = [rt, get] { return get(*rt); };
    auto setter = [rt, set](T v) { set(*rt, v); };
    return Animate(MakePropertyValue(end, getter, setter, true), duration, o);
}

// Swings a value around the start it reads on the first run; relative by nature.
template <class T, class Get, class Set>
class PunchValue final : public TweenValue {
public:
    PunchValue(T punch, int vibrato, float elasticity, Get get, Set set)
        : m_punch(punch), m_vibrato(vibrato), m_elasticity(elasticity), m_get(get), m_set(set) {}
    // The flag is ignored because the punch is already an offset from the start.
    void Capture(bool) override { m_start = m_get(); }
    // With start 100, punch 10, vibrato 2 and elasticity 1, this writes 110 at t = 1/3, 95 at t =
    // 2/3 and 100 again at t = 1.
    void Apply(float t) override { m_set(m_start + m_punch * PunchCurve(t, m_vibrato, m_elasticity)); }
    bool Pure() const override { return true; }

private:
    T m_punch, m_start{};
    int m_vibrato;
    float m_elasticity;
    Get m_get;
    Set m_set;
};

template <class T, class Get, class Set>
Tween Punch(Target<SceneObject> target, const char* what, T punch, float duration, int vibrato, float elasticity,
            Get get, Set set) {
    SceneObject* o = target.Need(what);
    if (!o) return {};
    // The elasticity test is written as a negated range so that NaN fails it too. PunchCurve would
    // quietly clamp numbers outside the limits; here the caller gets an error and an empty handle
    // instead.
    if (vibrato < 1 || !(elasticity >= 0 && elasticity <= 1)) {
        Log::Error(std::string(what) + ": vibrato must be 1 or more and elasticity within 0..1");
        return {};
    }
    RectTransform* rt = &o->Layout();
    auto getter = [rt, get] { return get(*rt); };
    auto setter = [rt, set](T v) { set(*rt, v); };
    // The lambda types have no names, so decltype supplies them to PunchValue. The getter and
    // setter are copied into the value, which Animate then takes over.
    auto value = std::make_unique<PunchValue<T, decltype(getter), decltype(setter)>>(punch, vibrato, elasticity,
                                                                                       getter, setter);
    return Animate(std::move(value), duration, o);
}

}  // namespace

Tween MoveAnchored(Target<SceneObject> object, Vec2 end, float duration) {
    return Layout(object, "tween::MoveAnchored", end, duration, [](RectTransform& r) { return r.anchoredPosition; },
                  [](RectTransform& r, Vec2 v) { r.anchoredPosition = v; });
}

// Only the x field is read and written, so a MoveAnchoredY on the same object can run at the same
// time.
Tween MoveAnchoredX(Target<SceneObject> object, float endX, float duration) {
    return Layout(object, "tween::MoveAnchoredX", endX, duration,
                  [](RectTransform& r) { return r.anchoredPosition.x; },
                  [](RectTransform& r, float v) { r.anchoredPosition.x = v; });
}

Tween MoveAnchoredY(Target<SceneObject> object, float endY, float duration) {
    return Layout(object, "tween::MoveAnchoredY", endY, duration,
                  [](RectTransform& r) { return r.anchoredPosition.y; },
                  [](RectTransform& r, float v) { r.anchoredPosition.y = v; });
}

Tween MoveLocal(Target<SceneObject> object, Vec2 end, float duration) {
    return Layout(object, "tween::MoveLocal", end, duration, [](RectTransform& r) { return r.LocalPosition(); },
                  [](RectTransform& r, Vec2 v) { r.SetLocalPosition(v); });
}

Tween MoveLocalX(Target<SceneObject> object, float endX, float duration) {
    // The position is set as a whole, so y is read afresh at each write. Keeping the y from the
    // start instead would undo a MoveLocalY running beside this one.
    return Layout(object, "tween::MoveLocalX", endX, duration, [](RectTransform& r) { return r.LocalPosition().x; },
                  [](RectTransform& r, float v) { r.SetLocalPosition({v, r.LocalPosition().y}); });
}

Tween MoveLocalY(Target<SceneObject> object, float endY, float duration) {
    return Layout(object, "tween::MoveLocalY", endY, duration, [](RectTransform& r) { return r.LocalPosition().y; },
                  [](RectTransform& r, float v) { r.SetLocalPosition({r.LocalPosition().x, v}); });
}

Tween MoveWorld(Target<SceneObject> object, Vec2 end, float duration) {
    return Layout(object, "tween::MoveWorld", end, duration, [](RectTransform& r) { return r.WorldPosition(); },
                  [](RectTransform& r, Vec2 v) { r.SetWorldPosition(v); });
}

// The angle is interpolated as a plain number without wrapping: going from 350 to 10 turns back
// through 340 degrees, not forward through 20.
Tween RotateTo(Target<SceneObject> object, float degrees, float duration) {
    return Layout(object, "tween::RotateTo", degrees, duration, [](RectTransform& r) { return r.rotation; },
                  [](RectTransform& r, float v) { r.rotation = v; });
}

Tween ScaleTo(Target<SceneObject> object, Vec2 end, float duration) {
    return Layout(object, "tween::ScaleTo", end, duration, [](RectTransform& r) { return r.scale; },
                  [](RectTransform& r, Vec2 v) { r.scale = v; });
}

Tween ScaleTo(Target<SceneObject> object, float uniform, float duration) {
    // Errors from this overload carry the same name as the Vec2 one, since the target is resolved
    // there.
    return ScaleTo(object, Vec2{uniform, uniform}, duration);
}

Tween SizeTo(Target<SceneObject> object, Vec2 end, float duration) {
    return Layout(object, "tween::SizeTo", end, duration, [](RectTransform& r) { return r.Size(); },
                  [](RectTransform& r, Vec2 v) { r.SetSize(v); });
}

Tween WidthTo(Target<SceneObject> object, float width, float duration) {
    // The height is read at each write and passed back, so WidthTo and HeightTo can run together.
    return Layout(object, "tween::WidthTo", width, duration, [](RectTransform& r) { return r.Size().x; },
                  [](RectTransform& r, float v) { r.SetSize({v, r.Size().y}); });
}

Tween HeightTo(Target<SceneObject> object, float height, float duration) {
    return Layout(object, "tween::HeightTo", height, duration, [](RectTransform& r) { return r.Size().y; },
                  [](RectTransform& r, float v) { r.SetSize({r.Size().x, v}); });
}

Tween PunchLocalPosition(Target<SceneObject> object, Vec2 punch, float duration, int vibrato, float elasticity) {
    // Only the axes the punch moves are written, so a move along the other axis can run beside it.
    return Punch(object, "tween::PunchLocalPosition", punch, duration, vibrato, elasticity,
                 [](RectTransform& r) { return r.LocalPosition(); },
                 [punch](RectTransform& r, Vec2 v) {
                     Vec2 now = r.LocalPosition();
                     // The test looks at the punch vector, not at the current swing, so a punched
                     // axis is still written when the curve passes through 0 and at the end, where
                     // it must land on its start. With a punch of (10, 0), x swings and y keeps
                     // whatever it holds now.
                     r.SetLocalPosition({punch.x != 0 ? v.x : now.x, punch.y != 0 ? v.y : now.y});
                 });
}

Tween PunchRotation(Target<SceneObject> object, float punch, float duration, int vibrato, float elasticity) {
    return Punch(object, "tween::PunchRotation", punch, duration, vibrato, elasticity,
                 [](RectTransform& r) { return r.rotation; }, [](RectTransform& r, float v) { r.rotation = v; });
}

Tween PunchScale(Target<SceneObject> object, Vec2 punch, float duration, int vibrato, float elasticity) {
    // Unlike PunchLocalPosition, this writes both axes: one with a punch of 0 is held at its
    // captured start, over any other tween of that axis.
    return Punch(object, "tween::PunchScale", punch, duration, vibrato, elasticity,
                 [](RectTransform& r) { return r.scale; }, [](RectTransform& r, Vec2 v) { r.scale = v; });
}

}  // namespace tr::tween
