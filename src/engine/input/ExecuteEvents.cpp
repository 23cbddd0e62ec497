// Event dispatch to handlers.
#include "engine/input/ExecuteEvents.h"

namespace eng {

std::vector<Component*>& ExecuteEvents::Scratch() {
    static std::vector<Component*> list;  // main thread only, like every dispatch
    return list;
}

}  // namespace eng
