// The recycle hook of the scene-object pools.
#include "util/game/RecycleHook.h"

#include <memory>

#include "engine/core/GlobalState.h"
#include "engine/scene/SceneObject.h"

namespace wendle {
namespace {

struct RecycleSlot final : eng::SubscriptionSource {
    RecycleHook::Hook hook;  // the installed hook, empty when none
    uint64_t id = 0;         // its subscription number, 0 when none
    uint64_t nextId = 1;
    std::shared_ptr<eng::SubscriptionLink> link = eng::MakeLink(this);

    void Unsubscribe(uint64_t which) override {
        if (which == id) {
            id = 0;
            hook = nullptr;
        }
    }
    [[nodiscard]] bool Subscribed(uint64_t which) const override { return which != 0 && which == id; }
};

RecycleSlot& Slot() { return eng::Global<RecycleSlot>(); }

}  // namespace

eng::Subscription RecycleHook::Install(Hook hook) {
    if (!hook) {
        return {};
    }
    RecycleSlot& s = Slot();
    s.hook = std::move(hook);
    s.id = s.nextId++;
    return eng::Subscription(s.link, s.id);
}

void RecycleHook::Recycle(eng::SceneObject* go) {
    if (!go || !go->IsAlive()) {
        return;
    }
    RecycleSlot& s = Slot();
    if (s.hook) {
        Hook hook = s.hook;  // the hook may replace itself while it runs
        if (hook(*go)) {
            return;
        }
    }
    eng::Destroy(go);
}

}  // namespace wendle
