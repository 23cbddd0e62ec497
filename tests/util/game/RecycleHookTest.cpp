// The recycle hook: objects a pool takes, the end-of-frame fallback, replacing and removing hooks.
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "SceneTreeFixture.h"
#include "util/game/RecycleHook.h"

namespace wendle {
namespace {

// Drives the process-wide hook through its states in a single test: no hook, one replaced by
// another, and none again. Recycle offers a live object to the current hook; true means the pool
// keeps it, while false or no hook leaves it to be destroyed once a frame runs. The steps depend
// on each other, because each uses the hook state the one before left.
class RecycleHookTest : public test::SceneTreeTest {};

TEST_F(RecycleHookTest, APoolTakesItsObjectsAndTheRestGoAtTheEndOfTheFrame) {
    eng::Ref<eng::SceneObject> none(Node("NoHook"));
    RecycleHook::Recycle(none.get());
    EXPECT_TRUE(none.IsAlive());
    h.Frame();
    EXPECT_FALSE(none.IsAlive()) << "without a hook: destroyed at the end of the frame";

    std::vector<std::string> first, second;
    eng::Subscription a = RecycleHook::Install([&](eng::SceneObject& go) {
        first.push_back(go.name());
        // Accepting everything means that Loose would survive if this replaced hook were still
        // asked.
        return true;
    });
    eng::Subscription b = RecycleHook::Install([&](eng::SceneObject& go) {
        second.push_back(go.name());
        return go.name() == "Pooled";
    });
    EXPECT_FALSE(a.Active()) << "a newer hook replaces the older";
    eng::Ref<eng::SceneObject> pooled(Node("Pooled")), loose(Node("Loose"));
    RecycleHook::Recycle(pooled.get());
    RecycleHook::Recycle(loose.get());
    RecycleHook::Recycle(nullptr);
    eng::SceneObject* gone = Node("Gone");
    eng::DestroyImmediate(gone);
    RecycleHook::Recycle(gone);
    h.Frame();
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, (std::vector<std::string>{"Pooled", "Loose"})) << "a destroyed object is not offered";
    EXPECT_TRUE(pooled.IsAlive());
    EXPECT_FALSE(loose.IsAlive());
    a.Reset();  // an ended handle removes nothing
    // The third entry in second proves that the newer hook outlived the reset of the older handle.
    RecycleHook::Recycle(pooled.get());
    EXPECT_EQ(second.size(), 3u);
    b.Reset();
    RecycleHook::Recycle(pooled.get());
    EXPECT_EQ(second.size(), 3u);
    h.Frame();
    EXPECT_FALSE(pooled.IsAlive());
}

}  // namespace
}  // namespace wendle
