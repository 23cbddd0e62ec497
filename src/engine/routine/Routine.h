// Resumable per-frame tasks as C++20 coroutines, with the waits they can suspend on.
#pragma once

#include <coroutine>
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <new>
#include <utility>

#include "engine/routine/FramePool.h"

namespace eng {

/// What a suspended routine waits for.
enum class WaitKind : uint8_t {
    None,         ///< not waiting (finished, or not started)
    NextFrame,    ///< the next frame
    Seconds,      ///< an amount of scaled game time
    RealSeconds,  ///< an amount of unscaled real time
    EndOfFrame,   ///< the end of the current frame
    Until,        ///< a condition, checked once per frame
    Routine,      ///< another routine to finish
    FixedStep,    ///< the next fixed step of the game clock
};

/// A pending wait, with the moment it was made (stamped by the runner): what a routine reports
/// of its wait, and what a routine stepping another by hand can await to wait the same way.
struct Wait {
    WaitKind kind = WaitKind::None;
    // Stamps, set by the runner when the wait starts (a next-frame wait that follows another
    // in the runner's pass has its frame stamped again, its time and serial left as they were:
    // it reads neither).
    bool stamped = false;
    int64_t frame = 0;
    double seconds = 0;  ///< Seconds / RealSeconds
    double time = 0;
    uint64_t endOfFrameSerial = 0;
    std::function<bool()> until;  ///< Until
    int64_t fixedStep = 0;
};

/// What a runner reads of a routine's wait every frame, kept in the routine's frame: `kind` and
/// `stamped` stay the first two members, read as one by StampedNextFrame.
struct WaitHead {
    WaitKind kind = WaitKind::None;
    bool stamped = false;
    int64_t frame = 0;

    /// A next-frame wait the runner has stamped: what the runner asks of every routine before and
    /// after each resume, so both leading bytes are read and compared at once.
    [[nodiscard]] bool StampedNextFrame() const noexcept {
        uint16_t lead;
        std::memcpy(&lead, this, sizeof lead);
        // The same two bytes in either byte order: kind NextFrame (1), stamped (true is 1).
        static_assert(static_cast<uint8_t>(WaitKind::NextFrame) == 1 && sizeof(bool) == 1);
        return lead == 0x0101;
    }
};

/// The rest of a routine's wait, and its error: a block of the frame pool of its own, taken at
/// the first wait that needs more than the head and kept while the routine lives. A routine that
/// only ever waits for frames never takes one, so its frame stays one cache line.
struct WaitTail {
    double seconds = 0;
    double time = 0;
    uint64_t endOfFrameSerial = 0;
    int64_t fixedStep = 0;
    std::function<bool()> until;
    std::exception_ptr error;
};

/// Awaitable: resume on the next frame.
struct NextFrame {};
/// Awaitable: resume once `seconds` of scaled game time have passed (at least one frame later).
struct WaitSeconds {
    double seconds;
};
/// Awaitable: resume once `seconds` of real time have passed (at least one frame later).
struct WaitRealSeconds {
    double seconds;
};
/// Awaitable: resume at the end of the current frame.
struct EndOfFrame {};
/// Awaitable: resume in the first frame that runs a fixed step after this wait began (once per
/// frame, however many fixed steps that frame runs).
struct WaitForFixedUpdate {};
/// Awaitable: resume once the condition holds; no suspension when it already holds.
/// Name it before awaiting when the condition is a capturing lambda: GCC 12 destroys a lambda
/// temporary of a `co_await` expression twice (`Until wait{[p] {...}}; co_await std::move(wait);`).
struct Until {
    std::function<bool()> condition;
};

/// A coroutine that runs over frames. Made lazily: nothing runs until it is started by a
/// runner (which runs it to its first wait at once) or stepped by hand.
/// A lambda's captures live in the lambda object, not in the routine: keep a capturing
/// lambda alive while its routine runs (or pass what it needs as parameters).
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        // Four words, so that a routine without locals fits its frame in one cache line.
        WaitHead head;
        Handle child;  // routine awaited by this one
        WaitTail* tail = nullptr;

