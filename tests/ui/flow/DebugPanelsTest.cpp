// The developer aids: the diagnostics overlay's figures and lines, the debug-function row, the
// three debug dialogs opening with empty lists, and a shipped client having none of them.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/FeatureGatePorts.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSnapshot.h"
#include "foundation/design/AnyRef.h"
#include "support/UiDriver.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/UILink.h"
#include "ui/flow/DebugGUI.h"
#include "ui/flow/DebugItemData.h"
#include "ui/flow/UIDebugBuffPanel.h"
#include "ui/flow/UIDebugFunItem.h"
#include "ui/flow/UIDebugPanel.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/FrameworkFixture.h"

namespace wendle::test {
namespace {

// Each test here starts as a debug build, because the constructor sets the application's flag
// before the body runs. The shipped-client test therefore has to turn the flag off itself before
// it touches a panel or the overlay.
class DebugPanelsTest : public FrameworkTest {
protected:
    DebugPanelsTest() { eng::Application::Get().isDebugBuild = true; }

    // Drives clicks through the inherited harness `h`, which exists by then because base classes
    // are constructed before members.
    eng::test::UiDriver ui{h};
};

TEST_F(DebugPanelsTest, TheOverlayChangesTwiceASecondAndDrawsItsTwoGreenLines) {
    DebugGUI* gui = DebugGUI::Instance();
    ASSERT_NE(gui, nullptr) << "made on first access";
    // A set keeps distinct values, so its size counts the recomputations. Three seconds at one per
    // half second give 6 values, and a seventh may come from the value that stood before the first
    // recomputation.
    std::set<double> recomputed;
    for (int i = 0; i < 180; ++i) {  // three seconds at 60 frames per second
        h.Frame();
        recomputed.insert(gui->lastInterval);
    }
    EXPECT_GE(recomputed.size(), 6u);
    EXPECT_LE(recomputed.size(), 7u) << "recomputed every half second";
    EXPECT_NEAR(gui->fps, 60.0f, 0.5f);
    // `rfind(text, 0) == 0` tests for a prefix. Both 59 and 60 are accepted because the figure may
    // lie just under 60 while the text holds a whole number.
    EXPECT_TRUE(gui->debugStr.rfind("Fps:59 ", 0) == 0 || gui->debugStr.rfind("Fps:60 ", 0) == 0) << gui->debugStr;
    for (const char* label : {" Mem:", " Heap:", " Time:", " ConfigVersion:", " GMVersion:"}) {
        EXPECT_NE(gui->debugStr.find(label), std::string::npos) << label;
    }

    // The snapshot holds the labels in the order they were drawn, so index 0 is the figures line
    // and index 1 the version line. The size is asserted first since the checks below index into
    // it.
    const eng::UiSnapshot snap = eng::UiSnapshot::Capture();
    ASSERT_EQ(snap.labels.size(), 2u);
    EXPECT_EQ(snap.labels[0].text, gui->debugStr);
    EXPECT_EQ(snap.labels[1].text.rfind("CfgVer:", 0), 0u);
    // The lines start 900 pixels left of the right screen edge, so x depends on the screen width,
    // while the two y values are fixed at 30 and 60.
    EXPECT_FLOAT_EQ(snap.labels[0].rect.x, static_cast<float>(eng::Screen::Get().width) - 900);
    EXPECT_FLOAT_EQ(snap.labels[0].rect.y, 30);
    EXPECT_FLOAT_EQ(snap.labels[1].rect.y, 60);
    EXPECT_EQ(snap.labels[0].color, eng::Color(0, 1, 0, 1));
    EXPECT_EQ(snap.labels[1].fontSize, 20);
    ASSERT_TRUE(gui->LabelStyle());
    EXPECT_EQ(gui->LabelStyle()->alignment, eng::TextAnchor::MiddleLeft);
    // The immediate drawing colour is shared state. If the overlay left its green behind, whatever
    // is drawn after it would be tinted too.
    EXPECT_EQ(eng::ImmediateGui::Get().color, eng::Color::White()) << "the drawing colour is restored";
}

TEST_F(DebugPanelsTest, ARowShowsTheDefaultThenTheLastInputAndIgnoresOtherParameters) {
    eng::SceneObject* row = eng::SceneObject::Create("row");
    auto* item = row->AddComponent<UIDebugFunItem>();
    // The row is wired by hand, without a layout: the label and the input field are separate child
    // objects assigned straight to the component's members.
    item->txtLabel = eng::SceneObject::Create("label", row)->AddComponent<eng::Text>();
    item->inputField = eng::SceneObject::Create("input", row)->AddComponent<eng::InputField>();
    std::vector<std::string> called;
    auto data = std::make_shared<DebugItemData>();
    data->label = "add gold";
    data->defValue = "100";
    // The callback holds a reference to `called`, which is declared before `data` and so outlives
    // it.
    data->Callback = [&called](const std::string& s) { called.push_back(s); };

    item->_OnClickDo();  // no data yet: nothing
    item->SetFillParam(AnyRef(data), 0);
    EXPECT_EQ(item->txtLabel->text(), "add gold");
    EXPECT_EQ(item->inputField->text(), "100");
    item->inputField->SetText("250");
    // A press does two things: it hands the field's text to the callback and stores it in
    // `data->input`. The second is what later fills read.
    item->_OnClickDo();
    EXPECT_EQ(called, std::vector<std::string>{"250"});
    EXPECT_EQ(data->input, "250");

    // The field is emptied first so that the refill below proves something. With "250" still in
    // it, the last check would pass even if the fill wrote nothing.
    item->inputField->SetText("");
    item->SetFillParam(AnyRef(std::make_shared<std::string>("not a function")), 1);
    EXPECT_EQ(item->txtLabel->text(), "add gold") << "another parameter keeps the content";
    item->SetFillParam(AnyRef(data), 0);
    EXPECT_EQ(item->inputField->text(), "250") << "the next fill shows the edited text";

    // Row and test share one record through the pointer, so clearing the callback here takes
    // effect without another fill.
    data->Callback = nullptr;
    item->inputField->SetText("7");
    item->_OnClickDo();
    EXPECT_EQ(data->input, "7") << "without a callback the text is still kept";
}

// Stands in for the activity manager and records the flag of each request, so a test can check
// both how many were made and with what value.
struct Activities final : ActivityMgrPort {
    std::vector<bool> asked;
    void ReqActivityConfig(bool showCenter) override { asked.push_back(showCenter); }
};

TEST_F(DebugPanelsTest, TheThreeDialogsOpenOnTheFreeLayerWithEmptyListsAndClose) {
    // Registration comes before opening, and in a debug build it reports true. The shipped-client
    // test below expects false from the same call.
    ASSERT_TRUE(UIDebugPanel::RegisterDebugDialogs());
    auto* panel = Open<UIDebugPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetLayer(), &CUILayer::FREE_UI);
    ASSERT_NE(panel->_svf, nullptr);
    EXPECT_TRUE(panel->_item);
    EXPECT_TRUE(panel->_items.empty());
    EXPECT_TRUE(panel->_svf->ActiveItems.empty());
    auto* link = panel->GameObject().GetComponent<UILink>();
    ASSERT_NE(link, nullptr);
    ASSERT_TRUE(ui.Click(link->Get<eng::Button>("btnClose")->GameObject(), ""));
    // Closing is given two frames to take effect before the state is read.
    h.RunFrames(2);
    EXPECT_FALSE(panel->IsShow());

