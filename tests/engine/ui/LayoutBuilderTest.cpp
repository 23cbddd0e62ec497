// Layouts built as templates: wired like any layout, held outside the scene, asleep until copied.
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutData.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "support/EngineHarness.h"

namespace eng {
namespace {

// Builds a layout as a template, lets frames pass, then instantiates it and compares template and
// copy. The global counter tells whether any `Sleeper` woke: it must stay 0 through the template's
// frames and become 1 with the copy. `Sleeper` also holds a button reference, which shows that
// wiring happens in the template and is redirected to the copy's own button. The fixture resets
// the counter and registers the type before each test body.
int g_wakes = 0;

// Counts its wakes and keeps a reference the layout sets.
class Sleeper : public Component {
public:
    Button* button = nullptr;

protected:
    void Awake() override { ++g_wakes; }
};

class LayoutTemplateTest : public ::testing::Test {
protected:
    LayoutTemplateTest() {
        g_wakes = 0;
        // The layout names `Sleeper` and its `button` field as strings, so both must be in the
        // table before a template is built.
        UiTypeTable::Instance().Register<Sleeper>("Sleeper",
                                                  {fields::ComponentRef<Sleeper, Button>(
                                                      "button", "Button", [](const Sleeper& s) { return s.button; },
                                                      [](Sleeper& s, Button* b) { s.button = b; })});
    }
    test::EngineHarness h;
};

TEST_F(LayoutTemplateTest, ATemplateIsWiredButSleepsOutsideTheSceneUntilCopied) {
    const std::string doc = R"({"name":"Card","active":true,
      "components":[{"type":"Sleeper","fields":{"button":"Body/btn"}}],
      "children":[{"name":"Body","active":false,"children":[
        {"name":"btn","components":[{"type":"Image"},{"type":"Button"}]}]}]})";
    auto tree = ParseLayout(doc);
    ASSERT_TRUE(tree);
    SceneObject* tmpl = LayoutBuilder::BuildTemplate(*tree);
    ASSERT_NE(tmpl, nullptr);
    // Gives a wrongly live template two frames in which to wake.
    h.RunFrames(2);
    EXPECT_EQ(g_wakes, 0);
    EXPECT_TRUE(tmpl->IsTemplate());
    EXPECT_TRUE(tmpl->ActiveSelf()) << "the flags are the layout's";
    EXPECT_FALSE(tmpl->FindChild("Body")->ActiveSelf());
    EXPECT_EQ(SceneObject::Find("Card"), nullptr);
    EXPECT_EQ(tmpl->GetComponent<Sleeper>()->button, tmpl->FindChild("Body/btn")->GetComponent<Button>());

    SceneObject* copy = Instantiate(*tmpl);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(g_wakes, 1);
    EXPECT_EQ(SceneObject::Find("Card(Clone)"), copy);
    // The copy must point at its own button, not at the template's.
    EXPECT_EQ(copy->GetComponent<Sleeper>()->button, copy->FindChild("Body/btn")->GetComponent<Button>());
    EXPECT_FALSE(copy->FindChild("Body")->ActiveSelf());
}

TEST(LayoutTemplateNoEngineTest, WithoutAnEngineThereIsNoTemplate) {
    auto tree = ParseLayout(R"({"name":"Card"})");
    ASSERT_TRUE(tree);
    // The capture has to be in place before the call whose message it looks for.
    test::LogCapture log;
    EXPECT_EQ(LayoutBuilder::BuildTemplate(*tree), nullptr);
    EXPECT_TRUE(log.Contains("needs an engine"));
}

}  // namespace
}  // namespace eng
