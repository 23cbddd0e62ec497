// Stepping frames until a network condition holds, waiting for network completions instead of spinning.
#pragma once

#include <functional>

#include "engine/net/NetIo.h"
#include "support/EngineHarness.h"

namespace eng::test {

/// Steps frames until `pred` holds, at most `maxFrames`. Before each frame it waits (at most
/// `waitSeconds`) for the network thread to hand something to the main thread, so a test
/// neither sleeps nor runs out of frames before loopback traffic arrives.
inline bool PumpUntil(EngineHarness& h, const std::function<bool()>& pred, int maxFrames = 400,
                      double waitSeconds = 0.05) {
    auto& net = h.GetEngine().Get<NetIo>();
    return h.RunUntil(
        [&] {
            if (pred()) {
                return true;
            }
            net.WaitForActivity(waitSeconds);
            return false;
        },
        maxFrames);
}

}  // namespace eng::test
