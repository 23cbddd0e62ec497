// Components binding from their own table: once, on waking or before, over their own link; copies to their own widgets.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/widgets/UILink.h"
#include "ui/common/widgets/WidgetFixture.h"
#include "ui/framework/BoundComponent.h"

namespace wendle {
namespace {

/// A panel whose table binds a button and a title and carries a part's row of the same short name as the title.
class TestBoundPanel final : public BoundComponent<TestBoundPanel> {
public:
    /// Binds now when it has not yet (what a host filling the panel before it shows calls).
    bool Fill() { return BindOnce(); }
    void OnOk() { ++presses; }

    eng::Button* ok = nullptr;
    eng::Text* title = nullptr;
    int presses = 0;
    int bounds = 0;  ///< how often `OnBound` ran

protected:
    void OnBound() override {
        ++bounds;
        title->SetText("bound");
    }

private:
    friend BoundComponent<TestBoundPanel>;
    static const BindTable<TestBoundPanel>& Bindings() {
        static const BindTable<TestBoundPanel> table{
            Bind::Button("btnOk", &TestBoundPanel::ok, &TestBoundPanel::OnOk),
            Bind::Text("goHead/txtTitle", &TestBoundPanel::title),
            // A part's own row: it is laid out, but the panel's link must not name it over the bound title.
            BoundWidget<TestBoundPanel>(eng::WidgetRow{"goPart/txtTitle", eng::WidgetKind::Txt, {}}),
        };
        return table;
    }
};

void RegisterPanel(eng::UiTypeTable& table) { table.Register<TestBoundPanel>("TestBoundPanel"); }

class BoundComponentTest : public test::WidgetTest {
protected:
    BoundComponentTest() { eng::UiTypeTable::Ship(&RegisterPanel); }

    /// A host with a shown panel at "goShown" and a template panel, saved inactive, at "goTemplate".
    eng::SceneObject* BuildHost() {
        std::vector<eng::WidgetRow> rows = TestBoundPanel::RowsAt("goShown");
        for (eng::WidgetRow& row : TestBoundPanel::RowsAt("goTemplate", true)) {
            rows.push_back(std::move(row));
        }
        return Build(Layout("Host", rows));
    }
    static TestBoundPanel* PanelAt(eng::SceneObject& host, const std::string& path) {
        eng::SceneObject* o = host.FindChild(path);
        return o ? o->GetComponent<TestBoundPanel>() : nullptr;
    }
    static eng::Text* TextAt(eng::SceneObject& root, const std::string& path) {
        eng::SceneObject* o = root.FindChild(path);
        return o ? o->GetComponent<eng::Text>() : nullptr;
    }
};

TEST_F(BoundComponentTest, APanelBindsItsOwnRowsOnceWhenItWakesAndItsClickArrives) {
    eng::SceneObject* host = BuildHost();
    ASSERT_TRUE(host);
    h.Frame();
    TestBoundPanel* panel = PanelAt(*host, "goShown");
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->IsBound());
    EXPECT_EQ(panel->bounds, 1);
    // The bound title, not the part's row of the same short name.
    EXPECT_EQ(panel->title, TextAt(*host, "goShown/goHead/txtTitle"));
    EXPECT_EQ(TextAt(*host, "goShown/goHead/txtTitle")->text(), "bound");
    EXPECT_EQ(TextAt(*host, "goShown/goPart/txtTitle")->text(), "txtTitle");  // as laid out
    ASSERT_TRUE(panel->ok);
    EXPECT_TRUE(ui.Click("Host/goShown/btnOk"));
    EXPECT_EQ(panel->presses, 1);

    EXPECT_TRUE(panel->Fill());
    EXPECT_EQ(panel->bounds, 1);
}

TEST_F(BoundComponentTest, AnUnshownPanelBindsAtItsFirstUseAndNotAgainWhenItWakes) {
    eng::SceneObject* host = BuildHost();
    ASSERT_TRUE(host);
    h.Frame();
    TestBoundPanel* panel = PanelAt(*host, "goTemplate");
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->IsBound());
    EXPECT_EQ(panel->title, nullptr);

    EXPECT_TRUE(panel->Fill());
    EXPECT_EQ(panel->title, TextAt(*host, "goTemplate/goHead/txtTitle"));
    panel->GameObject().SetActive(true);
    h.Frame();
    EXPECT_EQ(panel->bounds, 1);
    EXPECT_TRUE(ui.Click("Host/goTemplate/btnOk"));
    EXPECT_EQ(panel->presses, 1);
}

TEST_F(BoundComponentTest, ACopyOfATemplateBindsItsOwnWidgets) {
    eng::SceneObject* host = BuildHost();
    ASSERT_TRUE(host);
    TestBoundPanel* source = PanelAt(*host, "goTemplate");
    ASSERT_TRUE(source && source->Fill());
    eng::SceneObject* copy = eng::Instantiate(source->GameObject(), &host->transform());
    ASSERT_TRUE(copy);
    copy->SetName("goCopy");
    copy->SetActive(true);
    h.Frame();
    TestBoundPanel* panel = copy->GetComponent<TestBoundPanel>();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->bounds, 1);
    EXPECT_EQ(panel->title, TextAt(*copy, "goHead/txtTitle"));
    EXPECT_NE(panel->title, source->title);
    EXPECT_TRUE(ui.Click("Host/goCopy/btnOk"));
    EXPECT_EQ(panel->presses, 1);
    EXPECT_EQ(source->presses, 0);
}

TEST_F(BoundComponentTest, AnObjectWithoutALinkBindsNothing) {
    eng::SceneObject* o = eng::SceneObject::Create("goBare", &canvas->GameObject());
    auto* panel = o->AddComponent<TestBoundPanel>();
    h.Frame();
    EXPECT_FALSE(panel->Fill());
    EXPECT_FALSE(panel->IsBound());
    EXPECT_EQ(panel->bounds, 0);
    EXPECT_EQ(panel->ok, nullptr);
}

}  // namespace
}  // namespace wendle
