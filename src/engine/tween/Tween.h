// A tween: something that changes over time by an ease, with delay, loops, callbacks and control.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Life.h"
#include "engine/tween/Ease.h"

namespace eng {

class TweenManager;
class Sequence;

/// How loops after the first play.
enum class LoopType : uint8_t {
    Restart,  ///< from the start again
    Yoyo,     ///< backwards, then forwards, and so on
};

/// The base of tweeners and sequences. Made through the manager, which owns it: keep a
/// `Ref<Tween>` to hold on to one (it tests false once the tween is killed). A tween made in
/// a frame advances from the next frame's Tweens phase. A tween with a target ends without
/// writing or calling back once the target is destroyed.
class Tween {
public:
    using Callback = std::function<void()>;

    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // ---- set-up (chainable) ----
    Tween& SetEase(Ease e, float overshoot = 1.70158f);
    /// `loops` plays in all; -1 loops for ever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetDelay(float seconds);
    /// Runs on unscaled time (ignores the time scale) when `unscaled`.
    Tween& SetUpdate(bool unscaled);
    /// Killed when it completes (the default comes from the manager's settings).
    Tween& SetAutoKill(bool on);
    Tween& SetId(int id);
    /// Ties the tween to an object: killing by target reaches it, and it ends once the object is gone.
    Tween& SetTarget(const void* identity, std::shared_ptr<LifeToken> life);
    Tween& OnStart(Callback cb);
    Tween& OnUpdate(Callback cb);
    Tween& OnStepComplete(Callback cb);
    Tween& OnComplete(Callback cb);
    Tween& OnKill(Callback cb);

    // ---- control ----
    void Play();
    void Pause();
    void TogglePause();
    /// Back to the start and playing (its delay again when `includeDelay`).
    void Restart(bool includeDelay = true);
    /// Back to the start, paused.
    void Rewind(bool includeDelay = true);
    /// Jumps to the end (the last loop's end; infinite loops: the current loop's end).
    void Complete();
    /// Ends it; with `complete` it first jumps to the end (on-complete runs once).
    void Kill(bool complete = false);
    /// Moves to `seconds` of its loops' time (no delay), playing when `andPlay`.
    void Goto(float seconds, bool andPlay = false);

    // ---- state ----
    [[nodiscard]] bool IsActive() const { return !killed_; }
    [[nodiscard]] bool IsPlaying() const { return playing_ && !killed_ && !complete_; }
    [[nodiscard]] bool IsComplete() const { return complete_; }
    /// One loop's duration, or all loops' (infinite: -1) with `includeLoops`.
    [[nodiscard]] float Duration(bool includeLoops = true) const;
    [[nodiscard]] float Elapsed() const { return elapsed_; }
    [[nodiscard]] int CompletedLoops() const { return completedLoops_; }
    [[nodiscard]] int id() const { return id_; }
    [[nodiscard]] const void* target() const { return targetId_; }
    [[nodiscard]] bool IsNested() const { return parent_ != nullptr; }
    [[nodiscard]] const std::shared_ptr<LifeToken>& Life() const { return life_; }
    /// The delay, then the loops (infinite loops count once).
    [[nodiscard]] float FullDuration() const;

protected:
    Tween(TweenManager& manager, float duration);

    /// Takes the start values (the first time it plays after its delay).
    virtual void OnStartup() {}
    /// Writes the state at eased fraction `eased` of the change (loop `loop`, `pos` seconds in).
    virtual void Apply(float eased, int loop, float pos) = 0;
    /// Runs when the tween is killed (sequences end their children).
    virtual void OnKilled() {}

    // As handles do: seen alive, and no life ended since, needs no look at the token.
    [[nodiscard]] bool TargetGone() const { return hasTarget_ && !targetSeen_.Alive(targetLife_.get()); }
    [[nodiscard]] TweenManager& Manager() const { return manager_; }

