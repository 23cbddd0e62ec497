// The engine and its frame.
#include "engine/core/Engine.h"

#include <chrono>

namespace eng {
namespace {
Engine* g_current = nullptr;
}

Engine::Engine(EngineConfig config)
    : config_(std::move(config)),
      clock_(config_.timeSource ? config_.timeSource : std::make_shared<VirtualTimeSource>()) {
    previous_ = g_current;
    g_current = this;
}

Engine::~Engine() {
    // Services go in reverse order of creation, so a service outlives those made after it.
    // Each leaves the look-up table before it goes, so a service torn down later (the scene,
    // whose objects' hooks run) finds a gone service absent instead of dangling.
    // A service is taken out of the list before it is destroyed: its teardown may make new
    // services (a destroyed object queueing its mesh), which are appended and go next.
    while (!order_.empty()) {
        std::unique_ptr<Service> last = std::move(order_.back());
        order_.pop_back();
        for (auto it = services_.begin(); it != services_.end(); ++it) {
            if (it->second == last.get()) {
                services_.erase(it);
                found_.fill({});
                break;
            }
        }
        last.reset();
    }
    services_.clear();
    found_.fill({});
    // Engines need not go in reverse order of creation: take this one out of the chain
    // wherever it sits, so the current engine is never one that is gone.
    for (Engine** link = &g_current; *link; link = &(*link)->previous_) {
        if (*link == this) {
            *link = previous_;
            break;
        }
    }
}

Engine* Engine::Current() { return g_current; }

void Engine::Frame(double dt) {
    clock_.BeginFrame(dt);
    for (uint8_t p = 0; p < static_cast<uint8_t>(Phase::Count); ++p) {
        phase_ = static_cast<Phase>(p);
        if (phase_ == Phase::DrainQueue) {
            queue_.Drain();
        }
        loop_.Run(phase_);
    }
    phase_ = Phase::Count;
}

void Engine::Quit() {
    if (quit_) {
        return;
    }
    quit_ = true;
    for (auto& hook : quitHooks_) {
        hook();
    }
}

double Time::time() { return g_current ? g_current->GetClock().Time() : 0; }
double Time::deltaTime() { return g_current ? g_current->GetClock().DeltaTime() : 0; }
double Time::SmoothDeltaTime() { return g_current ? g_current->GetClock().SmoothDeltaTime() : 0; }
double Time::UnscaledTime() { return g_current ? g_current->GetClock().UnscaledTime() : 0; }
double Time::RealtimeSinceStartup() { return g_current ? g_current->GetClock().RealtimeSinceStartup() : 0; }
double Time::FixedDeltaTime() { return g_current ? g_current->GetClock().FixedDeltaTime() : 0.02; }
int64_t Time::frameCount() { return g_current ? g_current->GetClock().FrameCount() : 0; }
int64_t Time::WallUtcMicros() {
    if (g_current) {
        return g_current->GetClock().WallUtcMicros();
    }
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace eng
