// The fixed phase order of one frame.
#include "engine/core/FrameLoop.h"

#include <algorithm>

#include "engine/core/Subscription.h"

namespace eng {

Subscription FrameLoop::Add(Phase phase, Hook hook) {
    uint64_t id = nextId_++;
    phases_[static_cast<size_t>(phase)].push_back({id, std::move(hook)});
    return Subscription(link_, id);
}

size_t FrameLoop::Count(Phase phase) const {
    size_t n = 0;
    for (const auto& e : phases_[static_cast<size_t>(phase)]) {
        n += e.hook ? 1 : 0;
    }
    return n;
}

void FrameLoop::Unsubscribe(uint64_t id) {
    for (auto& list : phases_) {
        for (auto& e : list) {
            if (e.id == id) {
                e.hook = nullptr;  // compacted on the next run, so a running phase is not disturbed
            }
        }
    }
}

bool FrameLoop::Subscribed(uint64_t id) const {
    for (const auto& list : phases_) {
        for (const auto& e : list) {
            if (e.id == id && e.hook) {
                return true;
            }
        }
    }
    return false;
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
