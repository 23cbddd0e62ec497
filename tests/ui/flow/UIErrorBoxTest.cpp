// The error box: show and hide over its object, and its button quits.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/EngineHarness.h"
#include "ui/flow/UIErrorBox.h"

namespace wendle::test {
namespace {

TEST(UIErrorBoxTest, ShowPutsTheTextInFrontHideEmptiesItAndOKQuits) {
    eng::test::EngineHarness h;
    eng::Scene& scene = *eng::Scene::Current();
    eng::SceneObject* root = scene.CreateObject("root");
    eng::SceneObject* box = scene.CreateObject("box", root);
    scene.CreateObject("other", root);
    auto* content = scene.CreateObject("Content", box)->AddComponent<eng::Text>();
    auto* ok = scene.CreateObject("OK", box)->AddComponent<eng::Button>();
    box->SetActive(false);
    auto* dlg = scene.CreateObject("UIErrorBox")->AddComponent<UIErrorBox>();

    dlg->Create(box);
    EXPECT_FALSE(dlg->ActiveSelf());
    dlg->Show("broken package");
    EXPECT_TRUE(dlg->ActiveSelf());
    EXPECT_EQ(content->text(), "broken package");
    EXPECT_EQ(box->transform().GetSiblingIndex(), 1u) << "in front of its siblings";
    dlg->Hide();
    EXPECT_FALSE(dlg->ActiveSelf());
    EXPECT_EQ(content->text(), "");

    EXPECT_FALSE(h.GetEngine().QuitRequested());
    ok->onClick.Invoke();
    EXPECT_TRUE(h.GetEngine().QuitRequested());
}

}  // namespace
}  // namespace wendle::test
