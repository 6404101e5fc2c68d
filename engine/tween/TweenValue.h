#pragma once
// What a tween animates: a value read from its target once (the start) and written back at each
// eased progress. The manager calls these only while the tween's target object is alive.
#include <memory>
#include <utility>

namespace tr {

class TweenValue {
public:
    virtual ~TweenValue() = default;
    /// Reads the start value from the target; `relative` makes the end an offset from it. Runs once, on
    /// the tween's first run; restarts reuse what it read.
    virtual void Capture(bool relative) = 0;
    /// Writes the value at eased progress t: exactly the start at 0, exactly the end at 1; curves such as
    /// back or elastic pass values outside 0..1.
    virtual void Apply(float t) = 0;
    /// True when Capture and Apply run no game code (they only read and write the target), so the
    /// manager need not check after them whether the target still lives.
    virtual bool Pure() const { return false; }
};

/// Blend of two values, exact at both ends (t = 0 gives a, t = 1 gives b).
template <class T>
constexpr T Mix(T a, T b, float t) {
    return a * (1 - t) + b * t;
}

/// A value reached through a getter and a setter (lambdas or function objects taken by value).
template <class T, class Get, class Set>
class PropertyValue final : public TweenValue {
public:
    PropertyValue(T end, Get get, Set set, bool pure)
        : m_param(end), m_pure(pure), m_get(std::move(get)), m_set(std::move(set)) {}
    void Capture(bool relative) override {
        m_start = m_get();
        m_end = relative ? m_start + m_param : m_param;
    }
    void Apply(float t) override { m_set(Mix(m_start, m_end, t)); }
    bool Pure() const override { return m_pure; }

private:
    T m_param;
    bool m_pure;
    T m_start{}, m_end{};
    Get m_get;
    Set m_set;
};

/// Makes a PropertyValue, deducing the accessor types; `pure` promises the accessors run no game code.
template <class T, class Get, class Set>
std::unique_ptr<TweenValue> MakePropertyValue(T end, Get get, Set set, bool pure = false) {
    return std::make_unique<PropertyValue<T, Get, Set>>(end, std::move(get), std::move(set), pure);
}

}  // namespace tr
