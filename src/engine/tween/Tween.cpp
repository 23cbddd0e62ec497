// The tween base: time, loops, eases, callbacks and control.
#include "engine/tween/Tween.h"

#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace eng {

Tween::Tween(TweenManager& manager, float duration)
    : duration_(std::isfinite(duration) && duration > 0 ? duration : 0), manager_(manager) {
    ease_ = manager.settings.defaultEase;
    autoKill_ = manager.settings.defaultAutoKill;
    loopType_ = manager.settings.defaultLoopType;
    createdFrame_ = manager.CurrentFrame();
}

Tween::~Tween() { life_->End(); }

Tween& Tween::SetEase(Ease e, float overshoot) {
    ease_ = e == Ease::Unset ? manager_.settings.defaultEase : e;
    overshoot_ = overshoot;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (!started_) {
        loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        loopType_ = type;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (!started_) {
        delay_ = delayLeft_ = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool unscaled) {
    unscaled_ = unscaled;
    return *this;
}

Tween& Tween::SetAutoKill(bool on) {
    autoKill_ = on;
    return *this;
}

Tween& Tween::SetId(int id) {
    id_ = id;
    return *this;
}

Tween& Tween::SetTarget(const void* identity, std::shared_ptr<LifeToken> life) {
    targetId_ = identity;
    targetLife_ = std::move(life);
    hasTarget_ = targetLife_ != nullptr;
    targetSeen_.Forget();
    return *this;
}

Tween& Tween::OnStart(Callback cb) {
    onStart_ = std::move(cb);
    return *this;
}
Tween& Tween::OnUpdate(Callback cb) {
    onUpdate_ = std::move(cb);
    hasOnUpdate_ = static_cast<bool>(onUpdate_);
    return *this;
}
Tween& Tween::OnStepComplete(Callback cb) {
    onStep_ = std::move(cb);
    return *this;
}
Tween& Tween::OnComplete(Callback cb) {
    onComplete_ = std::move(cb);
    return *this;
}
Tween& Tween::OnKill(Callback cb) {
    onKill_ = std::move(cb);
    return *this;
}

float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) {
        return duration_;
    }
    return loops_ < 0 ? -1.0f : duration_ * static_cast<float>(loops_);
}

float Tween::FullDuration() const { return delay_ + duration_ * static_cast<float>(loops_ < 0 ? 1 : loops_); }

void Tween::Fire(Callback& slot) {
    if (!slot) {
        return;
    }
    // Moved out while it runs, so it may replace itself (it stays replaced) without freeing
    // the running code; a move does not allocate, so a per-frame callback costs nothing.
    Callback running = std::move(slot);
    slot = nullptr;
    struct PutBack {
        Callback& slot;
        Callback& running;
        ~PutBack() {
            if (!slot) {
                slot = std::move(running);
            }
        }
    } putBack{slot, running};
    try {
        running();
    } catch (const std::exception& e) {
        Logger::Write(LogType::Exception, std::string("a tween callback failed: ") + e.what());
    } catch (...) {
        Logger::Write(LogType::Exception, "a tween callback failed");
    }
}

void Tween::Startup() {
    started_ = true;
    OnStartup();
    Fire(onStart_);
}

void Tween::EndSilently() {
    // The target is gone: nothing more is written and no callback may reach it.
    killed_ = true;
    playing_ = false;
    life_->End();
    manager_.NoteKilled();
}

