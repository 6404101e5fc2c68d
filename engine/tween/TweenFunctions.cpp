/*
 * Hands each request to the manager that is current at the moment of the call. The To overloads go
 * through MakeTo, which wraps getter and setter in one value, and on through Animate into
 * TweenManager::Create, so plain and targeted tweens differ only in the object passed along. A
 * missing manager ends a call early with an empty handle, 0 or false.
 */
#include "engine/tween/TweenFunctions.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenManager.h"

namespace tr::tween {
namespace {

TweenManager* Manager(const char* what) {
    TweenManager* m = TweenManager::Current();
    if (!m) Log::Error(std::string(what) + ": no tween manager is current");
    return m;
}

template <class T>
Tween MakeTo(const Object* target, std::function<T()> get, std::function<void(T)> set, T end, float duration) {
    // Calling an empty std::function throws std::bad_function_call, so a missing accessor is
    // refused before a tween that would need it exists.
    if (!get || !set) {
        Log::Error("tween::To: the getter and the setter must both be set");
        return {};
    }
    return Animate(MakePropertyValue(end, std::move(get), std::move(set)), duration, target);
}

}  // namespace

Tween Animate(std::unique_ptr<TweenValue> value, float duration, const Object* target) {
    TweenManager* m = Manager("tween");
    return m ? m->Create(std::move(value), duration, target) : Tween{};
}

Tween To(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
    return MakeTo<float>(nullptr, std::move(get), std::move(set), end, duration);
}
Tween To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration) {
    return MakeTo<Vec2>(nullptr, std::move(get), std::move(set), end, duration);
}
Tween To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration) {
    return MakeTo<Color>(nullptr, std::move(get), std::move(set), end, duration);
}

Tween To(Target<const Object> target, std::function<float()> get, std::function<void(float)> set, float end,
         float duration) {
    // A null result must end the call here: to MakeTo a null object means an untied tween, which
    // would run on without its object.
    const Object* t = target.Need("tween::To");
    return t ? MakeTo<float>(t, std::move(get), std::move(set), end, duration) : Tween{};
}
Tween To(Target<const Object> target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end,
         float duration) {
    const Object* t = target.Need("tween::To");
    return t ? MakeTo<Vec2>(t, std::move(get), std::move(set), end, duration) : Tween{};
}
Tween To(Target<const Object> target, std::function<Color()> get, std::function<void(Color)> set, Color end,
         float duration) {
    const Object* t = target.Need("tween::To");
    return t ? MakeTo<Color>(t, std::move(get), std::move(set), end, duration) : Tween{};
}

Sequence NewSequence() {
    TweenManager* m = Manager("tween::NewSequence");
    return m ? m->CreateSequence() : Sequence{};
}

Tween DelayedCall(float seconds, std::function<void()> fn, const Object* target) {
    TweenManager* m = Manager("tween::DelayedCall");
    if (!m) return {};
    // With no value there is nothing to write, so the node is a plain timer. For 0.5 seconds and
    // steps of 0.2, the third step needs only 0.1 more and fires `fn`.
    return m->Create(nullptr, seconds, target).SetEase(Ease::Linear).OnComplete(std::move(fn));
}

int CompleteAll(const Object& target) {
    TweenManager* m = Manager("tween::CompleteAll");
    return m ? m->CompleteAll(target) : 0;
}

int KillAll(const Object& target) {
    TweenManager* m = Manager("tween::KillAll");
    return m ? m->KillAll(target) : 0;
}

bool IsTweening(const Object& target) {
    // Skips Manager, so asking without a current manager gives false and logs nothing.
    TweenManager* m = TweenManager::Current();
    return m && m->IsTweening(target);
}

}  // namespace tr::tween