        promise_type() = default;
        promise_type(const promise_type&) = delete;
        promise_type& operator=(const promise_type&) = delete;
        // No destructor of its own: the tail goes back in Destroy, before the frame. A frame whose
        // destruction is one call to the pool lets a routine without locals resume without
        // saving registers: its resume and its destroy share one function, and a destroy that
        // called out twice made every resume save and restore two.
        /// Destroys the frame of `h` with its tail: how every routine frame ends.
        static void Destroy(Handle h) noexcept {
            if (WaitTail* t = h.promise().tail) {
                t->~WaitTail();
                FramePool::Release(t, sizeof(WaitTail));
            }
            h.destroy();
        }
        WaitTail& Tail() {
            if (!tail) {
                tail = new (FramePool::Allocate(sizeof(WaitTail))) WaitTail;
            }
            return *tail;
        }
        [[nodiscard]] std::exception_ptr Error() const { return tail ? tail->error : nullptr; }
        /// Back to "not waiting" without touching more than it must: the runner does this at every
        /// resume, so an empty condition is left as it is rather than assigned again.
        void ClearWait() {
            head.kind = WaitKind::None;
            head.stamped = false;
            if (tail) {
                tail->seconds = 0;
                if (tail->until) {
                    tail->until = nullptr;
                }
            }
        }
        /// The wait as a value.
        [[nodiscard]] Wait Describe() const {
            Wait w;
            w.kind = head.kind;
            w.stamped = head.stamped;
            w.frame = head.frame;
            if (tail) {
                w.seconds = tail->seconds;
                w.time = tail->time;
                w.endOfFrameSerial = tail->endOfFrameSerial;
                w.fixedStep = tail->fixedStep;
                w.until = tail->until;
            }
            return w;
        }

        // Frames come from the frame pool: side by side and cache-line aligned for the pass.
        static void* operator new(size_t size) { return FramePool::Allocate(size); }
        static void operator delete(void* frame, size_t size) noexcept { FramePool::Release(frame, size); }

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        /// A finished routine waits for nothing: a runner that sees a stamped next-frame wait
        /// after a resume then knows the routine neither finished nor awaits another.
        struct FinalAwaiter {
            bool await_ready() const noexcept { return false; }
            void await_suspend(Handle h) const noexcept { h.promise().head.kind = WaitKind::None; }
            void await_resume() const noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Tail().error = std::current_exception(); }

        /// A wait on frames or time: only its kind and span are written. Its tail was taken when
        /// the wait was made, where a failure to take one is the routine's error.
        struct SimpleAwaiter {
            promise_type& p;
            WaitKind kind;
            double seconds;
            bool await_ready() const noexcept { return false; }
            void await_suspend(Handle) noexcept {
                p.ClearWait();
                p.head.kind = kind;
                p.tail->seconds = seconds;
            }
            void await_resume() const noexcept {}
        };
        struct WaitAwaiter {
            promise_type& p;
            Wait w;
            bool await_ready() const noexcept { return false; }
            void await_suspend(Handle) {
                p.head.kind = w.kind;
                p.head.stamped = false;
                p.head.frame = w.frame;
                // Taken when the wait was made if it needs one; else the last wait's is overwritten.
                if (WaitTail* t = p.tail) {
                    t->seconds = w.seconds;
                    t->time = w.time;
                    t->endOfFrameSerial = w.endOfFrameSerial;
                    t->fixedStep = w.fixedStep;
                    t->until = std::move(w.until);
                }
            }
            void await_resume() const noexcept {}
        };
        struct UntilAwaiter {
            promise_type& p;
            std::function<bool()> condition;
            bool await_ready() const { return !condition || condition(); }
            void await_suspend(Handle) {
                p.ClearWait();
                p.head.kind = WaitKind::Until;
                p.Tail().until = std::move(condition);
            }
            void await_resume() const noexcept {}
        };
        struct ChildAwaiter {
            promise_type& p;
            Handle child;
            bool await_ready() const noexcept { return !child; }
            void await_suspend(Handle) {
                p.ClearWait();
                p.head.kind = WaitKind::Routine;
                p.child = child;
            }
            // The child's failure surfaces in the parent, which may catch it.
            void await_resume() {
                Handle c = std::exchange(p.child, {});
                if (!c) {
                    return;
                }
                std::exception_ptr e = c.promise().Error();
                Destroy(c);
                if (e) {
                    std::rethrow_exception(e);
                }
            }
        };

        /// The next-frame wait, the one most routines wait on every frame: it writes nothing.
        /// Whatever resumed the routine left the wait as that one: a general resume makes it an
        /// unstamped next-frame wait (no span, no condition) and every other wait, and the end,
        /// writes its own kind over it; the runner's own resume of a routine already waiting for
        /// the next frame leaves that wait as it is, stamped for this frame first.
        struct NextFrameAwaiter {
            bool await_ready() const noexcept { return false; }
            void await_suspend(Handle) const noexcept {}
            void await_resume() const noexcept {}
        };

