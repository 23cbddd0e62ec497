// PrefabLink: list walk up to 10 links, the name index above, when the index is built, dead
// targets, and component look-ups by type name and by type.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/TypeRegistry.h"
#include "engine/scene/Scene.h"
#include "support/EngineHarness.h"
#include "util/game/PrefabLink.h"

namespace wendle {
namespace {

class LinkedPart : public eng::Component {};
class LinkedWheel : public LinkedPart {};
class LinkedLamp : public eng::Component {};  // never registered

class PrefabLinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::TypeRegistry::Global().Register<LinkedPart, eng::Component>();
        eng::TypeRegistry::Global().Register<LinkedWheel, LinkedPart>();
    }

    // `count` links named "n0", "n1", ... to their own objects, then a link "dup" at each of
    // `dups` (an index into the list) to an object named "dup<i>".
    std::vector<PrefabLink::Link> MakeLinks(size_t count, std::vector<size_t> dups = {}) {
        std::vector<PrefabLink::Link> links;
        for (size_t i = 0; i < count; ++i) {
            links.push_back({"n" + std::to_string(i), scene.CreateObject("n" + std::to_string(i), root)});
        }
        for (size_t at : dups) {
            links.at(at) = {"dup", scene.CreateObject("dup" + std::to_string(at), root)};
        }
        return links;
    }
    PrefabLink* AddLink(std::vector<PrefabLink::Link> links) {
        return scene.CreateObject("holder", root)->AddComponent<PrefabLink>(std::move(links));
    }
    static std::string NameOf(const eng::SceneObject* o) { return o ? o->name() : "(none)"; }

    eng::test::EngineHarness h;
    eng::Scene& scene = h.GetEngine().Get<eng::Scene>();
    eng::SceneObject* root = scene.CreateObject("template");
};

TEST_F(PrefabLinkTest, UpToTenLinksTheFirstEntryWinsAboveTheLastLiveOne) {
    struct Case {
        size_t count;
        std::vector<size_t> dups;
        std::vector<size_t> destroyed;  // entries whose target goes before the index decision
        bool indexed;
        const char* dupFound;
    } cases[] = {
        {3, {0, 2}, {}, false, "dup0"},         {10, {1, 9}, {}, false, "dup1"},
        {11, {1, 9}, {}, true, "dup9"},         {11, {1, 5, 9}, {9}, true, "dup5"},  // the last live entry
        {3, {0, 2}, {0}, false, "(none)"},       // the first entry, even with its target gone
        {12, {0, 11}, {0, 11}, true, "(none)"},  // no live entry at all
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " links, dup found " + c.dupFound);
        std::vector<PrefabLink::Link> links = MakeLinks(c.count, c.dups);
        for (size_t i : c.destroyed) {
            eng::DestroyImmediate(links[i].target.get());
        }
        PrefabLink* link = AddLink(links);
        EXPECT_TRUE(link->IsInited()) << "the creation step decided";
        EXPECT_EQ(link->HasNameIndex(), c.indexed);
        EXPECT_EQ(NameOf(link->Get("dup")), c.dupFound);
        for (size_t i = 0; i < c.count; ++i) {
            if (std::find(c.dups.begin(), c.dups.end(), i) == c.dups.end()) {
                EXPECT_EQ(NameOf(link->Get("n" + std::to_string(i))), "n" + std::to_string(i));
            }
        }
        EXPECT_EQ(link->Get("missing"), nullptr);
        EXPECT_EQ(link->Get("DUP"), nullptr) << "names compare exactly";
        EXPECT_EQ(link->Get(""), nullptr);
    }
}

TEST_F(PrefabLinkTest, GetBeforeTheCreationStepMakesTheIndexDecision) {
    eng::SceneObject* holder = scene.CreateObject("holder", root);
    holder->SetActive(false);  // Awake waits for the first activation
    auto* link = holder->AddComponent<PrefabLink>(MakeLinks(11, {3, 7}));
    EXPECT_FALSE(link->IsInited());
    EXPECT_FALSE(link->HasNameIndex());
    EXPECT_EQ(NameOf(link->Get("dup")), "dup7");
    EXPECT_TRUE(link->IsInited());
    EXPECT_TRUE(link->HasNameIndex());
    holder->SetActive(true);  // the creation step now finds the decision made
    EXPECT_EQ(NameOf(link->Get("dup")), "dup7");

    // The decision is made once: links added later are walked, never indexed.
    auto* small = AddLink(MakeLinks(2));
    for (auto& extra : MakeLinks(10, {4, 6})) {
        small->links.push_back(extra);
    }
    small->TryInit();
    EXPECT_FALSE(small->HasNameIndex());
    EXPECT_EQ(NameOf(small->Get("dup")), "dup4") << "the list walk: the first entry wins";
}

TEST_F(PrefabLinkTest, ATargetDestroyedLaterIsNoneInBothLookUps) {
    for (size_t count : {3u, 11u}) {
        SCOPED_TRACE(count);
        std::vector<PrefabLink::Link> links = MakeLinks(count);
        PrefabLink* link = AddLink(links);
        ASSERT_NE(link->Get("n1"), nullptr);
        eng::DestroyImmediate(links[1].target.get());
        EXPECT_EQ(link->Get("n1"), nullptr);
        EXPECT_EQ(NameOf(link->Get("n2")), "n2");
    }
}

TEST_F(PrefabLinkTest, ComponentsAreFoundByRegisteredTypeNameAndByType) {
    std::vector<PrefabLink::Link> links = MakeLinks(3);
    auto* wheel = links[0].target->AddComponent<LinkedWheel>();
    auto* lamp = links[1].target->AddComponent<LinkedLamp>();
    PrefabLink* link = AddLink(links);

    const std::string qualified = eng::TypeRegistry::Global().Find(typeid(LinkedWheel))->name;
    struct Case {
        const char* name;
        const char* type;
        eng::Component* found;
    } cases[] = {
        {"n0", "LinkedWheel", wheel},   {"n0", qualified.c_str(), wheel},
        {"n0", "LinkedPart", wheel},  // a registered base names the derived component too
        {"n1", "LinkedPart", nullptr},  {"n1", "LinkedLamp", nullptr},  // not registered
        {"n0", "NoSuchType", nullptr},  {"missing", "LinkedWheel", nullptr},
        {"n2", "LinkedWheel", nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(link->Get(c.name, c.type), c.found) << c.name << " " << c.type;
    }

    EXPECT_EQ(link->Get<LinkedPart>("n0"), wheel);
    EXPECT_EQ(link->Get<LinkedLamp>("n1"), lamp);
    EXPECT_EQ(link->Get<LinkedLamp>("n0"), nullptr);
    EXPECT_EQ(link->Get<LinkedLamp>("missing"), nullptr);

    eng::DestroyImmediate(wheel);
    EXPECT_EQ(link->Get("n0", "LinkedWheel"), nullptr) << "a destroyed component is not found";
    EXPECT_EQ(link->Get<LinkedWheel>("n0"), nullptr);
}

}  // namespace
}  // namespace wendle
