// A stand-in for a tabbed event dialog in tests: a synthesised layout with one node per page, pages shown one at a
// time as the dialog's tabs would, and reachable while hidden so a test can call their setters then.
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Files.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutData.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "support/TestPaths.h"
#include "ui/common/widgets/UILink.h"

namespace wendle::test {

class EventPageHost {
public:
    /// One page of the host: the node's name and the page component's registered type.
    struct Page {
        std::string node;
        std::string type;
    };

    /// Builds the host under a canvas of its own in the open scene (which owns both). With `shown` every page is
    /// active, as a dialog's layout wakes them; without it every page starts hidden, as behind an unselected tab.
    explicit EventPageHost(std::vector<Page> pages, bool shown = true) : EventPageHost(std::move(pages), {}, shown) {}
    /// The same with the pages laid out as a dialog lays them out: `layout` holds rows of the host's widget table (a
    /// page's own row with its values, its lists and row templates under it); a page without a row of its own gets
    /// the bare one.
    EventPageHost(std::vector<Page> pages, std::vector<eng::WidgetRow> layout, bool shown = true)
        : pages_(std::move(pages)) {
        canvas_ = eng::SceneObject::Create("EventPageCanvas");
        canvas_->AddComponent<eng::Canvas>();
        canvas_->AddComponent<eng::GraphicRaycaster>();
        std::vector<eng::WidgetRow> widgets;
        for (const Page& p : pages_) {
            const auto own =
                std::find_if(layout.begin(), layout.end(), [&p](const eng::WidgetRow& w) { return w.name == p.node; });
            widgets.push_back(own != layout.end() ? *own : eng::WidgetRow{p.node, eng::WidgetKind::Registered, p.type});
        }
        for (const eng::WidgetRow& w : layout) {
            if (std::none_of(pages_.begin(), pages_.end(), [&w](const Page& p) { return p.node == w.name; })) {
                widgets.push_back(w);
            }
        }
        eng::LayoutNode tree = eng::SynthesizeLayout("EventPageHost", widgets, UILink::SynthesisOptions());
        if (!shown) {
            for (eng::LayoutNode& child : tree.children) {
                for (const Page& p : pages_) {
                    child.active = child.active && child.name != p.node;
                }
            }
        }
        root_ = eng::LayoutBuilder::Build(tree, canvas_, &problems);
        EXPECT_NE(root_, nullptr);
        EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    }
    EventPageHost(const EventPageHost&) = delete;
    EventPageHost& operator=(const EventPageHost&) = delete;

    [[nodiscard]] eng::SceneObject* Root() const { return root_; }

    /// The authored layout `file` of testdata/ui/activities/, built under the host's canvas beside the pages; null
    /// (with a failure) when it does not load.
    eng::SceneObject* LoadAuthored(const std::string& file) {
        const auto bytes = eng::Files::ReadAll(eng::test::SourceDir() + "/testdata/ui/activities/" + file);
        if (!bytes) {
            ADD_FAILURE() << "no layout fixture " << file;
            return nullptr;
        }
        auto tree = eng::ParseLayout(*bytes);
        if (!tree) {
            ADD_FAILURE() << file << ": " << tree.error();
            return nullptr;
        }
        std::vector<std::string> found;
        eng::SceneObject* root = eng::LayoutBuilder::Build(*tree, canvas_, &found);
        EXPECT_TRUE(found.empty()) << ::testing::PrintToString(found);
        return root;
    }
    /// The node of page `node`, or null.
    [[nodiscard]] eng::SceneObject* Node(const std::string& node) const {
        UILink* link = root_ ? root_->GetComponent<UILink>() : nullptr;
        return link ? link->Get(node) : nullptr;
    }
    /// The page component of `node`, or null.
    template <class T>
    [[nodiscard]] T* Get(const std::string& node) const {
        eng::SceneObject* o = Node(node);
        return o ? o->GetComponent<T>() : nullptr;
    }
    /// Shows page `node` and hides the others, as selecting its tab does.
    void ShowOnly(const std::string& node) {
        for (const Page& p : pages_) {
            if (p.node != node) {
                SetShown(p.node, false);
            }
        }
        SetShown(node, true);
    }
    /// Shows or hides page `node` alone.
    void SetShown(const std::string& node, bool on) {
        if (eng::SceneObject* o = Node(node)) {
            o->SetActive(on);
        }
    }

    std::vector<std::string> problems;  ///< what the layout builder reported

private:
    std::vector<Page> pages_;
    eng::SceneObject* canvas_ = nullptr;
    eng::SceneObject* root_ = nullptr;
};

}  // namespace wendle::test
