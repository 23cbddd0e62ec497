// The bomb burst the two bomb draws play: each bomb of a volley jumps to its target, bursts on landing and hides.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/math/Vector3.h"

namespace eng {
class LifeToken;
class SceneObject;
}  // namespace eng

namespace wendle {

/// Counts the bombs in the air or bursting, so that a page throws no new volley over a running one.
class BombBurst {
public:
    /// How the bombs of a volley fly.
    struct Flight {
        float duration;  ///< seconds of the jump
        float height;    ///< the jump's height
        float delay;     ///< start delay per bomb of the volley
    };

    /// Throws `bomb`, the `order`th of its volley, from where it stands to `target`: it shows its still picture,
    /// jumps, plays its burst on landing and hides a second later. The tweens are the page's: `page` is their
    /// target and they end with `life`, the page's (which owns this burst).
    void Throw(eng::SceneObject& bomb, const eng::Vector3& target, const Flight& flight, size_t order, const void* page,
               const std::shared_ptr<eng::LifeToken>& life);
    /// Bombs thrown and not yet hidden.
    [[nodiscard]] int32_t Count() const { return count_; }
    /// Forgets the bombs under way (the page shows anew).
    void Reset() { count_ = 0; }

private:
    /// The landing: the burst's picture and its animation (`OnPlayAni`).
    static void Burst(eng::SceneObject* bomb);
    /// The end of a bomb's run (`OnHide`).
    void Hide(eng::SceneObject* bomb);

    int32_t count_ = 0;  ///< `_effectCount`
};

}  // namespace wendle
