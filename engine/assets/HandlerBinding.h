#pragma once
// One handler bound to a button in scene data: a target component, a registered handler of its
// class and the handler's argument.
#include "engine/assets/ClassRegistry.h"
#include "engine/scene/Object.h"

namespace tr {

struct HandlerBinding {
    Ref<Component> target;
    const HandlerInfo* handler = nullptr;
    HandlerArg arg;
    std::string handlerName;  // kept for log lines

    /// Calls the handler; logs an error and does nothing when the target is gone.
    void Invoke() const;
};

}  // namespace tr
