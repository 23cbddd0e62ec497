// The unit voice manager as the game flow reaches it: stopping every voice when a screen changes.
#pragma once

#include <memory>

namespace wendle {

/// What the game flow calls of the unit voice manager (`UnitVoiceMgr`), which sits above it.
/// The start-up installs the real manager; until then the default has no voices to stop.
class UnitVoicePort {
public:
    virtual ~UnitVoicePort() = default;

    /// `UnitVoiceMgr.StopAll`: stops every looping and one-shot voice.
    virtual void StopAll() {}

    /// The installed manager, or the default one; never null.
    [[nodiscard]] static std::shared_ptr<UnitVoicePort> Current();
    /// Installs `manager` (null: back to the default). Global state: a reset brings back the default.
    static void Install(std::shared_ptr<UnitVoicePort> manager);
};

}  // namespace wendle
