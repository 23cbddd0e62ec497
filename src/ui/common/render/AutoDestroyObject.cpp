// The timed hand-back of pooled objects.
#include "ui/common/render/AutoDestroyObject.h"

#include "engine/ui/UiFields.h"
#include "ui/common/resources/GameObjectPoolMgr.h"

namespace wendle {
namespace {

// Returns an object to the pools through one delayed call to DoDestroy. Enabling the component and
// AutoDestroy both go through Restart, which replaces the pending call, so the latest start
// decides the time. Spawn joins the two halves: it allocates from the pool, then sets the timer on
// what it got.
void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = AutoDestroyObject;
    table.Register<T>(
        "AutoDestroyObject",
        {Number<T>(
            "DestroyTime", [](const T& t) { return t.DestroyTime; },
            [](T& t, double v) { t.DestroyTime = static_cast<float>(v); })},
        {{"DoDestroy", [](eng::Component& c, const eng::LayoutValue&) { static_cast<T&>(c).DoDestroy(); }}});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

AutoDestroyObject* AutoDestroyObject::AutoDestroy(eng::SceneObject* go, float time) {
    if (!go || !go->IsAlive()) {
        return nullptr;
    }
    // An existing component is reused, so a pooled object doesn't gather a second timer with each
    // Spawn.
    AutoDestroyObject* c = go->GetComponent<AutoDestroyObject>();
    if (!c) {
        c = go->AddComponent<AutoDestroyObject>();
    }
    if (!c->IsAlive()) {
        return nullptr;
    }
    // Set before Restart, which reads it. Any call scheduled with the earlier delay while the
    // component was being added is cancelled there.
    c->DestroyTime = time;
    c->Restart();
    return c;
}

eng::SceneObject* AutoDestroyObject::Spawn(std::string_view resKey, float t, eng::Transform* parent, eng::Vector3 pos) {
    return Spawn(resKey, t, parent, pos, eng::Vector3::One(), eng::Quaternion::Identity());
}

eng::SceneObject* AutoDestroyObject::Spawn(std::string_view resKey, float t, eng::Transform* parent, eng::Vector3 pos,
                                           eng::Vector3 scale, eng::Quaternion rot) {
    eng::SceneObject* instance = GameObjectPoolMgr::Alloc(resKey, parent, pos, scale, rot);
    if (instance) {
        AutoDestroy(instance, t);
    }
    return instance;
}

void AutoDestroyObject::DoDestroy() { GameObjectPoolMgr::Recycle(&GameObject()); }

void AutoDestroyObject::OnEnable() { Restart(); }

void AutoDestroyObject::Restart() {
    // Without this an earlier call would stay pending and hand the object back too soon.
    CancelInvoke(&AutoDestroyObject::DoDestroy);
    Invoke(&AutoDestroyObject::DoDestroy, DestroyTime);
}

}  // namespace wendle
