// Test support for the common widgets: a screen-sized canvas, layouts synthesised from widget
// tables with a `UILink` naming every widget, rect makers, and a driver that clicks them.
#pragma once

#include <string>
#include <vector>

#include "engine/app/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "support/UiDriver.h"
#include "ui/common/UiCommonFixture.h"
#include "ui/common/widgets/UILink.h"

namespace wendle::test {

/// An 800 x 600 screen with one canvas that casts rays, the text service's fixture around it.
class WidgetTest : public UiCommonTest {
protected:
    WidgetTest() {
        eng::Screen::Get().width = 800;
        eng::Screen::Get().height = 600;
        eng::SceneObject* o = eng::SceneObject::Create("Canvas");
        canvas = o->AddComponent<eng::Canvas>();
        o->AddComponent<eng::GraphicRaycaster>();
    }

    /// The synthesised layout of `widgets` under a root `name`, with its `UILink`.
    static eng::LayoutNode Layout(const std::string& name, const std::vector<eng::WidgetRow>& widgets) {
        return eng::SynthesizeLayout(name, widgets, UILink::SynthesisOptions());
    }
    static eng::LayoutNode Layout(const std::string& name, const std::vector<std::string>& names) {
        return Layout(name, eng::WidgetTable(names));
    }

    /// Builds `tree` under the canvas; the test fails when the build reports a problem.
    eng::SceneObject* Build(const eng::LayoutNode& tree) {
        std::vector<std::string> problems;
        eng::SceneObject* root = eng::LayoutBuilder::Build(tree, &canvas->GameObject(), &problems);
        EXPECT_TRUE(root);
        EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
        return root;
    }

    /// The link list member of a synthesised layout's `UILink`, or null.
    static eng::LayoutValue* LinkList(eng::LayoutNode& tree) {
        for (auto& c : tree.components) {
            if (c.type == "UILink" && !c.fields.empty()) {
                return &c.fields.front().second;
            }
        }
        return nullptr;
    }

    /// A child (of the canvas when `parent` is null) with a rect of `size`, centred on its
    /// parent's pivot.
    eng::RectTransform* MakeRect(const std::string& name, eng::SceneObject* parent, eng::Vector2 size) {
        eng::SceneObject* o = eng::SceneObject::Create(name, parent ? parent : &canvas->GameObject());
        auto* rt = o->AddComponent<eng::RectTransform>();
        rt->SetSizeDelta(size);
        return rt;
    }

    /// A finger down, moved or up at `p`, one frame each.
    void Touch(eng::TouchPhase phase, eng::Vector2 p) {
        eng::Input::Get().InjectTouch(0, phase, p);
        h.Frame();
    }

    eng::Canvas* canvas = nullptr;
    eng::test::UiDriver ui{h};
};

}  // namespace wendle::test
