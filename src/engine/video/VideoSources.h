// The engine's table of fake video sources: what each URL, path or clip name plays like headless.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/fwd.h"
#include "engine/core/Service.h"

namespace eng {

/// How one source behaves in a player. Nothing is decoded: a player runs the source's clock.
struct FakeVideoSource {
    double length = 0;                          ///< seconds
    double frameRate = 30;                      ///< frames per second
    int width = 0;                              ///< pixels across
    int height = 0;                             ///< pixels up
    int prepareFrames = 1;                      ///< frames from the preparation's start to its report
    bool neverPrepares = false;                 ///< the preparation never ends
    std::string prepareError{};                 ///< not empty: the preparation fails with this message
    double errorAtTime = -1;                    ///< 0 or more: playback fails when it reaches this time
    std::string playError = "playback failed";  ///< the message of that failure
};

/// The sources a player can open, by key: a URL or path as given, or a clip's name. A key the
/// table does not hold fails to prepare, as a missing file would.
class VideoSources final : public Service {
public:
    explicit VideoSources(Engine& engine);

    /// The current engine's table, made on first use; std::logic_error without an engine.
    [[nodiscard]] static VideoSources& Current();

    /// Adds or replaces the source of `key`.
    void Set(std::string key, FakeVideoSource source);
    /// Forgets `key`.
    void Remove(std::string_view key);
    /// The source of `key`, or null.
    [[nodiscard]] const FakeVideoSource* Find(std::string_view key) const;

private:
    std::map<std::string, FakeVideoSource, std::less<>> sources_;
};

}  // namespace eng
