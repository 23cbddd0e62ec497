// Resumable per-frame tasks as C++20 coroutines.
#include "engine/routine/Routine.h"

namespace eng {

void Routine::DestroyChain(Handle h) {
    Handle child = h.promise().child;
    h.promise().child = {};
    if (child) {
        DestroyChain(child);
    }
    promise_type::Destroy(h);
}

void Routine::DriveHandle(Handle h) {
    if (h.done()) {
        return;
    }
    promise_type& p = h.promise();
    if (p.child && !p.child.done()) {
        DriveHandle(p.child);
        if (!p.child.done()) {
            return;
        }
        // The awaited routine finished: the parent continues in the same step.
    }
    ResumeCleared(h);
    if (!h.done() && p.child) {
        AwaitChild(h);
    }
}

void Routine::AwaitChild(Handle h) {
    promise_type& p = h.promise();
    for (;;) {
        // Awaiting a new routine: it runs at once up to its first wait.
        DriveHandle(p.child);
        if (!p.child.done()) {
            return;
        }
        ResumeCleared(h);
        if (h.done() || !p.child) {
            return;
        }
    }
}

void Routine::Drive() {
    if (h_) {
        DriveHandle(h_);
    }
}

bool Routine::Step() {
    if (Done()) {
        return false;
    }
    Drive();
    if (h_.done() && h_.promise().Error()) {
        std::rethrow_exception(h_.promise().Error());
    }
    return !h_.done();
}

Routine::promise_type& Routine::Innermost() noexcept {
    Handle h = h_;
    while (h.promise().child && !h.promise().child.done()) {
        h = h.promise().child;
    }
    return h.promise();
}

Wait Routine::Pending() const {
    if (!h_ || h_.done()) {
        return {};
    }
    return const_cast<Routine*>(this)->Innermost().Describe();
}

}  // namespace eng
