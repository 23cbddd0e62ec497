// Stepping the engine at 60 frames per second on the real clock.
#include "RealTimeFrames.h"

#include <chrono>
#include <thread>

#include "engine/core/Engine.h"

namespace wendle::app {

int FramesIn(double seconds) { return static_cast<int>(seconds * kFramesPerSecond + 0.5); }

void RunRealTimeFrames(eng::Engine& engine, int frames, const std::function<bool()>& stop,
                       const std::function<void(int)>& afterFrame) {
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 1; frame <= frames && !stop(); ++frame) {
        engine.Frame(kFrameStep);
        if (afterFrame) {
            afterFrame(frame);
        }
        std::this_thread::sleep_until(start + std::chrono::duration<double>(frame * kFrameStep));
    }
}

}  // namespace wendle::app
