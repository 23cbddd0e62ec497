// The hall's arrival pop-ups as a road meets them: the month card's and the campaign's faces and a new offer's pop-up
// closed as a player would, before the road presses the hall.
#pragma once

namespace wendle::app {

class RoadSteps;

/// The arrival pop-ups the hall shows once it stands.
class HallPopUps {
public:
    /// Waits until the arrival pop-ups have come to a face (the month card's, the campaign's), and closes it by its
    /// button, until they have ended; then closes the pop-up of an offer not shown yet, which comes after them.
    /// False (after a line saying why) when they did not end or a close could not be pressed.
    [[nodiscard]] static bool Settle(RoadSteps& steps);
};

}  // namespace wendle::app
