// The reach check of a road's run: after every frame, every widget a player could press on a shown dialog is
// ray-cast at its centre, and the ones no frame reached on the screen are told at the end.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/fwd.h"
#include "engine/core/Subscription.h"

namespace wendle::app {

/// While it lives, sweeps every shown dialog after each frame (`eng::ReachSweep`): each active selectable that
/// accepts input, keyed by its dialog and its place in it, counts as reached once a press at its centre reaches it
/// on the screen in some frame, or once it lies only outside the viewport of a list that scrolls it in. Frames while
/// the screen is locked for a server answer are not swept: no press reaches a dialog then.
class ReachCheck {
public:
    explicit ReachCheck(eng::Engine& engine);
    ~ReachCheck();
    ReachCheck(const ReachCheck&) = delete;
    ReachCheck& operator=(const ReachCheck&) = delete;

    /// Sweeps the shown dialogs now (the frame hook's step).
    void Sweep();
    /// Tells `print` one line for each widget seen but never reached, in key order, with where the last press at it
    /// would have gone and what stopped it. How many there were.
    size_t Report(const std::function<void(const std::string&)>& print) const;

private:
    struct Seen {
        bool reached = false;  ///< some frame reached it
        std::string why;       ///< the last refusal, while none did
    };
    std::map<std::string, Seen> seen_;  ///< by dialog and key
    eng::Subscription hook_;
};

}  // namespace wendle::app
