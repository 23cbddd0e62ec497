// Runs started routines each frame.
#include "engine/routine/RoutineRunner.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

// What the `live` flag of a stopped entry points to.
constexpr bool kStopped = false;

}  // namespace

bool RoutineRunner::Entry::Stopped() const { return live == &kStopped; }

RoutineRunner::RoutineRunner(Engine& engine) : engine_(engine) {
    hooks_[0] = engine_.Loop().Add(Phase::Routines, [this] { RunPhase(false); });
    hooks_[1] = engine_.Loop().Add(Phase::EndOfFrame, [this] { RunPhase(true); });
}

RoutineRunner::~RoutineRunner() {
    for (auto& hook : hooks_) {
        hook.Reset();
    }
}

void RoutineRunner::Stamp(size_t i) {
    Routine::promise_type& p = entries_[i].routine.Innermost();
    WaitHead& w = p.head;
    EntryInfo& info = infos_[i];
    if (w.kind == WaitKind::EndOfFrame && !info.atEndOfFrame) {
        info.atEndOfFrame = true;
        ++endOfFrameWaiters_;
    }
    if (w.kind == WaitKind::None || w.stamped) {
        return;
    }
    w.stamped = true;
    const Clock& c = engine_.GetClock();
    w.frame = c.FrameCount();
    if (i < settled_) {
        settledFrame_ = std::max(settledFrame_, w.frame);
    }
    // Every wait that reads these has a tail; one for the next frame reads only its frame.
    if (WaitTail* t = p.tail) {
        t->time = w.kind == WaitKind::RealSeconds ? c.RealtimeSinceStartup() : c.Time();
        t->endOfFrameSerial = endOfFrameSerial_;
        t->fixedStep = c.FixedStepCount();
    }
}

// Kept out of the pass's loop, which it would cost a register.
[[gnu::noinline]] void RoutineRunner::MarkStopped(Entry& e) {
    e.live = &kStopped;
    anyStopped_ = true;
}

void RoutineRunner::Sweep() {
    anyStopped_ = false;
    size_t kept = 0;
    size_t settledKept = 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].Stopped()) {
            if (infos_[i].atEndOfFrame) {
                --endOfFrameWaiters_;
            }
            continue;
        }
        if (i < settled_) {
            ++settledKept;
        }
        if (kept != i) {
            entries_[kept] = std::move(entries_[i]);
            infos_[kept] = std::move(infos_[i]);
        }
        ++kept;
    }
    settled_ = settledKept;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(kept), entries_.end());
    infos_.erase(infos_.begin() + static_cast<std::ptrdiff_t>(kept), infos_.end());
}

void RoutineRunner::DriveEntry(size_t i) {
    EntryInfo& info = infos_[i];
    if (info.atEndOfFrame) {
        info.atEndOfFrame = false;
        --endOfFrameWaiters_;
    }
    entries_[i].routine.Drive();
    AfterDrive(i);
}

void RoutineRunner::AfterDrive(size_t i) {
    Entry& e = entries_[i];
    if (e.routine.Done()) {
        if (std::exception_ptr err = e.routine.Error()) {
            try {
                std::rethrow_exception(err);
            } catch (const std::exception& ex) {
                Logger::Write(LogType::Exception, std::string("routine failed: ") + ex.what());
            } catch (...) {
                Logger::Write(LogType::Exception, "routine failed with an unknown error");
            }
        }
        MarkStopped(e);
        return;
    }
    Stamp(i);
}

RoutineHandle RoutineRunner::Start(Routine routine, const void* owner, std::shared_ptr<LifeToken> life) {
    if (!routine.Valid() || routine.Done()) {
        return {};
    }
    const uint64_t id = nextId_++;
    const bool* live = life ? life->AliveFlag() : nullptr;
    entries_.push_back(Entry{std::move(routine), live});
    infos_.push_back(EntryInfo{std::move(life), id, owner, false});
    // The new entry is found again by its index after its first step, so a pass its step runs
    // must not sweep either.
    const DriveScope scope(driveDepth_);
    DriveEntry(entries_.size() - 1);
    return RoutineHandle{id};
}

void RoutineRunner::Stop(RoutineHandle handle) {
    for (size_t i = 0; i < infos_.size(); ++i) {
        if (infos_[i].id == handle.id) {
            MarkStopped(entries_[i]);
        }
    }
}

void RoutineRunner::StopAllOf(const void* owner) {
    for (size_t i = 0; i < infos_.size(); ++i) {
        if (infos_[i].owner == owner) {
            MarkStopped(entries_[i]);
        }
    }
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
    for (size_t i = 0; i < infos_.size(); ++i) {
        if (infos_[i].id == handle.id) {
            return entries_[i].Live();
        }
    }
    return false;
}

