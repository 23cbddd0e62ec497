// The progress bar along an event's milestones.
#include "activities/ui/events/common/MilestoneFill.h"

#include <algorithm>
#include <cmath>

namespace wendle {
namespace {

// Computes how full a milestone bar is, from 0 to 1. WalkOver finds the first milestone not
// reached and the fill at that point; SignFill and TrackFill differ only in when they report a
// full bar.
float Clamp01(double v) {
    if (!std::isfinite(v)) {
        return 0;
    }
    return static_cast<float>(std::clamp(v, 0.0, 1.0));
}

}  // namespace

MilestoneFill::Walk MilestoneFill::WalkOver(const std::vector<MilestoneStep>& steps) {
    Walk walk;
    const size_t n = steps.size();
    double prev = 0;
    for (size_t i = 0; i < n; ++i) {
        const MilestoneStep& s = steps[i];
        const bool passed = s.target <= prev || s.progress >= s.target;
        if (!passed) {
            const double within = (s.progress - prev) / (s.target - prev);
            // For targets 2, 5 and 10 with progress 4, the walk stops at index 1 with within =
            // 2/3, giving (1 + 2/3) / 3, about 0.56.
            walk.value = Clamp01((static_cast<double>(i) + std::clamp(within, 0.0, 1.0)) / static_cast<double>(n));
            walk.stoppedAt = i;
            return walk;
        }
        prev = std::max(prev, s.target);
    }
    walk.stoppedAt = n;
    walk.allPassed = n > 0;
    return walk;
}

float MilestoneFill::SignFill(const std::vector<MilestoneStep>& steps) {
    const Walk walk = WalkOver(steps);
    return walk.allPassed ? 1.0F : walk.value;
}

float MilestoneFill::TrackFill(const std::vector<MilestoneStep>& steps) {
    if (steps.empty()) {
        return 0;
    }
    const MilestoneStep& last = steps.back();
    // A reached last milestone fills the bar even if an earlier one was not reached.
    if (last.target > 0 && last.progress >= last.target) {
        return 1;
    }
    return WalkOver(steps).value;
}

}  // namespace wendle