    auto activities = std::make_shared<Activities>();
    ActivityMgrPort::Install(activities);
    // The time-change handler is called directly with a null argument and still has to send one
    // configuration request, with the flag false.
    UIDebugPanel::OnTimeChange(nullptr);
    EXPECT_EQ(activities->asked, std::vector<bool>{false});

    // Both buff dialogs are checked through their common base. A failed ASSERT inside the lambda
    // leaves the lambda alone, so the second dialog is still opened and checked.
    auto check = [this](DebugBuffPanelBase* buffs) {
        ASSERT_NE(buffs, nullptr);
        EXPECT_EQ(buffs->GetLayer(), &CUILayer::FREE_UI);
        EXPECT_NE(buffs->_scrollViewFiller, nullptr);
        EXPECT_NE(buffs->_addBuff, nullptr);
        EXPECT_NE(buffs->_removeBuff, nullptr);
        EXPECT_TRUE(buffs->_buffDescPrefab);
        EXPECT_TRUE(buffs->_buffDescData.empty());
        auto* l = buffs->GameObject().GetComponent<UILink>();
        ASSERT_TRUE(ui.Click(l->Get<eng::Button>("btnRefresh")->GameObject(), ""));
        EXPECT_TRUE(buffs->_buffDescData.empty()) << "a refresh of an empty list stays empty";
        ASSERT_TRUE(ui.Click(l->Get<eng::Button>("btnClose")->GameObject(), ""));
        h.RunFrames(2);
        EXPECT_FALSE(buffs->IsShow());
    };
    // The first dialog is closed inside `check` before the second one opens, so the two are not on
    // screen together.
    check(Open<UIDebugBuffPanel>());
    check(Open<UIDebugSlgBuffPanel>());
}

TEST_F(DebugPanelsTest, AShippedClientHasNeitherTheOverlayNorTheDialogs) {
    // Undoes the fixture's setting. It has to come before the first registration or overlay
    // access, since both depend on the flag.
    eng::Application::Get().isDebugBuild = false;
    const bool registeredBefore = DialogRegistry::Find(typeid(UIDebugPanel)) != nullptr;
    EXPECT_FALSE(UIDebugPanel::RegisterDebugDialogs());
    if (!registeredBefore) {  // registrations outlive a test when the whole binary runs in one process
        EXPECT_EQ(DialogRegistry::Find(typeid(UIDebugPanel)), nullptr);
        EXPECT_EQ(DialogRegistry::Find(typeid(UIDebugBuffPanel)), nullptr);
        EXPECT_EQ(DialogRegistry::Find(typeid(UIDebugSlgBuffPanel)), nullptr);
    }
    // Asked once before and once after some frames, so that neither the access itself nor a
    // running frame may create the overlay.
    EXPECT_EQ(DebugGUI::Instance(), nullptr);
    h.RunFrames(3);
    EXPECT_TRUE(eng::UiSnapshot::Capture().labels.empty());
    EXPECT_EQ(DebugGUI::Instance(), nullptr);
}

}  // namespace
}  // namespace wendle::test