size_t RoutineRunner::Count() const {
    size_t n = 0;
    for (const auto& e : entries_) {
        n += e.Live() ? 1 : 0;
    }
    return n;
}

bool RoutineRunner::Ready(Entry& e, bool endOfFrame) {
    const Routine::promise_type& p = e.routine.Innermost();
    const WaitHead& w = p.head;
    const WaitTail* t = p.tail;
    const Clock& c = engine_.GetClock();
    constexpr double kEpsilon = 1e-9;  // sums of frame steps must not miss a deadline by rounding
    switch (w.kind) {
        case WaitKind::None:
            return !endOfFrame;
        case WaitKind::EndOfFrame:
            return endOfFrame && t->endOfFrameSerial < endOfFrameSerial_;
        case WaitKind::NextFrame:
            return !endOfFrame && c.FrameCount() > w.frame;
        case WaitKind::Seconds:
            return !endOfFrame && c.FrameCount() > w.frame && c.Time() - t->time + kEpsilon >= t->seconds;
        case WaitKind::RealSeconds:
            return !endOfFrame && c.FrameCount() > w.frame &&
                   c.RealtimeSinceStartup() - t->time + kEpsilon >= t->seconds;
        case WaitKind::Until:
            return !endOfFrame && (!t || !t->until || t->until());
        case WaitKind::FixedStep:
            return !endOfFrame && c.FixedStepCount() > t->fixedStep;
        case WaitKind::Routine:
            return false;  // the awaited routine's own wait is the innermost one
    }
    return false;
}

template <bool kCheckFrame>
inline void RoutineRunner::PassEntry(size_t i, int64_t frame) {
    Entry& e = entries_[i];
    // Most routines wait for the next frame on their own: those are resumed with their wait's
    // frame stamped for this one beforehand, so one that waits for the next frame again needs
    // nothing more (its wait is not at the end of the frame either). Everything else takes the
    // step out of line, so this one stays a straight run.
    WaitHead& w = e.routine.OwnWait();
    if (e.Live() && w.StampedNextFrame() && (!kCheckFrame || frame > w.frame)) [[likely]] {
        w.frame = frame;
        if (!e.routine.ResumeNextFrame()) [[unlikely]] {
            AfterDrive(i);
        }
        return;
    }
    PassOtherEntry(i, frame);
}

void RoutineRunner::PassOtherEntry(size_t i, int64_t frame) {
    Entry& e = entries_[i];
    if (!e.Live()) {
        MarkStopped(e);  // an owner that is gone stops its routines for good
        return;
    }
    // A next-frame wait stamped in this frame already (a routine started in it).
    if (const WaitHead& w = e.routine.OwnWait(); w.StampedNextFrame() && frame <= w.frame) {
        return;
    }
    if (Ready(e, false)) {
        DriveEntry(i);
    }
}

void RoutineRunner::RunFrames() {
    const int64_t frame = engine_.GetClock().FrameCount();
    // Routines started during this pass wait for the next one.
    const size_t n = entries_.size();
    uncheckedEnd_ = frame > settledFrame_ ? std::min(settled_, n) : 0;
    // From here on entries are stamped with this frame.
    settledFrame_ = std::max(settledFrame_, frame);
    size_t i = 0;
    for (; i < uncheckedEnd_; ++i) {
        PassEntry<false>(i, frame);
    }
    for (; i < n; ++i) {
        PassEntry<true>(i, frame);
    }
    uncheckedEnd_ = 0;
    settled_ = entries_.size();
}

void RoutineRunner::RunPhase(bool endOfFrame) {
    // A pass run from inside a routine must not sweep: the pass it runs in walks the entries by
    // index up to the count it read first, and a sweep would move them under it. The outermost
    // pass sweeps once every pass is over.
    const DriveScope scope(driveDepth_);
    if (endOfFrame) {
        ++endOfFrameSerial_;
        // Run from inside a routine, this pass may stamp entries the routines pass has yet to reach.
        uncheckedEnd_ = 0;
    } else {
        RunFrames();
        if (anyStopped_ && driveDepth_ == 1) {
            Sweep();
        }
        return;
    }
    if (endOfFrameWaiters_ > 0) {
        // Routines started during this pass wait for the next one.
        size_t n = entries_.size();
        for (size_t i = 0; i < n; ++i) {
            Entry& e = entries_[i];
            if (!e.Live()) {
                MarkStopped(e);  // an owner that is gone stops its routines for good
                continue;
            }
            if (Ready(e, endOfFrame)) {
                DriveEntry(i);
            }
        }
    }
    if (anyStopped_ && driveDepth_ == 1) {
        Sweep();
    }
}

}  // namespace eng