void Tween::SetElapsed(float t, bool fromParent) {
    if (killed_) {
        return;
    }
    if (TargetGone()) {
        EndSilently();
        return;
    }
    if (!started_) {
        Startup();
        if (killed_ || TargetGone()) {
            if (!killed_) {
                EndSilently();
            }
            return;
        }
    }
    int loop = 0;
    float pos = 0;
    bool done = false;
    if (duration_ > 0 && t >= 0 && t < duration_) {
        // Inside the first loop, where most tweens spend their life: any loop count makes the
        // full length at least one loop (a product with a whole number of at least one rounds to
        // no less than the loop), so the clamp below would keep `t`, and its branches would come
        // to loop 0 at `t` itself, not done.
        elapsed_ = t;
        pos = t;
    } else {
        const bool infinite = loops_ < 0;
        const float full = infinite ? std::numeric_limits<float>::infinity() : duration_ * static_cast<float>(loops_);
        t = std::isnan(t) ? 0 : (t < 0 ? 0 : (t > full ? full : t));
        elapsed_ = t;
        if (duration_ <= 0) {
            loop = infinite ? 0 : loops_ - 1;
            done = !infinite;
        } else if (!infinite && t >= full) {
            loop = loops_ - 1;
            pos = duration_;
            done = true;
        } else if (t < duration_) {
            // Inside the first loop, where the division below gives loop 0 and the time itself: a
            // quotient of two floats below 1 is too far from 1 to round up to it in double.
            pos = t;
        } else {
            const double l = std::floor(static_cast<double>(t) / duration_);
            loop = l > 2e9 ? 2000000000 : static_cast<int>(l);
            pos = t - static_cast<float>(loop) * duration_;
        }
    }
    float n = duration_ > 0 ? pos / duration_ : 1;
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) {
        n = 1 - n;
    }
    Apply(Eased(n), loop, pos);
    FinishStep(loop, done, fromParent);
}

void Tween::FinishStep(int loop, bool done, bool fromParent) {
    const int before = completedLoops_;
    completedLoops_ = done ? loops_ : loop;
    if (hasOnUpdate_) {
        Fire(onUpdate_);
        hasOnUpdate_ = static_cast<bool>(onUpdate_);  // as the callback left its slot
    }
    if (killed_) {
        return;
    }
    if (completedLoops_ > before) {
        Fire(onStep_);
    }
    if (!done) {
        complete_ = false;
        return;
    }
    if (!complete_ && !killed_) {
        complete_ = true;
        playing_ = false;
        Fire(onComplete_);
        if (autoKill_ && !fromParent && !killed_) {
            Kill();
        }
    }
}

void Tween::GotoFromParent(float local) {
    if (killed_) {
        return;
    }
    if (local < delay_) {
        if (started_) {
            SetElapsed(0, true);  // before its slot (a sequence going back): its start
        }
        return;
    }
    SetElapsed(local - delay_, true);
}

void Tween::Play() {
    if (!killed_ && !parent_ && !complete_) {
        playing_ = true;
    }
}

void Tween::Pause() {
    if (!parent_) {
        playing_ = false;
    }
}

void Tween::TogglePause() { playing_ ? Pause() : Play(); }

void Tween::Restart(bool includeDelay) {
    if (killed_ || parent_) {
        return;
    }
    complete_ = false;
    completedLoops_ = 0;
    delayLeft_ = includeDelay ? delay_ : 0;
    playing_ = true;
    if (started_ || delayLeft_ <= 0) {
        SetElapsed(0, false);
    } else {
        elapsed_ = 0;
    }
}

void Tween::Rewind(bool includeDelay) {
    if (killed_ || parent_) {
        return;
    }
    complete_ = false;
    completedLoops_ = 0;
    delayLeft_ = includeDelay ? delay_ : 0;
    playing_ = false;
    if (started_) {
        SetElapsed(0, false);
    }
    elapsed_ = 0;
}

void Tween::Complete() {
    if (killed_ || complete_ || parent_) {
        return;
    }
    delayLeft_ = 0;
    if (loops_ < 0) {
        SetElapsed(duration_ * static_cast<float>(completedLoops_ + 1), false);
    } else {
        SetElapsed(duration_ * static_cast<float>(loops_), false);
    }
}

void Tween::Kill(bool complete) {
    if (killed_) {
        return;
    }
    if (complete && !complete_ && !parent_) {
        const bool autoKill = autoKill_;
        autoKill_ = false;  // the kill below is the only one, after on-complete
        Complete();
        autoKill_ = autoKill;
        if (killed_) {
            return;
        }
    }
    killed_ = true;
    playing_ = false;
    life_->End();
    OnKilled();
    Fire(onKill_);
    manager_.NoteKilled();
}

void Tween::Goto(float seconds, bool andPlay) {
    if (killed_ || parent_) {
        return;
    }
    delayLeft_ = 0;
    SetElapsed(seconds, false);
    if (!killed_) {
        playing_ = andPlay && !complete_;
    }
}

}  // namespace eng
