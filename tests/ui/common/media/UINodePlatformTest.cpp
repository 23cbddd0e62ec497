// Scene objects shown by platform: plain entries, entries for every other platform, the match
// applied last, and the entries as layouts write them.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/EngineConfig.h"
#include "engine/core/Result.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutData.h"
#include "support/EngineHarness.h"
#include "ui/common/media/UINodePlatform.h"

namespace wendle {
namespace {

eng::EngineConfig OnPlatform(const char* platform) {
    eng::EngineConfig config;
    config.platform = platform;
    return config;
}

TEST(UINodePlatformTest, PlainEntriesShowOnTheirPlatformExceptEntriesOnEveryOther) {
    struct Case {
        const char* platform;
        bool a, b;
    };
    for (const Case c :
         {Case{"Android", true, false}, Case{"IPhonePlayer", false, true}, Case{"WindowsEditor", false, true}}) {
        eng::test::EngineHarness h(OnPlatform(c.platform));
        const std::string json = R"({"name": "root", "children": [{"name": "A", "active": false}, {"name": "B"},
            {"name": "holder", "components": [{"type": "UINodePlatform", "fields": {"PNodes": [
                {"Platform": "Android", "TagExcapt": false, "Nodes": [{"$ref": "A"}, null]},
                {"Platform": "Android", "TagExcapt": true, "Nodes": [{"$ref": "B"}]}]}}]}]})";
        auto tree = eng::ParseLayout(json);
        ASSERT_TRUE(tree.ok()) << tree.error();
        std::vector<std::string> problems;
        eng::SceneObject* root = eng::LayoutBuilder::Build(tree.value(), nullptr, &problems);
        ASSERT_TRUE(root);
        EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
        auto* nodes = root->FindChild("holder")->GetComponent<UINodePlatform>();
        ASSERT_EQ(nodes->PNodes.size(), 2u);
        EXPECT_EQ(nodes->PNodes[0].Nodes.size(), 2u) << "an empty entry is kept";
        EXPECT_TRUE(nodes->PNodes[1].TagExcapt);
        EXPECT_EQ(root->FindChild("A")->ActiveSelf(), c.a) << c.platform;
        EXPECT_EQ(root->FindChild("B")->ActiveSelf(), c.b) << c.platform;
    }
}

TEST(UINodePlatformTest, TheLastPlainEntryOfThePlatformIsAppliedLast) {
    eng::test::EngineHarness h(OnPlatform("Android"));
    eng::SceneObject* a = eng::SceneObject::Create("A");
    eng::SceneObject* b = eng::SceneObject::Create("B");
    eng::SceneObject* c = eng::SceneObject::Create("C");
    a->SetActive(false);
    eng::SceneObject* holder = eng::SceneObject::Create("holder");
    holder->SetActive(false);
    auto* nodes = holder->AddComponent<UINodePlatform>();
    // C is hidden by the excepting entry, then shown by the match; A's entry was replaced as the
    // match, so A is left as it was.
    nodes->PNodes = {{"Android", false, {a}}, {"Android", true, {b, c}}, {"Android", false, {c}}};
    holder->SetActive(true);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_FALSE(b->ActiveSelf());
    EXPECT_TRUE(c->ActiveSelf());
    // It applies on creation only.
    b->SetActive(true);
    holder->SetActive(false);
    holder->SetActive(true);
    EXPECT_TRUE(b->ActiveSelf());
    nodes->Refresh();
    EXPECT_FALSE(b->ActiveSelf());
}

}  // namespace
}  // namespace wendle
