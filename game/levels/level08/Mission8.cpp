#include "game/levels/level08/Mission8.h"

#include "engine/core/Random.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace game {

void Mission8::Start() { tr::StartRoutine(*this, Flicker(), "lights"); }

tr::Routine Mission8::Flicker() {
    while (true) {
        // The shared seeded source, so a replay or a monkey run sees the same flashes.
        if (tr::Random::Range(0, 5) == 0)
            for (const tr::Ref<tr::Image>& ref : m_LightImages)
                if (tr::Image* light = ref.Get()) {
                    light->SetColor({1, 1, 1, 1});
                    tr::tween::FadeAlpha(*light, 0, 1);  // a flash still dying is overtaken, not finished
                }
        co_await tr::WaitSeconds(1);
    }
}

}  // namespace game
