// Filing system classes.
#include "engine/ecs/SystemCatalogue.h"

#include <algorithm>

namespace eng::ecs {

// Keeps at most one entry per class, the first filed, by a linear search; a pointer from Find may
// dangle once another entry is added.
void SystemCatalogue::Add(Entry entry) {
    if (!Find(entry.type)) {
        entries_.push_back(std::move(entry));
    }
}

const SystemCatalogue::Entry* SystemCatalogue::Find(std::type_index type) const {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.type == type; });
    return it == entries_.end() ? nullptr : &*it;
}

}  // namespace eng::ecs
