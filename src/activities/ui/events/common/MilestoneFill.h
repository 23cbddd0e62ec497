// The progress bar along an event's milestones: where the walk over them stops and how full the bar is.
#pragma once

#include <cstddef>
#include <vector>

namespace wendle {

/// One milestone: the progress made towards it and the target it needs.
struct MilestoneStep {
    double progress = 0;  ///< progress made (signed days, draws, points)
    double target = 0;    ///< what the milestone needs
};

/// The bar has one equal segment per milestone. Walking the milestones in order with prev the target of the last
/// one passed (0 before the first), the walk stops at the first milestone not reached: its value is
/// index / n + (progress − prev) / (target − prev) / n. A milestone whose target is not above prev has no length
/// and counts as passed (no division by zero); values are clamped to 0..1.
class MilestoneFill {
public:
    struct Walk {
        float value = 0;         ///< where the walk stopped; 0 when every milestone was passed
        size_t stoppedAt = 0;    ///< the index of the milestone not reached; n when every one was passed
        bool allPassed = false;  ///< every milestone was passed (false for none)
    };

    /// The walk over `steps`, in their order.
    [[nodiscard]] static Walk WalkOver(const std::vector<MilestoneStep>& steps);
    /// The bar of a sign-in calendar: the walk value, 1 once every milestone is passed, 0 without milestones.
    [[nodiscard]] static float SignFill(const std::vector<MilestoneStep>& steps);
    /// The bar of a draw or lottery track: the walk value, except 1 when the last milestone is reached
    /// (its progress at least its target); 0 without milestones.
    [[nodiscard]] static float TrackFill(const std::vector<MilestoneStep>& steps);
};

}  // namespace wendle
