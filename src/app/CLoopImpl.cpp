// The loop object's driver.
#include "app/CLoopImpl.h"

#include "app/ILoopInterface.h"

namespace wendle {

// Passes engine calls to `loop`, which is read afresh on each call because the owner sets it after
// adding this component and nulls it before destroying the driver.
void CLoopImpl::Awake() {
    sceneLoaded_ = GameObject().scene().AddSceneLoaded([this](const eng::Scene& scene, eng::LoadSceneMode mode) {
        if (loop) {
            loop->OnLevelLoaded(scene, mode, false);
        }
    });
}

void CLoopImpl::Update() {
    if (loop) {
        loop->Update();
    }
}

void CLoopImpl::LateUpdate() {
    if (loop) {
        loop->LateUpdate();
    }
}

// The listener captures `this`, so it must not outlive the component.
void CLoopImpl::OnDestroy() { sceneLoaded_.Reset(); }

void CLoopImpl::OnApplicationQuit() {
    if (loop) {
        loop->OnApplicationQuit();
    }
}

}  // namespace wendle
