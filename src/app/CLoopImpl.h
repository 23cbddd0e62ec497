// The hidden driver component of a loop object: it forwards the engine's calls.
#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"

namespace wendle {

class ILoopInterface;

/// Lives on the loop object's own scene object and forwards to `loop` every frame, every late
/// frame, every scene load (with `isReload` false) and the application's quit. It listens to
/// scene loads from its creation to its destruction.
class CLoopImpl final : public eng::Component {
public:
    ILoopInterface* loop = nullptr;  ///< the object it drives; null: nothing is forwarded

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    eng::Subscription sceneLoaded_;  ///< the scene-loaded listener
};

}  // namespace wendle
