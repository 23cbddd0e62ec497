// The UI root's camera, drag threshold and pointer test.
#include "launcher/UISystem.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Screen.h"
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/gfx/Camera.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace wendle {
namespace {

// Handed to EnlistGlobal by Awake. It destroys the whole scene object, not just the component, and
// does nothing when no UI root is found.
void DestroyRegistered() {
    if (UISystem* ui = UISystem::Instance()) {
        eng::DestroyImmediate(&ui->GameObject());
    }
}

}  // namespace

// The lookup by name serves callers that come before Awake has registered the component. Its
// result is not stored, so such calls search the scene each time.
UISystem* UISystem::Instance() {
    if (_instance && _instance->IsAlive()) {
        return _instance;
    }
    eng::Scene* scene = eng::Scene::Current();
    eng::SceneObject* obj = scene ? scene->Find("UISystem") : nullptr;
    return obj ? obj->GetComponent<UISystem>() : nullptr;
}

eng::SceneObject* UISystem::UIParent() {
    eng::Scene* scene = eng::Scene::Current();
    if (!scene) {
        return nullptr;
    }
    // Searched by name on each call, so an object made below is found again by the next call in
    // the same scene.
    if (eng::SceneObject* ui = scene->Find("UI")) {
        return ui;
    }
    eng::SceneObject* ui = scene->CreateObject("UI");
    ui->transform().SetPosition({0, 0, 0});
    return ui;
}

int32_t UISystem::DragThreshFor(int screenHeight) {
    // nearbyint rounds halves to the even neighbour under the default rounding mode.
    const double steps = std::nearbyint(static_cast<double>(screenHeight) / 640.0);
    // The minimum applies before the factor, so the result is a multiple of 10 and never below 10.
    // A height of 320 gives 0.5, rounded to 0, raised to 1: 10. 1080 gives 1.69, so 20; 1600 gives
    // 2.5, which rounds to the even 2, also 20.
    return static_cast<int32_t>(std::max(1.0, steps)) * 10;
}

void UISystem::Awake() {
    Camera = GameObject().GetComponentInChildren<eng::Camera>(true);
    if (Camera) {
        // The colour shows when LateUpdate selects SolidColor clearing.
        Camera->backgroundColor = eng::Color::Black();
    }
    EventSystem = eng::EventSystem::Current();
    // Computed once, from the screen height at creation, and kept even without an event system so
    // that DragThresh() can answer.
    _dragThresh = DragThreshFor(eng::Screen::Get().height);
    if (EventSystem) {
        EventSystem->settings.pixelDragThreshold = _dragThresh;
    }
    GameObject().DontDestroyOnLoad();
    _instance = this;
    eng::EnlistGlobal(&_instance, &DestroyRegistered);
}

void UISystem::OnDestroy() {
    // A later UISystem may have taken over the registration in its Awake; destroying the earlier
    // one then leaves it in place.
    if (_instance == this) {
        _instance = nullptr;
        eng::LeaveGlobal(&_instance);
    }
}

void UISystem::LateUpdate() {
    if (!Camera) {
        return;
    }
    // Alone, the interface camera clears the screen; beside a world camera it draws over it.
    const size_t cameras =
        eng::Engine::Current() ? eng::Engine::Current()->Get<eng::CameraRegistry>().Cameras().size() : 0;
    // Decided anew each frame, so a world camera that appears or goes away is followed. Without an
    // engine the count is 0 and the camera clears.
    Camera->clearFlags = cameras < 2 ? eng::CameraClearFlags::SolidColor : eng::CameraClearFlags::Nothing;
}

bool UISystem::IsPointerOverUI() const {
    if (!EventSystem) {
        return false;
    }
    if (EventSystem->IsPointerOverGameObject()) {
        return true;
    }
    const eng::Input& input = eng::Input::Get();
    if (input.TouchCount() > 0) {
        const eng::Touch t = input.GetTouch(0);
        // A touch counts just in the frame it begins, and is tested by its own finger id; a finger
        // that later slides onto a UI element gives false here.
        return t.phase == eng::TouchPhase::Began && EventSystem->IsPointerOverGameObject(t.fingerId);
    }
    return false;
}

}  // namespace wendle
