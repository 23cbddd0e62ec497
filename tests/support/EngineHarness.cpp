// Test fixture owning an engine on a virtual clock.
#include "support/EngineHarness.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <random>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Subscription.h"
#include "engine/net/TrafficLedger.h"
#include "engine/scene/Scene.h"

namespace eng::test {

// Gives a test an engine on a virtual clock, plus small scoped guards whose destructors undo what
// their constructors changed. The harness keeps one sandbox folder and one config across restarts,
// while the engine and its time source are made anew. Global state is reset before the engine is
// destroyed, both on restart and at the end. Log lines may arrive from other threads, so a single
// mutex guards the messages of every capture.
TempDir::TempDir() {
    std::string base = std::filesystem::temp_directory_path().string() + "/wendle-test-XXXXXX";
    std::vector<char> buf(base.begin(), base.end());
    // mkdtemp rewrites the X's in place, so it needs a writable buffer with its own terminator.
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) {
        throw std::runtime_error("mkdtemp failed");
    }
    path_ = buf.data();
}

TempDir::~TempDir() {
    // With an error code, a failed removal is ignored instead of throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

ScopedTimeZone::ScopedTimeZone(const char* tz) {
    const char* old = std::getenv("TZ");
    had_ = old != nullptr;
    if (had_) {
        // Copied because the setenv below may invalidate the pointer from getenv.
        old_ = old;
    }
    setenv("TZ", tz, 1);
    tzset();
}

ScopedTimeZone::~ScopedTimeZone() {
    if (had_) {
        setenv("TZ", old_.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

EngineHarness::EngineHarness() : EngineHarness(EngineConfig{}) {}

EngineHarness::EngineHarness(EngineConfig config) : sandbox_(std::make_unique<TempDir>()), config_(std::move(config)) {
    if (config_.sandboxRoot.empty()) {
        config_.sandboxRoot = sandbox_->path();
    }
    Make();
}

EngineHarness::~EngineHarness() {
    // The game's global state goes while the engine still runs, so component singletons leave
    // their scene the regular way; then the engine goes.
    ResetGlobalState();
    engine_.reset();
}

void EngineHarness::Make() {
    // The frames of a test step on at once while nothing is on its way between the test's own
    // sockets and servers (see support/NetPump.h).
    TrafficLedger::Enable(true);
    // References taken from time() or GetEngine() before a Restart do not refer to the new
    // objects.
    time_ = std::make_shared<VirtualTimeSource>();
    config_.timeSource = time_;
    engine_ = std::make_unique<Engine>(config_);
}

void EngineHarness::Restart() {
    ResetGlobalState();
    engine_.reset();
    Make();
}

void EngineHarness::Frame(double dt) { engine_->Frame(dt); }

void EngineHarness::RunFrames(int n, double dt) {
    for (int i = 0; i < n; ++i) {
        engine_->Frame(dt);
    }
}

void EngineHarness::RunFor(double seconds, double dt) {
    // The small tolerance absorbs rounding: 60 steps of 1/60 may sum to just under 1.0, which
    // would otherwise cost a 61st frame.
    double end = engine_->GetClock().Time() + seconds - 1e-9;
    while (engine_->GetClock().Time() < end) {
        engine_->Frame(dt);
    }
}

bool EngineHarness::RunUntil(const std::function<bool()>& pred, int maxFrames, double dt) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) {
            return true;
        }
        engine_->Frame(dt);
    }
    // Looks once more after the last frame: with maxFrames 3, `pred` is asked up to 4 times around
    // 3 frames.
    return pred();
}

namespace {
std::mutex g_captureMutex;
}

LogCapture::LogCapture() : console_(Logger::Console()) {
    Logger::SetConsole(false);
    listener_ = std::make_unique<Subscription>(Logger::AddListener([this](LogType type, std::string_view text) {
        std::lock_guard lock(g_captureMutex);
        messages_.emplace_back(type, std::string(text));
    }));
}

LogCapture::~LogCapture() {
    // The listener captures `this`, and messages_, declared last, is destroyed before listener_,
    // so it must be unsubscribed here first.
    listener_->Reset();
    Logger::SetConsole(console_);
}

std::vector<std::pair<LogType, std::string>> LogCapture::Messages() const {
    std::lock_guard lock(g_captureMutex);
    return messages_;
}

void LogCapture::Clear() {
    std::lock_guard lock(g_captureMutex);
    messages_.clear();
}

bool LogCapture::Contains(std::string_view text) const {
    std::lock_guard lock(g_captureMutex);
    for (const auto& [t, m] : messages_) {
        if (m.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

size_t LogCapture::Count(LogType type) const {
    std::lock_guard lock(g_captureMutex);
    size_t n = 0;
    for (const auto& [t, m] : messages_) {
        n += t == type ? 1 : 0;
    }
    return n;
}

size_t LiveRootsNamed(const std::string& name) {
    const Scene* scene = Scene::Current();
    size_t n = 0;
    // Without a current scene the loop never runs and the count is 0.
    for (size_t i = 0; scene && i < scene->RootCount(); ++i) {
        const SceneObject* o = scene->GetRoot(i);
        n += o && o->IsAlive() && o->name() == name ? 1 : 0;
    }
    return n;
}

}  // namespace eng::test
