// The fixed phase order of one frame.
#include "engine/core/FrameLoop.h"

#include <algorithm>

namespace eng {

uint64_t FrameLoop::Add(Phase phase, Hook hook) {
    uint64_t id = nextId_++;
    phases_[static_cast<size_t>(phase)].push_back({id, std::move(hook)});
    return id;
}

void FrameLoop::Remove(uint64_t id) {
    for (auto& list : phases_) {
        for (auto& e : list) {
            if (e.id == id) {
                e.hook = nullptr;  // compacted on the next run, so a running phase is not disturbed
            }
        }
    }
}

void FrameLoop::Run(Phase phase) {
    auto& list = phases_[static_cast<size_t>(phase)];
    size_t n = list.size();
    for (size_t i = 0; i < n && i < list.size(); ++i) {
        if (list[i].hook) {
            Hook hook = list[i].hook;  // the list may grow while it runs
            hook();
        }
    }
    std::erase_if(list, [](const Entry& e) { return !e.hook; });
}

}  // namespace eng
