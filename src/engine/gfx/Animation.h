// The legacy animation component and the animator: which clips an object plays.
#pragma once

#include "engine/gfx/AnimationClip.h"
#include "engine/scene/Component.h"

namespace eng {

/// Plays one default clip.
class Animation final : public Component {
public:
    AnimationClipPtr clip;  ///< the default clip, or null
};

/// Plays the states of a controller.
class Animator final : public Component {
public:
    AnimatorControllerPtr runtimeAnimatorController;  ///< the controller, or null
};

}  // namespace eng
