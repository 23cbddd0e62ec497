// The slide-in that both battle info panels play for each entry they show.
#pragma once

#include <functional>

#include "engine/math/Vector3.h"

namespace eng {
class CanvasGroup;
class Transform;
}  // namespace eng

namespace wendle::battle_info {

inline constexpr float kMoveSeconds = 0.3f;  ///< from off the left to home
inline constexpr float kHoldSeconds = 1.0f;  ///< at home, fully shown
inline constexpr float kFadeSeconds = 0.2f;  ///< fading out

/// Stops the panel's movement and alpha tweens.
void StopTweens(eng::Transform& panel, eng::CanvasGroup& group);
/// Shows the panel at `original` + `offset`, moves it home in 0.3 s, holds it 1 s and fades it out in 0.2 s (all
/// linear); `done` runs once the fade has ended.
void SlideIn(eng::Transform& panel, eng::CanvasGroup& group, eng::Vector3 original, eng::Vector3 offset,
             std::function<void()> done);

}  // namespace wendle::battle_info