        static Wait Make(WaitKind kind) {
            Wait w;
            w.kind = kind;
            return w;
        }
        NextFrameAwaiter await_transform(NextFrame) const noexcept { return {}; }
        // The runner stamps these waits' time, serial or step into the tail.
        SimpleAwaiter await_transform(WaitSeconds s) { return Simple(WaitKind::Seconds, s.seconds); }
        SimpleAwaiter await_transform(WaitRealSeconds s) { return Simple(WaitKind::RealSeconds, s.seconds); }
        SimpleAwaiter await_transform(EndOfFrame) { return Simple(WaitKind::EndOfFrame, 0); }
        SimpleAwaiter await_transform(WaitForFixedUpdate) { return Simple(WaitKind::FixedStep, 0); }
        SimpleAwaiter Simple(WaitKind kind, double seconds) {
            Tail();
            return {*this, kind, seconds};
        }
        UntilAwaiter await_transform(Until u) { return {*this, std::move(u.condition)}; }
        /// Waits as `w` says, from now on (a runner that steps a routine by hand waits as the
        /// routine's own pending wait asks). `None` waits for the next frame; a `Routine` wait
        /// names no routine here, so it too waits for the next frame.
        WaitAwaiter await_transform(Wait w) {
            if (w.kind == WaitKind::None || w.kind == WaitKind::Routine) {
                return {*this, Make(WaitKind::NextFrame)};
            }
            if (w.kind != WaitKind::NextFrame || w.seconds != 0 || w.until) {
                Tail();
            }
            return {*this, std::move(w)};
        }
        ChildAwaiter await_transform(Routine&& r) { return {*this, r.Release()}; }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    /// Single step: resumes the routine once, whatever it waits for (an awaited routine is
    /// stepped in its place). Returns true while it is unfinished. An error escaping the
    /// routine is rethrown here.
    bool Step();
    /// The wait the routine is suspended on (that of the innermost awaited routine); no wait
    /// once it finished.
    [[nodiscard]] Wait Pending() const;
    [[nodiscard]] bool Done() const { return !h_ || h_.done(); }
    [[nodiscard]] bool Valid() const { return static_cast<bool>(h_); }
    /// The error that ended the routine, if any.
    [[nodiscard]] std::exception_ptr Error() const { return h_ ? h_.promise().Error() : nullptr; }

    /// Resumes the innermost suspended frame once, starting awaited routines and resuming
    /// parents whose awaited routine finished. Used by runners; does not rethrow.
    void Drive();

    /// For runners: the routine's own wait (not that of a routine it awaits) of a valid routine.
    /// While it is a stamped next-frame wait the routine is unfinished and awaits no other: only
    /// the next-frame awaiter leaves one, and finishing or awaiting a routine writes another kind.
    [[nodiscard]] WaitHead& OwnWait() noexcept { return h_.promise().head; }
    /// For runners: the promise of the innermost awaited routine of a valid routine, whose wait
    /// the runner stamps and checks (a finished routine's own, which waits for nothing).
    [[nodiscard]] promise_type& Innermost() noexcept;
    /// For runners: resumes a valid routine whose OwnWait() is a stamped next-frame wait, without
    /// clearing that wait first (the runner stamped it for the wait to come). Returns true when
    /// it waits so again; otherwise it finished, waits on something else, or awaits a routine,
    /// which then runs at once as Drive starts it. Does not rethrow. Nothing of this object is
    /// read after the resume, so a runner may move it meanwhile (a routine starting others).
    bool ResumeNextFrame() {
        const Handle h = h_;
        h.resume();
        if (h.promise().head.StampedNextFrame()) {
            return true;
        }
        if (!h.done() && h.promise().child) {
            AwaitChild(h);
        }
        return false;
    }

private:
    explicit Routine(Handle h) : h_(h) {}
    Handle Release() { return std::exchange(h_, {}); }
    void Reset() {
        if (h_) {
            DestroyChain(h_);
            h_ = {};
        }
    }
    static void DestroyChain(Handle h);
    /// Resumes `h` as any resume but the runner's next-frame one does: from a cleared wait that a
    /// next-frame await leaves as it is.
    static void ResumeCleared(Handle h) {
        promise_type& p = h.promise();
        p.ClearWait();
        p.head.kind = WaitKind::NextFrame;
        h.resume();
    }
    static void DriveHandle(Handle h);
    /// The rest of a step of `h`, just suspended on a routine it awaits: that one runs at once
    /// up to its first wait, and `h` goes on in the same step while what it awaits finishes.
    static void AwaitChild(Handle h);

    Handle h_;
};

// Four words: with the frame's own two pointers and resume point, a routine without locals takes
// one cache line, which is what the runner's pass walks.
static_assert(sizeof(Routine::promise_type) <= 32);

}  // namespace eng
