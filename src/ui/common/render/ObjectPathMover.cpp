// The path mover's routine.
#include "ui/common/render/ObjectPathMover.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiTypeTable.h"

namespace wendle {
namespace {

// Walks an object along shared points with one coroutine, which StartMove starts after finding or
// adding the component. The routine tracks the distance covered within the current segment, places
// the object by it, waits a frame and adds the next stretch. Points are read as each segment
// begins, so a caller's changes reach only segments not yet begun.
void RegisterType(eng::UiTypeTable& table) { table.Register<ObjectPathMover>("ObjectPathMover"); }

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void ObjectPathMover::StartMove(eng::SceneObject* go, Path path, float speed) {
    if (!go || !go->IsAlive()) {
        return;
    }
    ObjectPathMover* mover = go->GetComponent<ObjectPathMover>();
    if (!mover) {
        mover = go->AddComponent<ObjectPathMover>();
    }
    if (!mover->IsAlive()) {
        return;
    }
    // Without this an earlier move would go on setting the position alongside the new one.
    mover->StopAllRoutines();
    mover->StartRoutine(mover->MoveRoutine(std::move(path), speed));
}

// The path is taken by value, so the coroutine's own frame keeps the points alive after the caller
// lets go of them.
eng::Routine ObjectPathMover::MoveRoutine(Path path, float speed) {
    if (!path || path->empty()) {
        co_return;
    }
    eng::Transform& t = transform();
    eng::Clock& clock = eng::Engine::Current()->GetClock();
    eng::Vector3 p0 = (*path)[0];
    t.SetPosition(p0);
    float l = 0;
    eng::Vector3 last = p0;
    for (size_t i = 1; i < path->size(); ++i) {
        const eng::Vector3 p1 = (*path)[i];
        const float len = (p1 - p0).Magnitude();
        while (l < len) {
            const eng::Vector3 pos = eng::Vector3::LerpUnclamped(p0, p1, std::clamp(l / len, 0.0f, 1.0f));
            t.SetPosition(pos);
            // A step too short to have a direction keeps the rotation it has.
            const eng::Vector3 step = (pos - last).Normalized();
            if (step != eng::Vector3{}) {
                t.SetRotation(eng::Quaternion::FromToRotation({0, 1, 0}, step));
            }
            last = pos;
            co_await eng::NextFrame{};
            l += static_cast<float>(clock.DeltaTime()) * speed;
        }
        // At l = 2.5 a segment of length 2 leaves 0.5, the starting distance in the next.
        l -= len;  // the rest carries into the next segment: corners cost no frame
        p0 = p1;
    }
    // The last step can reach or pass the end without placing the object there, so it is set on it
    // now. The path may have been emptied during a wait, hence the test.
    if (!path->empty()) {
        t.SetPosition(path->back());
    }
}

}  // namespace wendle
