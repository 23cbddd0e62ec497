// The game camera the base's map and input code look through, as the start-up makes it, without
// the rest of the start-up; and the tagged ground its rays find the screen centre on.
#pragma once

#include "app/Boot.h"
#include "engine/app/Screen.h"
#include "engine/gfx/Camera.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace wendle::test {

/// An orthographic game camera at `at` on a 1000 x 500 screen (aspect 2: the view is twice as
/// wide as high), held by a disabled `Boot` whose start-up does not run.
inline eng::Camera* MakeGameCamera(eng::Vector3 at = {0, 0, -10}) {
    eng::Screen::Get().width = 1000;
    eng::Screen::Get().height = 500;
    Boot* boot = eng::SceneObject::Create("Boot")->AddComponent<Boot>();
    boot->SetEnabled(false);
    eng::SceneObject* cam = eng::SceneObject::Create("SceneCamera");
    cam->transform().SetPosition(at);
    auto* camera = cam->AddComponent<eng::Camera>();
    camera->orthographic = true;
    boot->SetGameCamera(camera);
    return camera;
}

/// A 400 x 400 ground tagged "Map", where the camera's rays land.
inline void MakeMapGround() {
    eng::SceneObject* ground = eng::SceneObject::Create("Ground");
    ground->SetTag("Map");
    ground->AddComponent<eng::BoxCollider>()->size = {400, 400, 1};
}

}  // namespace wendle::test
