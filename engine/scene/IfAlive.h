#pragma once
// Delayed callbacks (tween ends, overlay close actions) that may fire after their object is gone.
#include <utility>

#include "engine/scene/Object.h"

namespace tr {

/// A callable that runs body(*object) when called, or does nothing once the object was destroyed.
/// It holds only a weak handle, so it never keeps the object nor dangles.
template <class T, class F>
auto IfAlive(T* object, F body) {
    return [ref = Ref<T>(object), body = std::move(body)]() mutable {
        if (T* alive = ref.Get()) body(*alive);
    };
}

}  // namespace tr
