// Timed calls of component members.
#include "engine/scene/TimedCalls.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace eng {

void TimedCalls::Add(Component& owner, std::unique_ptr<TimedMember> member, double now, double delay, double rate) {
    if (!member || !owner.IsAlive()) {
        return;
    }
    auto e = std::make_unique<Entry>();
    e->owner = &owner;
    e->life = owner.Life();
    e->member = std::move(member);
    e->due = now + (delay > 0 ? delay : 0);
    e->rate = rate;
    entries_.push_back(std::move(e));
}

void TimedCalls::Cancel(const Component& owner, const TimedMember* member) {
    for (auto& e : entries_) {
        if (Live(*e) && e->owner == &owner && (!member || e->member->Same(*member))) {
            e->done = true;
        }
    }
}

bool TimedCalls::Pending(const Component& owner, const TimedMember* member) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const std::unique_ptr<Entry>& e) {
        return Live(*e) && e->owner == &owner && (!member || e->member->Same(*member));
    });
}

size_t TimedCalls::Count() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [this](const std::unique_ptr<Entry>& e) { return Live(*e); }));
}

void TimedCalls::Run(double now) {
    if (entries_.empty() || running_) {
        return;
    }
    running_ = true;
    due_.clear();
    for (auto& e : entries_) {
        if (Live(*e) && e->due <= now) {
            due_.push_back(e.get());
        }
    }
    // The entries are in scheduling order, so a stable sort keeps that order among equal times.
    std::stable_sort(due_.begin(), due_.end(), [](const Entry* a, const Entry* b) { return a->due < b->due; });
    for (Entry* e : due_) {
        if (!Live(*e)) {
            continue;  // cancelled, or its owner ended, by an earlier call of this pass
        }
        if (e->rate < 0) {
            e->done = true;  // so the call may schedule its member again
        } else {
            e->due += e->rate;
            if (e->due <= now) {
                e->due = now + e->rate;  // a long frame: the next call one interval on, never a burst
            }
        }
        try {
            e->member->Call(*e->owner);
        } catch (const std::exception& ex) {
            Logger::Write(LogType::Exception,
                          "a timed call of a component on '" + e->owner->name() + "' failed: " + ex.what());
        } catch (...) {
            Logger::Write(LogType::Exception, "a timed call of a component on '" + e->owner->name() + "' failed");
        }
    }
    due_.clear();
    std::erase_if(entries_, [this](const std::unique_ptr<Entry>& e) { return !Live(*e); });
    running_ = false;
}

}  // namespace eng
