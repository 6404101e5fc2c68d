#include "platform/web/WebLoop.h"

#include <emscripten.h>

#include <utility>

namespace tr {
namespace {

struct LoopState {
    std::function<bool()> frame;
    bool shown = false;
};

void OneFrame(void* arg) {
    auto* state = static_cast<LoopState*>(arg);
    if (!state->frame()) {
        emscripten_cancel_main_loop();
        EM_ASM({ if (Module.onGameEnded) Module.onGameEnded(); });
        return;
    }
    if (!state->shown) {
        state->shown = true;
        EM_ASM({ if (Module.onFirstFrame) Module.onFirstFrame(); });
    }
}

}  // namespace

void WebLoop::Run(std::function<bool()> frame) {
    static LoopState state;
    state.frame = std::move(frame);
    // 0 frames per second: the display's own pace. The last argument never returns from here.
    emscripten_set_main_loop_arg(OneFrame, &state, 0, 1);
}

}  // namespace tr