    float duration_;  ///< one loop, seconds

private:
    friend class TweenManager;
    friend class Sequence;

    /// One frame of `dt` seconds (game or unscaled time as set), never negative nor NaN: the
    /// manager makes those 0 once per frame.
    void Advance(float dt);
    /// Sets the loops' time to `t` and writes; `fromParent` when a sequence drives it.
    void SetElapsed(float t, bool fromParent);
    /// The ease at fraction `n` of a loop.
    [[nodiscard]] float Eased(float n) const;
    /// What follows the write of loop `loop` (the last one when `done`): the loop count, the
    /// callbacks and the end.
    void FinishStep(int loop, bool done, bool fromParent);
    /// Driven by a sequence: `local` seconds since its slot began (delay included).
    void GotoFromParent(float local);
    void Startup();
    void EndSilently();
    void Fire(Callback& slot);

    // What each frame's advance reads comes first, so a playing tween is few cache lines of reads:
    // its state here (the per-frame callback only when one is set, its target's life only after
    // some life ended); the rest follows.
    bool killed_ = false;
    bool playing_ = true;
    bool complete_ = false;
    bool started_ = false;
    bool hasTarget_ = false;
    bool unscaled_ = false;
    bool autoKill_ = true;
    bool erasable_ = false;     // the manager may free it
    bool hasOnUpdate_ = false;  // `onUpdate_` holds a callback: asked each frame without reading it
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::Unset;
    float delayLeft_ = 0;
    float elapsed_ = 0;
    float overshoot_ = 1.70158f;
    int loops_ = 1;
    int completedLoops_ = 0;
    int64_t createdFrame_ = 0;  // advances from the frame after this one
    Sequence* parent_ = nullptr;
    LifeSeen targetSeen_;             // the target's kept liveness answer
    const void* targetId_ = nullptr;  // here too: the manager asks for the target ahead of its advance
    std::shared_ptr<LifeToken> targetLife_;
    Callback onUpdate_, onStep_, onComplete_;
    TweenManager& manager_;
    std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();
    Callback onStart_, onKill_;
    float delay_ = 0;
    int id_ = 0;
};

// Inline (forced: on its own the compiler may keep the call): the manager advances every tween
// each frame, and the call would cost a good part of what a playing tween's advance does.
[[gnu::always_inline]] inline void Tween::Advance(float dt) {
    if (killed_ || !playing_ || complete_ || parent_) {
        return;
    }
    if (TargetGone()) {
        EndSilently();
        return;
    }
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0) {
            return;
        }
        dt = -delayLeft_;
        delayLeft_ = 0;
    }
    const float t = elapsed_ + dt;
    if (started_ && duration_ > 0 && t >= 0 && t < duration_) {
        // Inside the first loop of a started tween, where a playing tween spends its frames:
        // what `SetElapsed` makes of it (loop 0 at `t` itself, not done, no loop ended), without
        // its second round of the checks made just above. The share of the loop is in 0 ... 1
        // (a quotient below 1 rounds to 1 at most), so the linear ease needs only its lower
        // clamp, which makes -0 the curve's +0.
        elapsed_ = t;
        const float n = t / duration_;
        Apply(ease_ == Ease::Linear ? (n > 0 ? n : 0.0f) : EaseValue(ease_, n, overshoot_), 0, t);
        if (hasOnUpdate_) {
            FinishStep(0, false, false);  // also when the write just set the callback
            return;
        }
        completedLoops_ = 0;
        if (!killed_) {
            complete_ = false;
        }
        return;
    }
    SetElapsed(t, false);
}

inline float Tween::Eased(float n) const {
    // The linear ease (the moves of map objects) without the call: the same clamp as the curve's.
    return ease_ == Ease::Linear ? (n > 0 ? (n >= 1 ? 1.0f : n) : 0.0f) : EaseValue(ease_, n, overshoot_);
}

}  // namespace eng
