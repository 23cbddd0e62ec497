// The error box: show and hide over its object, and its button quits.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Screen.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "support/EngineHarness.h"
#include "support/UiDriver.h"
#include "ui/common/widgets/UILink.h"
#include "ui/flow/UIErrorBox.h"

namespace wendle::test {
namespace {

TEST(UIErrorBoxTest, ShowPutsTheTextInFrontHideEmptiesItAndOKQuits) {
    eng::test::EngineHarness h;
    // The size is fixed before the canvas and the box are made, so the button's position for the
    // later click is known.
    eng::Screen::Get().width = 1920;
    eng::Screen::Get().height = 1080;
    eng::SceneObject* root = eng::SceneObject::Create("root");
    root->AddComponent<eng::Canvas>();
    root->AddComponent<eng::GraphicRaycaster>();
    std::vector<std::string> problems;
    // The synthesised layout has just a text and a button. Faults found while building are
    // collected in `problems`, which must stay empty for the box to count as complete.
    eng::SceneObject* box = eng::LayoutBuilder::Build(
        eng::SynthesizeLayout("box", {{"Content", eng::WidgetKind::Txt, {}}, {"OK", eng::WidgetKind::Btn, {}}},
                              UILink::SynthesisOptions()),
        root, &problems);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    // A second child added after the box leaves the box at sibling index 0. Showing it has to move
    // it to the last place, index 1.
    eng::SceneObject::Create("other", root);
    auto* content = box->FindChild("Content")->GetComponent<eng::Text>();
    // Switched off beforehand, so the check after `Create` shows that binding the box doesn't turn
    // it on.
    box->SetActive(false);
    auto* dlg = eng::SceneObject::Create("UIErrorBox")->AddComponent<UIErrorBox>();

    dlg->Create(box);
    EXPECT_FALSE(dlg->ActiveSelf());
    dlg->Show("broken package");
    EXPECT_TRUE(dlg->ActiveSelf());
    EXPECT_EQ(content->text(), "broken package");
    EXPECT_EQ(box->transform().GetSiblingIndex(), 1u) << "in front of its siblings";
    // Hiding also clears the text, so an old message can't reappear with the next showing.
    dlg->Hide();
    EXPECT_FALSE(dlg->ActiveSelf());
    EXPECT_EQ(content->text(), "");

    dlg->Show("broken package");
    // Checked right before the click, so the quit request found afterwards must come from the
    // button and not from showing or hiding.
    EXPECT_FALSE(h.GetEngine().QuitRequested());
    eng::test::UiDriver ui{h};
    ASSERT_TRUE(ui.Click("box/OK"));
    EXPECT_TRUE(h.GetEngine().QuitRequested());
}

}  // namespace
}  // namespace wendle::test
