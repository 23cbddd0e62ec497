// One keyed pool on its own: its key helper, stripping high-quality parts, the diagnostic print,
// and the entries a pool leaves behind when it goes.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "ui/common/resources/GameObjectPool.h"
#include "ui/common/UiCommonFixture.h"

namespace wendle {
namespace {

using Assets::Plugins::Common::Resource::GameObjectPool;

class KeyedPoolTest : public test::UiCommonTest {};

TEST_F(KeyedPoolTest, ResourceKeysJoinWithAnUnderscoreWhenThereIsAnAssetName) {
    struct Case {
        const char* resName;
        // An absent name and an empty one are different: without a name the key is "unit", with an
        // empty one it is "unit_".
        std::optional<std::string_view> assetName;
        const char* key;
    };
    const Case cases[] = {
        {"unit", std::nullopt, "unit"},
        {"unit", "tank", "unit_tank"},
        {"unit", "", "unit_"},
        {"", "tank", "_tank"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameObjectPool::MakeResoucreKey(c.resName, c.assetName), c.key) << c.key;
    }
}

TEST_F(KeyedPoolTest, StrippingRemovesEveryHighPartWithItsSubtreeAtOnce) {
    eng::SceneObject* root = eng::SceneObject::Create("root");
    // Returns the new child, so calls can be nested to build deeper levels.
    auto add = [](eng::SceneObject* parent, const char* name) { return eng::SceneObject::Create(name, parent); };
    eng::SceneObject* body = add(root, "body");
    add(body, "fx_high");
    add(add(body, "deep"), "deeper_high");
    // The child has a plain name and must go along with its parent.
    add(add(root, "cape_high"), "lining");
    add(root, "high");  // the name must end in "_high"
    // Contains the suffix but does not end in it, so a plain search for the text would wrongly
    // remove it.
    add(root, "_highlight");
    add(root, "x_high");

    GameObjectPool::RemoveHighQuality(&root->transform());
    struct Case {
        const char* path;
        bool kept;
    };
    const Case cases[] = {
        {"body", true},       {"body/fx_high", false}, {"body/deep", true},  {"body/deep/deeper_high", false},
        {"cape_high", false}, {"high", true},          {"_highlight", true}, {"x_high", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(root->FindChild(c.path) != nullptr, c.kept) << c.path;
    }
    // Of the five direct children, body, high and _highlight remain. No frame has run, so a
    // removal that waited for the end of the frame would still count five.
    EXPECT_EQ(root->ChildCount(), 3u) << "destroyed at once, not at the end of the frame";
    // A null root is accepted and does nothing.
    GameObjectPool::RemoveHighQuality(nullptr);
}

TEST_F(KeyedPoolTest, TheAllocTimePrintGoesLargestFirst) {
    // Assigning the whole static table drops whatever was in it before, so exactly these three
    // lines can be printed. The values are exact in binary, which keeps the printed digits short.
    GameObjectPool::AllocTimeDict() = {{"small", 0.25f}, {"big", 3.0f}, {"mid", 1.5f}};
    SetDebugMode(true);
    eng::test::LogCapture log;
    GameObjectPool::PrintAllocTimeDict();
    std::vector<std::string> lines;
    for (const auto& [type, text] : log.Messages()) {
        // The print goes out at error level; lines of other levels are left out of the comparison.
        if (type == eng::LogType::Error) {
            lines.push_back(text);
        }
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"big AllocTime:3", "mid AllocTime:1.5", "small AllocTime:0.25"}));
}

TEST_F(KeyedPoolTest, APoolThatGoesLeavesNoEntryPointingAtIt) {
    eng::SceneObject* root = eng::SceneObject::Create("root");
    auto keep = std::make_unique<GameObjectPool>(&root->transform(), "a");
    auto gone = std::make_unique<GameObjectPool>(&root->transform(), "b");
    // The entries are written by hand with invented ids, since no clone is needed to see what a
    // pool removes when it goes.
    GameObjectPool::Inst2Pool()[1] = keep.get();
    GameObjectPool::Inst2Pool()[2] = gone.get();
    GameObjectPool::Inst2Pool()[3] = gone.get();
    // The destructor has to search the static table by pool, not by id: entries 2 and 3 point at
    // this one and go, while entry 1 belongs to the other pool. A leftover would send a later
    // Recycle to a freed pool.
    gone.reset();
    EXPECT_EQ(GameObjectPool::Inst2Pool().size(), 1u);
    EXPECT_EQ(GameObjectPool::Inst2Pool().at(1), keep.get());
    EXPECT_EQ(keep->PoolKey(), "a");
}

TEST_F(KeyedPoolTest, WithoutItsRootAPoolParksAtTheSceneRoot) {
    AddPackage({{ResourceManager::PackagePath("unit/unit.layout"), R"({"name":"Unit"})"}});
    eng::SceneObject* root = eng::SceneObject::Create("root");
    GameObjectPool pool(&root->transform(), "unit/unit");
    // Made without a parent, so the clone is not in the root's tree and survives when the root is
    // destroyed.
    eng::SceneObject* a = pool.Alloc(nullptr, {}, {1, 1, 1}, {});
    ASSERT_NE(a, nullptr);
    eng::DestroyImmediate(root);
    // The pool must notice that its root is dead. The clone is still switched off and put on the
    // free list, but it has no parent to go under.
    pool.Recycle(a);
    EXPECT_TRUE(a->IsAlive());
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(pool.FreeCount(), 1u);
    // Parking without a root does not spoil the entry: the same object is handed out again.
    EXPECT_EQ(pool.Alloc(nullptr, {}, {1, 1, 1}, {}), a);
}

}  // namespace
}  // namespace wendle
