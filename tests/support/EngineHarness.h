// Test fixture owning an engine on a virtual clock, stepped frame by frame.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/EngineConfig.h"
#include "engine/core/fwd.h"
#include "engine/core/Log.h"

namespace eng::test {

/// A fresh temporary folder, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    [[nodiscard]] const std::string& path() const { return path_; }
    [[nodiscard]] std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

/// Pins the TZ environment variable for its lifetime.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* tz);
    ~ScopedTimeZone();

private:
    std::string old_;
    bool had_;
};

/// An engine with a virtual clock and its own sandbox folder. Frames advance only when
/// stepped; nothing sleeps. Its teardown resets the process's global state (every singleton
/// and every static front's state) while the engine still runs, then destroys the engine, so
/// the next test starts fresh.
class EngineHarness {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    EngineHarness();
    explicit EngineHarness(EngineConfig config);
    ~EngineHarness();

    [[nodiscard]] Engine& GetEngine() { return *engine_; }
    [[nodiscard]] VirtualTimeSource& time() { return *time_; }
    [[nodiscard]] const std::string& sandbox() const { return sandbox_->path(); }

    /// One frame of `dt` seconds.
    void Frame(double dt = kFrame);
    void RunFrames(int n, double dt = kFrame);
    /// Frames of `dt` until at least `seconds` of game time have passed.
    void RunFor(double seconds, double dt = kFrame);
    /// Frames until `pred` holds, at most `maxFrames`; true when it held.
    bool RunUntil(const std::function<bool()>& pred, int maxFrames = 10000, double dt = kFrame);

    /// Resets the process's global state, destroys the engine and makes a new one on the same
    /// sandbox (a restart of the app).
    void Restart();

private:
    void Make();

    std::unique_ptr<TempDir> sandbox_;
    EngineConfig config_;
    std::shared_ptr<VirtualTimeSource> time_;
    std::unique_ptr<Engine> engine_;
};

/// How many live root objects of the current scene are called `name`.
[[nodiscard]] size_t LiveRootsNamed(const std::string& name);

/// Collects log messages while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    [[nodiscard]] bool Contains(std::string_view text) const;
    [[nodiscard]] size_t Count(LogType type) const;
    /// A copy of the lines so far: other threads (a server's) may still be writing.
    [[nodiscard]] std::vector<std::pair<LogType, std::string>> Messages() const;
    void Clear();

private:
    // The log listener, held by pointer so that the many includers of this header do not
    // include the subscription handle.
    std::unique_ptr<Subscription> listener_;
    bool console_;
    std::vector<std::pair<LogType, std::string>> messages_;
};

}  // namespace eng::test
