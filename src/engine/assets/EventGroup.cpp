// A group of message listeners that leave the dispatcher together.
#include "engine/assets/EventGroup.h"

namespace eng {

void EventGroup::RemoveAllListener() {
    for (uint64_t id : ids_) {
        MessageDispatcher::RemoveListener(id);
    }
    ids_.clear();
}

}  // namespace eng
