// The shared sound manager as the game settings switch it.
#pragma once

#include <memory>

namespace wendle {

/// What the game flow switches of the sound manager (`AudioManager`), which sits above it.
/// Until the start-up installs it the default ignores both switches.
class AudioPort {
public:
    virtual ~AudioPort() = default;

    /// `AudioManager.BgmEnable`: background music on or off.
    virtual void BgmEnable(bool on) { (void)on; }
    /// `AudioManager.AudioEnable`: sound effects on or off.
    virtual void AudioEnable(bool on) { (void)on; }

    /// `AudioManager.Clear`: stops and drops every sound of the session.
    virtual void Clear() {}
    /// The installed sound manager, or the default one; never null.
    [[nodiscard]] static std::shared_ptr<AudioPort> Current();
    /// Installs `audio` (null: back to the default). Global state: a reset brings back the default.
    static void Install(std::shared_ptr<AudioPort> audio);
};

}  // namespace wendle
