// A tap source that taps where a test tells it to, without touches.
#pragma once

#include "engine/input/FingerTap.h"
#include "engine/math/Vector2.h"

namespace eng::test {

/// A finger-tap component whose taps come from the test: `Tap` tells the listeners at once, as
/// a real tap in that frame would.
class ScriptedFingerTap final : public FingerTap {
public:
    /// A tap of finger `fingerId` at the screen point `screen`.
    void Tap(Vector2 screen, int fingerId = 0) { RaiseTap(Finger{fingerId, screen}); }
};

}  // namespace eng::test
