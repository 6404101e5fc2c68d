#include "platform/web/WebLoop.h"

#include <emscripten.h>
#include <emscripten/stack.h>

#include <cstdint>

#include <utility>

namespace tr {
namespace {

struct LoopState {
    std::function<bool()> frame;
    bool shown = false;
};

// Sets the stack pointer to keep whenever it lies above it: after the current task (main's exit)
// and before each frame. JS sets it, so the setting outlasts the calls that made it.
EM_JS(void, HoldStackBelow, (std::uintptr_t keep), {
    function hold() {
        if (stackSave() > keep) stackRestore(keep);
    }
    Promise.resolve().then(hold);
    Module.preMainLoop = hold;
});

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
    // Leaving main by the exception below gives its stack back in the runtime's eyes, though the
    // objects main and the runner keep there live on and the frame refers to them. Every later
    // call into the game (the frames, the page's input events) therefore runs below this point:
    // once main has been left, and again before each frame.
    std::uintptr_t keep = emscripten_stack_get_current();
    HoldStackBelow(keep);
    // 0 frames per second: the display's own pace. The last argument never returns from here.
    emscripten_set_main_loop_arg(OneFrame, &state, 0, 1);
}

}  // namespace tr
