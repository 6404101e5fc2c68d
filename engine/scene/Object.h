#pragma once
// Base of scene objects and components, and generation-checked handles to them.
// A handle (Ref) reads as empty once its object is gone, so no reference in scene data,
// tween or routine ever dangles.
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace tr {

struct ObjectId {
    std::uint32_t index = 0;       // slot in the object table; 0 is never used
    std::uint32_t generation = 0;  // bumped each time the slot is freed
    constexpr bool operator==(const ObjectId&) const = default;
    constexpr explicit operator bool() const { return index != 0; }
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return m_id; }
    /// True once destruction was requested; the object still exists until the end of the frame.
    bool IsDestroying() const { return m_destroying; }

    /// The live object with this id, or null.
    static Object* Find(ObjectId id);
    /// Number of live objects (for leak checks in tests).
    static std::uint32_t LiveCount();

protected:
    friend class Scene;
    friend class SceneObject;
    bool m_destroying = false;

private:
    ObjectId m_id;
};

/// A weak, typed handle. Get() returns null after the object was destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : m_id(p ? static_cast<const Object*>(p)->Id() : ObjectId{}) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : Ref(o.Get()) {}

    T* Get() const {
        Object* o = Object::Find(m_id);
        return o ? static_cast<T*>(o) : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    /// True when the handle was never set (as opposed to set and since destroyed).
    bool IsUnset() const { return !m_id; }
    ObjectId Id() const { return m_id; }
    bool operator==(const Ref& o) const { return m_id == o.m_id; }
    bool operator==(const T* p) const { return Get() == p; }

private:
    ObjectId m_id;
};

}  // namespace tr
