// The first scene's start component: the launcher's start sequence and its exception sink.
#pragma once

#include <string>

#include "engine/core/Subscription.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "launcher/ResManager.h"

namespace wendle {

/// Runs the start sequence once when the first scene starts: "baseStart", the sleep time-out,
/// waits for the UI root and the sound manager, the shared random generator, the `Scheduler` and
/// `ResManager`, the settings, the asset-system start, "assetInitFinish", then the launcher screen.
class BaseBoot : public eng::Component {
public:
    static constexpr int SleepTimeout = 300;  ///< seconds before the screen sleeps
    /// The host event that ends the asset-system start.
    static constexpr const char* AssetInitFinishEvent = "assetInitFinish";

    explicit BaseBoot(LauncherSettings settings = {}) : settings_(std::move(settings)) {}

    /// Writes the condition and stack as two error lines while normal logging is on, and hands
    /// both to the host's error report (a failing report is logged, never thrown back into the log).
    static void HandleException(const std::string& condition, const std::string& stackTrace);

    [[nodiscard]] const LauncherSettings& Settings() const { return settings_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    eng::Routine StartSequence();

    LauncherSettings settings_;
    eng::Subscription exceptions_;  ///< the log handler's subscription while the component lives
};

}  // namespace wendle
