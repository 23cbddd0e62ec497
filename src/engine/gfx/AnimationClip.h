// Animation clip and animator controller records: what an animation component plays.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace eng {

/// One animation, as an asset record (headless there are no curves to sample).
struct AnimationClip {
    std::string name;  ///< asset name
    float length = 0;  ///< seconds
};

using AnimationClipPtr = std::shared_ptr<AnimationClip>;  ///< clips are shared assets

/// The state machine an animator runs, as an asset record: the clips its states play.
struct RuntimeAnimatorController {
    std::string name;                              ///< asset name
    std::vector<AnimationClipPtr> animationClips;  ///< every clip it uses
};

using AnimatorControllerPtr = std::shared_ptr<RuntimeAnimatorController>;  ///< controllers are shared assets

}  // namespace eng
