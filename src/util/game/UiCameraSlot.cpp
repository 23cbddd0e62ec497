// The UI camera slot.
#include "util/game/UiCameraSlot.h"

#include "engine/core/GlobalState.h"
#include "engine/core/Life.h"
#include "engine/gfx/Camera.h"

namespace wendle {
namespace {

struct UiCameraState {
    eng::Ref<eng::Camera> camera;  // tests false once the camera is destroyed
};

}  // namespace

eng::Camera* UiCameraSlot::Get() { return eng::Global<UiCameraState>().camera.get(); }

void UiCameraSlot::Set(eng::Camera* camera) { eng::Global<UiCameraState>().camera = camera; }

}  // namespace wendle
