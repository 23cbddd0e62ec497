// The sound switches and the notch margin.
#include "app/platform/GameSettings.h"

#include <algorithm>
#include <exception>
#include <string>

#include "app/ports/AudioPort.h"
#include "engine/app/LocalSettings.h"
#include "engine/app/Screen.h"
#include "engine/core/Log.h"

namespace wendle {

// The two switches are kept as integers, 1 for on and 0 for off, and are read from the settings on
// each call, so no copy here can go stale.
bool GameSettings::AudioOn() const { return eng::LocalSettings::Get().GetInt(AudioOnKey, 1) != 0; }

// Only stores the switch; the sound manager takes it over at the next `ApplySettings`.
void GameSettings::SetAudioOn(bool on) { eng::LocalSettings::Get().SetInt(AudioOnKey, on ? 1 : 0); }

bool GameSettings::BgmOn() const { return eng::LocalSettings::Get().GetInt(BgmOnKey, 1) != 0; }

void GameSettings::SetBgmOn(bool on) { eng::LocalSettings::Get().SetInt(BgmOnKey, on ? 1 : 0); }

float GameSettings::NotchAdjustValue() const {
    float value = eng::LocalSettings::Get().GetFloat(NotchAdjustKey, 0);
    // With nothing stored and a safe area that starts at 44, the margin is 44; a stored 30 is
    // returned as it is.
    if (value == 0) {
        value = eng::Screen::Get().safeAreaX;
    }
    // Clamped on reading too, because the safe area's edge has passed no limit and
    // `MaxNotchWidthLimit` can change after a value was stored.
    return std::clamp(value, 0.0f, MaxNotchWidthLimit);
}

void GameSettings::SetNotchAdjustValue(float value) {
    float clamped = std::clamp(value, 0.0f, MaxNotchWidthLimit);
    eng::LocalSettings::Get().SetFloat(NotchAdjustKey, clamped);
    // Listeners get the clamped value, after it is stored: a call with 200 under the limit of 160
    // stores and reports 160.
    NotchAdjustCallback.Invoke(clamped);
}

void GameSettings::ApplySettings() {
    try {
        auto audio = AudioPort::Current();
        audio->BgmEnable(BgmOn());
        audio->AudioEnable(AudioOn());
    } catch (const std::exception& e) {
        eng::Logger::Write(eng::LogType::Error, std::string("GameSettingError!:") + e.what());
    }
}

}  // namespace wendle
