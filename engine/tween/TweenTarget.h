#pragma once
// The target parameter of the tween-creating functions: takes an object by reference or by pointer,
// so a null pointer from a failed look-up is refused with an error instead of being dereferenced.
#include <string>

#include "engine/core/Log.h"

namespace tr::tween {

template <class T>
class Target {
public:
    /// The object itself.
    Target(T& object) : m_object(&object) {}
    /// The object a look-up found, or null (refused by Need).
    Target(T* object) : m_object(object) {}

    /// The object, or null after logging an error that names the refused call.
    T* Need(const char* what) const {
        if (!m_object) Log::Error(std::string(what) + ": the target is null");
        return m_object;
    }

private:
    T* m_object;
};

}  // namespace tr::tween
