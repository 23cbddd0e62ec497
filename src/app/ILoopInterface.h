// The engine calls a loop object receives through its hidden driver.
#pragma once

#include "engine/scene/Scene.h"

namespace wendle {

/// The per-frame, late-frame, scene-loaded and application-quit calls.
class ILoopInterface {
public:
    virtual ~ILoopInterface() = default;
    /// Every frame.
    virtual void Update() = 0;
    /// Every frame, after all per-frame work.
    virtual void LateUpdate() = 0;
    /// After every scene load; `isReload` is always false.
    virtual void OnLevelLoaded(const eng::Scene& scene, eng::LoadSceneMode loadMode, bool isReload) = 0;
    /// When the application quits.
    virtual void OnApplicationQuit() = 0;
};

}  // namespace wendle
