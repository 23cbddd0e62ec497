// The launcher's start sequence.
#include "launcher/BaseBoot.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "foundation/math/EngineRandom.h"
#include "foundation/schedule/Scheduler.h"
#include "launcher/AudioManager.h"
#include "launcher/PlatformBridge2.h"
#include "launcher/UILaunch.h"
#include "launcher/UISystem.h"
#include "util/host/AppUtil.h"
#include "util/log/DebugLogger.h"
#include "util/log/LogHandler.h"

namespace wendle {

// Ties the exception callback to this component's lifetime and spreads start-up over frames in one
// routine. The routine holds until the UI root and the sound manager exist, then makes the shared
// services, and shows the launcher screen only after the call that starts the asset system has
// returned.
void BaseBoot::Awake() { exceptions_ = LogHandler::Instance()->AddHandleExceptionCallback(&BaseBoot::HandleException); }

void BaseBoot::OnDestroy() { exceptions_ = {}; }

void BaseBoot::Start() { StartRoutine(StartSequence()); }

void BaseBoot::HandleException(const std::string& condition, const std::string& stackTrace) {
    // The switch covers just the two log lines; the host report below is sent either way.
    if (DebugLogger::EnableNormalLog()) {
        eng::Logger::Write(eng::LogType::Error, condition);
        eng::Logger::Write(eng::LogType::Error, stackTrace);
    }
    try {
        AppUtil::ReportError(condition, stackTrace);
    } catch (const std::exception& e) {
        eng::Logger::Write(eng::LogType::Warning, std::string("BaseBoot: the error report failed: ") + e.what());
    }
}

eng::Routine BaseBoot::StartSequence() {
    PlatformBridge2::SetEvent("baseStart");
    eng::Application::Get().sleepTimeout = SleepTimeout;
    // Tested before yielding, so no frame is spent when the instance already exists.
    while (!UISystem::Instance()) {
        co_await eng::NextFrame{};
    }
    while (!AudioManager::Instance()) {
        co_await eng::NextFrame{};
    }
    // Its creation seeds the engine's random source from the clock.
    (void)EngineRandom::Default().NextRandom();
    Scheduler::CreateInstance();
    ResManager::CreateInstance();
    ResManager* res = ResManager::Instance();
    // The settings go in first, so the asset system starts with them already applied.
    res->ApplySettings(settings_);
    res->InitAssetSystem();
    PlatformBridge2::SetEvent(AssetInitFinishEvent);
    UILaunch::Show();
}

}  // namespace wendle
