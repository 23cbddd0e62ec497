// Sequences: children and callbacks on one timeline.
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace eng {

// Plays child tweens and callbacks from one list of timed items. The building methods adopt a
// child, give it a start time and stretch the duration, which begins at 0. On each update Apply
// turns the eased share into a timeline time, sends each child its local time and fires the
// callbacks passed since the last update. Killing the sequence ends its remaining children.
Sequence::Sequence(TweenManager& manager) : Tween(manager, 0) { SetEase(Ease::Linear); }

// An endless child is refused because the timeline needs a finite end. On refusal the building
// methods change nothing and still return the sequence, so a chain of calls goes on.
bool Sequence::Adopt(Tween& t) {
    if (&t == this || t.parent_ || t.started_ || t.killed_ || t.loops_ < 0) {
        Logger::Write(LogType::Warning,
                      "tween: a sequence takes only fresh, finite tweens of no other sequence; skipped");
        return false;
    }
    t.parent_ = this;
    return true;
}

void Sequence::Place(float at, Tween* t, Callback cb) {
    at = std::isfinite(at) && at > 0 ? at : 0;
    items_.push_back({at, t, std::move(cb)});
    // The child's length is read once, here; changing it afterwards does not move the end of the
    // timeline.
    const float end = at + (t ? t->FullDuration() : 0);
    duration_ = std::max(duration_, end);
}

Sequence& Sequence::Append(Tween& t) {
    if (Adopt(t)) {
        // Must be noted before Place extends the duration. After children of 2 s and 3 s this is 2
        // and the duration 5; a joined 4 s child then starts at 2 and moves the end to 6.
        lastAppend_ = duration_;
        Place(duration_, &t, nullptr);
    }
    return *this;
}

Sequence& Sequence::Join(Tween& t) {
    if (Adopt(t)) {
        Place(lastAppend_, &t, nullptr);
    }
    return *this;
}

Sequence& Sequence::Insert(float at, Tween& t) {
    if (Adopt(t)) {
        Place(at, &t, nullptr);
    }
    return *this;
}

Sequence& Sequence::Prepend(Tween& t) {
    if (Adopt(t)) {
        const float d = t.FullDuration();
        // Everything already placed moves back by the new child's length, the join point included,
        // so a later Join still lines up with the last appended child.
        for (Item& i : items_) {
            i.start += d;
        }
        duration_ += d;
        lastAppend_ += d;
        items_.insert(items_.begin(), {0, &t, nullptr});
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (std::isfinite(seconds) && seconds > 0) {
        // A gap needs no item: the next Append simply starts at the later end.
        duration_ += seconds;
    }
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (std::isfinite(seconds) && seconds > 0) {
        for (Item& i : items_) {
            i.start += seconds;
        }
        duration_ += seconds;
        lastAppend_ += seconds;
    }
    return *this;
}

Sequence& Sequence::AppendCallback(Callback cb) {
    Place(duration_, nullptr, std::move(cb));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, Callback cb) {
    Place(at, nullptr, std::move(cb));
    return *this;
}

void Sequence::Apply(float eased, int loop, float) {
    const float time = eased * duration_;
    // Lets a callback placed exactly at the starting time fire, which the strict comparison with
    // prev would otherwise leave out.
    bool fresh = prevLoop_ < 0;
    if (loop != prevLoop_ && !fresh && loopType_ == LoopType::Restart) {
        fresh = true;  // a restarted loop passes its callbacks again
        prevTime_ = 0;
    }
    const bool forward = time >= prevTime_;
    const float prev = prevTime_;
    prevTime_ = time;
    prevLoop_ = loop;
    auto step = [&](Item& it) {
        // A callback may kill the sequence partway through, and the items after it must then not
        // run.
        if (killed_) {
            return;
        }
        if (it.tween) {
            // Children get every update, so this time can be negative before their start or lie
            // past their end.
            it.tween->GotoFromParent(time - it.start);
            return;
        }
        // The intervals are half open so that neighbouring updates do not fire a callback twice.
        // Going from 1 to 2 fires one at 2 but not one at 1; going back from 2 to 1 fires the one
        // at 2, and the one at 1 waits until time drops below 1.
        const bool passed = forward ? ((it.start > prev || (fresh && it.start >= prev)) && it.start <= time)
                                    : (it.start <= prev && it.start > time);
        if (passed) {
            Fire(it.callback);
        }
    };
    // Forwards children run in timeline order; backwards, the last first, so the earliest
    // child's start value is the one left on a shared property.
    if (forward) {
        for (size_t i = 0; i < items_.size(); ++i) {
            step(items_[i]);
        }
    } else {
        for (size_t i = items_.size(); i-- > 0;) {
            step(items_[i]);
        }
    }
}

void Sequence::OnKilled() {
    for (Item& i : items_) {
        if (i.tween && !i.tween->killed_) {
            i.tween->EndSilently();
        }
    }
}

}  // namespace eng
