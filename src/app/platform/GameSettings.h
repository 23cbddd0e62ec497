// The player's sound switches and notch margin in the local settings.
#pragma once

#include <functional>
#include <string_view>

#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/CallbackList.h"
#include "foundation/design/Singleton.h"

namespace wendle {

/// Keeps the sound switches and the notch (screen cut-out) margin in the local settings and
/// applies the switches to the sound manager. Writes are not forced to disk.
class GameSettings : public Singleton<GameSettings>, public AutoCreateSingletonAttribute {
public:
    static constexpr std::string_view AudioOnKey = "_Audio_On_";
    static constexpr std::string_view BgmOnKey = "_Bgm_On_";
    static constexpr std::string_view NotchAdjustKey = "__NotchAdjustValue__";

    /// Told the new margin whenever NotchAdjustValue is set: every panel that keeps clear of the
    /// notch listens, each for as long as its handle lives.
    CallbackList<float> NotchAdjustCallback;
    float MaxNotchWidthLimit = 160;  ///< upper bound of the notch margin

    /// Sound effects on (absent: on; any stored value but 0: on).
    [[nodiscard]] bool AudioOn() const;
    void SetAudioOn(bool on);
    /// Background music on (absent: on).
    [[nodiscard]] bool BgmOn() const;
    void SetBgmOn(bool on);
    /// The stored margin, the safe area's left edge when that is exactly 0, clamped to
    /// [0, MaxNotchWidthLimit].
    [[nodiscard]] float NotchAdjustValue() const;
    /// Stores the clamped margin and tells the listener.
    void SetNotchAdjustValue(float value);

    /// Switches the sound manager's music to BgmOn, then its effects to AudioOn; a failure is
    /// logged as "GameSettingError!:" and the settings stay as stored.
    void ApplySettings();

private:
    friend class Singleton<GameSettings>;
    GameSettings() = default;
};

}  // namespace wendle
