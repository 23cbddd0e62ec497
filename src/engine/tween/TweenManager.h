// The per-engine owner of every tween, run in the Tweens phase of each frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/fwd.h"
#include "engine/core/Service.h"
#include "engine/core/Subscription.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace eng {

template <class T>
class Tweener;
class Sequence;

/// Defaults of new tweens.
struct TweenSettings {
    Ease defaultEase = Ease::OutQuad;              ///< ease of tweens that set none
    bool defaultAutoKill = true;                   ///< killed on completion
    LoopType defaultLoopType = LoopType::Restart;  ///< loop type of `SetLoops` without one
};

/// Owns tweens. Each frame's Tweens phase advances every playing top-level tween made before
/// that frame (on game or unscaled time), then frees the killed ones; sequences drive their
/// children. Killing by target reaches every top-level tween of that target.
class TweenManager final : public Service {
public:
    explicit TweenManager(Engine& engine);
    ~TweenManager() override;

    /// The current engine's manager; std::logic_error without an engine.
    [[nodiscard]] static TweenManager& Get();

    TweenSettings settings;  ///< defaults of new tweens

    /// A tween of any value from `getter`'s reading (when it starts) to `end` through `setter`.
    template <class T>
    Tweener<T>& To(std::function<T()> getter, std::function<void(const T&)> setter, T end, float duration);
    /// A new, empty sequence.
    Sequence& NewSequence();

    /// Kills every top-level tween of `target` (completing them first when `complete`);
    /// returns how many.
    int Kill(const void* target, bool complete = false);
    int KillAll(bool complete = false);
    int Pause(const void* target);
    int Play(const void* target);
    int Complete(const void* target);
    /// Tweens not killed (sequences' children included).
    [[nodiscard]] size_t ActiveCount() const;
    /// True when a top-level tween of `target` is active (and playing, with `playingOnly`).
    [[nodiscard]] bool IsTweening(const void* target, bool playingOnly = false) const;

    /// The Tweens phase (tests may call it between frames too).
    void Update();
    [[nodiscard]] int64_t CurrentFrame() const;

    /// Takes a tween made elsewhere (shortcuts of tween kinds of their own).
    template <class T>
    T& Add(std::unique_ptr<T> t) {
        T& ref = *t;
        tweens_.push_back(std::move(t));
        return ref;
    }

private:
    friend class Tween;
    void NoteKilled() { killedSince_ = true; }
    void Sweep();

    Engine& engine_;
    Subscription hook_;
    std::vector<std::unique_ptr<Tween>> tweens_;  // creation order
    bool killedSince_ = false;                    // something to sweep
    bool updating_ = false;                       // in the Tweens phase
    int busy_ = 0;                                // operations on the stack; no freeing then
};

}  // namespace eng

#include "engine/tween/Tweener.h"

namespace eng {
template <class T>
Tweener<T>& TweenManager::To(std::function<T()> getter, std::function<void(const T&)> setter, T end, float duration) {
    return Add(std::make_unique<Tweener<T>>(*this, std::move(getter), std::move(setter), end, duration));
}
}  // namespace eng
