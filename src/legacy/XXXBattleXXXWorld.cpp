// XXXBattleXXXWorld: finding the land and the taps, loading the context and the late-frame step (sic).
#include "legacy/XXXBattleXXXWorld.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/FindObjects.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "legacy/GameContext.h"
#include "legacy/GameStuff.h"
#include "legacy/IFrameSynchr.h"
#include "util/log/DebugLogger.h"

namespace wendle::legacy {

// Drives a match from the scene: `Initialize` looks up the land root and a tap source, `Load`
// hands that root to `GameStuff` and makes the context, and `LateUpdate` steps the context that
// `GameStuff` holds. `Load` reads what `Initialize` found, so it has to run after it. Taps take
// their own path, from the subscription straight to `OnTouch`.
void XXXBattleXXXWorld::Initialize() {
    eng::SceneObject* land = eng::SceneObject::Find("SceneObject/land_root");
    landRootObj_ = land;
    landRoot_ = land ? &land->transform() : nullptr;
    const std::vector<eng::FingerTap*> taps = eng::FindObjectsOfType<eng::FingerTap>();
    fingerTapObj_ = taps.empty() ? nullptr : taps.front();
    if (eng::FingerTap* tap = fingerTapObj_.get()) {
        // The listener captures `this`, so its subscription is kept in a member that
        // `Uninitialize` resets.
        tapListener_ = tap->AddTapListener([this](const eng::Finger& finger) { OnTouch(finger); });
    }
    if (eng::Camera* camera = eng::Camera::main()) {
        camera->transparencySortMode = eng::TransparencySortMode::CustomAxis;
        camera->transparencySortAxis = {0, 1, 0};
    }
}

void XXXBattleXXXWorld::Uninitialize() {
    landRootObj_ = nullptr;
    tapListener_.Reset();
}

eng::Routine XXXBattleXXXWorld::Load() {
    GameStuff::SetLandRoot(landRoot_.get());
    GameContext::Create(GameMode::PVE)->Initialize();
    // Set last, so that `LateUpdate` does not step the context before its `Initialize` has
    // returned.
    _loaded = true;
    co_return;
}

void XXXBattleXXXWorld::LateUpdate() {
    // Ahead of the early return, so it runs each frame even with nothing loaded.
    GameStuff::BeginFrame();
    GameContext* context = GameStuff::GameContext();
    if (!_loaded || !context) {
        return;
    }
    // Both flags, not `Started` alone: nothing sets either, and this driver is kept as it was.
    if (context->Started && context->Finished && !Paused()) {
        context->UpdateLogic(static_cast<float>(eng::Time::SmoothDeltaTime()));
    }
    UpdatePresentation();
}

void XXXBattleXXXWorld::UpdatePresentation() {
    GameContext* context = GameStuff::GameContext();
    // A context without a `FrameSynchr`, or one in speed-up mode, gets no refresh.
    if (context && context->FrameSynchr() && !context->FrameSynchr()->IsSpeedUpMode()) {
        GameStuff::RefreshTimeInfo();
    }
}

void XXXBattleXXXWorld::OnTouch(const eng::Finger& finger) {
    eng::Camera* camera = eng::Camera::main();
    // On this path `lastTouchPos_` keeps the point of the previous tap.
    if (!camera) {
        eng::Logger::Write(eng::LogType::Warning, "XXXBattleXXXWorld: a tap without a main camera is dropped");
        return;
    }
    lastTouchPos_ = camera->ScreenToWorldPoint({finger.ScreenPosition.x, finger.ScreenPosition.y, 0});
    DebugLogger::Log("touch pos is: ", lastTouchPos_);
}

}  // namespace wendle::legacy
