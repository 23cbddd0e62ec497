// The tween manager: creation, the per-frame advance and killing by target.
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/tween/Sequence.h"

namespace eng {

TweenManager& TweenManager::Get() { return Engine::CurrentService<TweenManager>("TweenManager"); }

TweenManager::TweenManager(Engine& engine) : engine_(engine) {
    hook_ = engine_.Loop().Add(Phase::Tweens, [this] { Update(); });
}

TweenManager::~TweenManager() { hook_.Reset(); }

int64_t TweenManager::CurrentFrame() const { return engine_.GetClock().FrameCount(); }

Sequence& TweenManager::NewSequence() { return Add(std::make_unique<Sequence>(*this)); }

void TweenManager::Update() {
    if (updating_) {
        return;
    }
    updating_ = true;
    ++busy_;
    const int64_t frame = CurrentFrame();
    // A step that is negative or NaN advances nothing; settled here once, not in each advance.
    auto step = [](double seconds) {
        const auto f = static_cast<float>(seconds);
        return f >= 0 ? f : 0.0f;
    };
    const float dt = step(engine_.GetClock().DeltaTime());
    const float udt = step(engine_.GetClock().UnscaledDeltaTime());
    // Tweens made while this runs are appended and wait for the next frame.
    const size_t n = tweens_.size();
    for (size_t i = 0; i < n; ++i) {
        // Each tween brings misses the advance waits for: its state, past the base the kind's own
        // first two lines (a tweener's setter and ends, a move's transform), and the target it
        // writes. The tween four ahead is asked for, and the target of the one two ahead, whose
        // state has come by then.
        if (i + 4 < n) {
            const char* ahead = reinterpret_cast<const char*>(tweens_[i + 4].get());
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + 64);
            __builtin_prefetch(ahead + sizeof(Tween));
            __builtin_prefetch(ahead + sizeof(Tween) + 64);
        }
        if (i + 2 < n) {
            if (const void* target = tweens_[i + 2]->targetId_) {
                __builtin_prefetch(target);
                __builtin_prefetch(static_cast<const char*>(target) + 64);
            }
        }
        Tween& t = *tweens_[i];
        if (t.killed_ || t.parent_ || t.createdFrame_ >= frame) {
            continue;
        }
        t.Advance(t.unscaled_ ? udt : dt);
    }
    updating_ = false;
    --busy_;
    Sweep();
}

void TweenManager::Sweep() {
    if (!killedSince_ || busy_ > 0) {
        return;  // a callback of a running operation: the tweens on the stack stay
    }
    killedSince_ = false;
    // A killed child stays while its sequence lives, as the sequence still points at it.
    for (auto& t : tweens_) {
        t->erasable_ = t->killed_ && (!t->parent_ || t->parent_->killed_);
    }
    std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return t->erasable_; });
}

int TweenManager::Kill(const void* target, bool complete) {
    int n = 0;
    ++busy_;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        Tween& t = *tweens_[i];
        if (!t.killed_ && !t.parent_ && t.targetId_ == target && target) {
            t.Kill(complete);
            ++n;
        }
    }
    --busy_;
    Sweep();
    return n;
}

int TweenManager::KillAll(bool complete) {
    int n = 0;
    ++busy_;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        Tween& t = *tweens_[i];
        if (!t.killed_ && !t.parent_) {
            t.Kill(complete);
            ++n;
        }
    }
    --busy_;
    Sweep();
    return n;
}

int TweenManager::Pause(const void* target) {
    int n = 0;
    for (auto& t : tweens_) {
        if (!t->killed_ && !t->parent_ && t->targetId_ == target && target) {
            t->Pause();
            ++n;
        }
    }
    return n;
}

int TweenManager::Play(const void* target) {
    int n = 0;
    for (auto& t : tweens_) {
        if (!t->killed_ && !t->parent_ && t->targetId_ == target && target) {
            t->Play();
            ++n;
        }
    }
    return n;
}

int TweenManager::Complete(const void* target) {
    int n = 0;
    ++busy_;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        Tween& t = *tweens_[i];
        if (!t.killed_ && !t.parent_ && t.targetId_ == target && target) {
            t.Complete();
            ++n;
        }
    }
    --busy_;
    Sweep();
    return n;
}

size_t TweenManager::ActiveCount() const {
    return static_cast<size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->killed_; }));
}

bool TweenManager::IsTweening(const void* target, bool playingOnly) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const auto& t) {
        return !t->killed_ && !t->parent_ && t->targetId_ == target && (!playingOnly || t->IsPlaying());
    });
}

}  // namespace eng
