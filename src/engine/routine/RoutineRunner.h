// Runs started routines each frame, resuming those whose wait is over.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/fwd.h"
#include "engine/core/Life.h"
#include "engine/core/Service.h"
#include "engine/core/Subscription.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

namespace eng {

/// The engine's routine scheduler. Routines resume in start order: waits on frames, time
/// and conditions in the Routines phase, end-of-frame waits in the EndOfFrame phase. A
/// routine whose owner is destroyed stops. An error escaping a routine is logged and ends it.
class RoutineRunner final : public Service {
public:
    explicit RoutineRunner(Engine& engine);
    ~RoutineRunner() override;

    /// Starts `routine` (it runs at once up to its first wait). `owner` groups routines for
    /// `StopAll`; `life` stops the routine when its owner is destroyed.
    RoutineHandle Start(Routine routine, const void* owner = nullptr, std::shared_ptr<LifeToken> life = {});
    /// Stops a routine; a routine may stop itself. Unknown handles are ignored.
    void Stop(RoutineHandle handle);
    /// Stops every routine started with `owner`.
    void StopAll(const void* owner) {
        if (!entries_.empty()) {  // asked for every component of an object deactivated
            StopAllOf(owner);
        }
    }
    [[nodiscard]] bool IsRunning(RoutineHandle handle) const;
    /// Number of routines still running.
    [[nodiscard]] size_t Count() const;

private:
    // What the pass reads of every entry every frame, and nothing else, so that it walks as few
    // bytes as it can.
    struct Entry {
        Routine routine;
        // The flag the pass reads to know the routine may run: its owner's life, none for a
        // routine without one (so the pass reads no flag for it), or an always-clear one once the
        // routine is stopped.
        const bool* live = nullptr;

        [[nodiscard]] bool Stopped() const;
        /// Neither stopped nor outlived by its owner.
        [[nodiscard]] bool Live() const { return !live || *live; }
    };
    // The rest of an entry, at the same index in infos_.
    struct EntryInfo {
        std::shared_ptr<LifeToken> life;  // keeps the flag an entry's `live` may point to
        uint64_t id = 0;
        const void* owner = nullptr;
        bool atEndOfFrame = false;  // counted in endOfFrameWaiters_
    };

    void StopAllOf(const void* owner);
    void RunPhase(bool endOfFrame);
    /// The Routines phase's pass.
    void RunFrames();
    /// The pass's step of entry `i` in frame `frame`. Without `kCheckFrame` a stamped next-frame
    /// wait is taken as over without its frame being compared: for entries known to be stamped
    /// in an earlier frame.
    template <bool kCheckFrame>
    void PassEntry(size_t i, int64_t frame);
    /// The rest of PassEntry: an entry stopped or outlived, a next-frame wait stamped in this
    /// frame, or another wait.
    [[gnu::noinline]] void PassOtherEntry(size_t i, int64_t frame);
    bool Ready(Entry& e, bool endOfFrame);
    /// Steps the routine of entry `i` (found again by index after the step).
    void DriveEntry(size_t i);
    /// After a step of entry `i`: ends a finished routine (logging its error), stamps an
    /// unfinished one's wait.
    void AfterDrive(size_t i);
    void Stamp(size_t i);
    void MarkStopped(Entry& e);
    /// Counts a pass or a first step in `driveDepth_` while it lives.
    struct DriveScope {
        int& depth;
        explicit DriveScope(int& d) : depth(d) { ++depth; }
        ~DriveScope() { --depth; }
        DriveScope(const DriveScope&) = delete;
        DriveScope& operator=(const DriveScope&) = delete;
    };
    /// Drops the stopped entries.
    void Sweep();

    Engine& engine_;
    // Held by value, so the pass walks entries laid out side by side rather than one heap block
    // each. A routine that is resumed may start others and so move every entry: whatever runs
    // after a resume finds its entry again by index.
    std::vector<Entry> entries_;
    std::vector<EntryInfo> infos_;
    uint64_t nextId_ = 1;
    uint64_t endOfFrameSerial_ = 0;
    // Most routines wait for frames: the end-of-frame pass walks the entries only while some
    // wait for it, and the entries are swept only after one stopped.
    size_t endOfFrameWaiters_ = 0;
    bool anyStopped_ = false;
    // Every entry before `settled_` was last stamped in frame `settledFrame_` or before, so in a
    // later frame the next-frame waits among them are over without a look at their frames. The
    // entries after it were started since the last pass.
    size_t settled_ = 0;
    int64_t settledFrame_ = 0;
    // Where the running pass's unchecked run of entries ends; a pass run from inside a routine
    // ends it for the pass it ran in (it stamped later entries with this frame).
    size_t uncheckedEnd_ = 0;
    // Passes and first steps of started routines running now, each walking or holding entries
    // by index: more than one while a routine runs a pass of its own. Only the outermost pass
    // sweeps.
    int driveDepth_ = 0;
    Subscription hooks_[2];
};

}  // namespace eng
