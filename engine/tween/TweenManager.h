#pragma once
// Placeholder until the tween library lands: the frame loop's entry points only.
namespace tr {

class TweenManager {
public:
    void Step(float /*dt*/) {}
    static TweenManager* Current() { return s_current; }
    static void SetCurrent(TweenManager* m) { s_current = m; }

private:
    static inline TweenManager* s_current = nullptr;
};

}  // namespace tr
