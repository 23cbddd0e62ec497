// The hall's corner groups on a synthesised layout: ordering, the collapsed four and the toggle, locked and campaign
// entries, templates, the toggle animation, the guide's show-all, unlocks, the function button's countdown, lock
// look, stored rectangles and click, the medal button and the port the common function-jump button uses, and a laid-out
// function jump that names its button.
#include <any>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/FeatureGatePorts.h"
#include "app/ports/GuideMgrPort.h"
#include "config/tables/JCFunction.gen.h"
#include "engine/app/Screen.h"
#include "engine/json/RecordMapper.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/FunctionMgr.h"
#include "guide/FunctionUi.h"
#include "hall/UIHallMainBox.h"
#include "hall/UIHallMainBtn.h"
#include "hall/UIHallMainFunc.h"
#include "hall/UIHallMainMedal.h"
#include "support/EngineHarness.h"
#include "support/UiDriver.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/images/ImageRefHelper.h"
#include "ui/framework/UIContex.h"
#include "ui/shared/RedDotCom.h"
#include "ui/shared/UICommonFunctionJump.h"
#include "ui/shared/UIHallMainBtnPort.h"
#include "util/time/UtilityCountdown.h"

namespace wendle::test {
namespace {

/// One function row of the test table.
struct Row {
    // Serves as the row's key, its `id` and its `funcID`, and also ends the icon and dialog names,
    // so a name in a check leads straight back to its row.
    int32_t id;
    // The corner, written as `mainPosType` and matched with a group's `funcListPosType`: 2 top
    // right, 3 bottom left, 4 bottom right. 0 matches no group here.
    int32_t pos;
    // Sorts the functions within a corner, lowest first; rows with equal values keep the table's
    // order.
    int32_t order;
    std::string extra = {};  ///< further members of the row's data, each with its leading comma
    int32_t base = 0;        ///< `baseFuncID`
};

// Writes the rows as the JSON text that the function table is parsed from. Row {201, 3, 1} becomes
// key "201" with `mainPosType` "3", `order` "1", `imgIcon` "icon201" and `uiName` "UIFunc201".
// Values inside `extraData` are strings even where they are numbers.
std::string Json(const std::vector<Row>& rows) {
    std::string out = R"({"function":{)";
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        // The comma goes before every row but the first. `extra` follows the closing quote of
        // `uiName` directly, which is why its members bring their own leading comma.
        out += (i ? "," : "") + std::string("\"") + std::to_string(r.id) + "\":{\"id\":" + std::to_string(r.id) +
               R"(,"extraData":{"funcID":")" + std::to_string(r.id) + R"(","baseFuncID":")" + std::to_string(r.base) +
               R"(","isShowMain":"1",)" + R"("mainPosType":")" + std::to_string(r.pos) + R"(","order":")" +
               std::to_string(r.order) + R"(","group":"-1","imgIcon":"icon)" + std::to_string(r.id) +
               R"(","uiName":"UIFunc)" + std::to_string(r.id) + "\"" + r.extra + "}}";
    }
    return out + "}}";
}

// Answers for campaign 7 only, the one row 107 names in `activeID`; for any other id it returns no
// value rather than false.
class OpenCampaign final : public CampaignGatePort {
public:
    std::optional<bool> IsCampaignActive(int32_t id) override {
        return id == 7 ? std::optional<bool>(open) : std::nullopt;
    }
    bool open = false;
};

// Supplies the fight guide's step. It starts at -1, so the hub's extra guide step stays out of
// tests that do not set it.
class FightGuide final : public GuideMgrPort {
public:
    int32_t GuideFightIndex() override { return index; }
    int32_t index = -1;
};

/// Notes each dialog opened, with the guide steps fired, in one list; every dialog name but those of `missing` has a
/// class.
class Opened final : public FunctionUi {
public:
    // Records the opening and reports success without creating a dialog, so the tests check the
    // name and the context instead of a real window.
    bool OpenUI(const std::string& name, const std::string&, std::shared_ptr<UIContex> context, bool) override {
        log->push_back(name);
        last = std::move(context);
        return true;
    }
    bool HasDialogClass(const std::string& name) override { return !missing.contains(name); }
    // Consulted when the function table is built, so a change made afterwards needs the table
    // built again to take effect.
    std::set<std::string> missing;
    // One list for openings and guide steps, so that their relative order can be checked.
    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<UIContex> last;  ///< the context of the last opening
};

/// A box that counts its showings.
class CountingBox final : public UIHallMainBox {
public:
    // Replaces the base's showing altogether: the count is the only effect.
    void Show() override { ++shows; }
    int shows = 0;
};

// Fixture with a small function table, fakes behind the ports, and a layout holding three corner
// groups and their button templates. Tests enable a group themselves, so they can change the fakes
// before its buttons are made.
class UIHallMainFuncTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A condition that stays unmet in these tests. Row 105 adds `lockshow` and is shown
        // greyed; row 106 does not and is left out.
        const std::string lockedLevel = R"(,"activeType":"2","activeID":"0","activeLevel":"99")";
        // The top-right rows are deliberately out of order, and 103 and 104 share order 3, so the
        // checks cover both the sorting and its handling of ties.
        const std::vector<Row> rows = {
            // the top-right corner: seven visible, one of them greyed, one left out, one without a button component
            {101, 2, 5},
            {103, 2, 3},
            {104, 2, 3},
            {102, 2, 1},
            {105, 2, 2, lockedLevel + R"(,"lockshow":"1")"},
            {106, 2, 0, lockedLevel},
            {107, 2, 4, R"(,"activeType":"5","activeID":"7","activeLevel":"0","lockshow":"1","param":"campIcon")",
             11000},
            {10046, 2, 6},
            {120, 2, 7},
            // the bottom-left corner: exactly four
            {201, 3, 1},
            {202, 3, 2},
            {203, 3, 3},
            {204, 3, 4},
            // the bottom-right corner: the battle hub
            {10001, 4, 1},
            // the campaigns' base function, on no corner
            {11000, 0, 0},
        };
        auto table = eng::json::ParseRecord<JCFunction>(Json(rows));
        ASSERT_TRUE(table) << table.error();
        shared = *table;
        // Installed before the table is built, because the build asks this port whether the rows'
        // dialogs exist.
        FunctionUi::Install(opened);
        // The function manager outlives the test and keeps this source, so the lambda holds its
        // own share of the table. The lookup that follows makes the table build now instead of at
        // its first use in a test.
        FunctionMgr::Instance()->SetTableSource([t = shared] { return t; });
        (void)FunctionMgr::Instance()->GetFunctionCfg(0);
        CampaignGatePort::Install(campaign);
        GuideMgrPort::Install(guide);
        UIHallMainBtn::InstallPort();
        Build();
    }
    void TearDown() override {
        // The canvas is still null if SetUp stopped before Build. It is destroyed ahead of the
        // ports, so they are still in place while the buttons go.
        if (canvas) {
            eng::Destroy(canvas);
        }
        CampaignGatePort::Install(nullptr);
        GuideMgrPort::Install(nullptr);
        FunctionUi::Install(nullptr);
        UIHallMainBtnPort::Install(nullptr);
    }
    // Describes one corner group. Without `toggle` the two toggle fields stay unset, which the
    // group takes as being always expanded.
    static eng::WidgetRow Group(const std::string& name, int32_t pos, bool toggle) {
        using V = eng::LayoutValue;
        eng::WidgetRow g{name, eng::WidgetKind::Registered, "UIHallMainFunc"};
        g.values = {{"funcListPosType", V::Number(pos)},
                    {"_uiLink", V::String(".")},
                    {"_goActivityTemplate", V::String("goActivityTemp")}};
        if (toggle) {
            g.values.emplace_back("_btnFuncOut", V::String(name + "/btnFuncOut"));
            g.values.emplace_back("_goFuncOutImg", V::String(name + "/btnFuncOut/imgFuncOut"));
        }
        return g;
    }
    void Build() {
        using K = eng::WidgetKind;
        // Only the first two groups get a toggle. The widget paths must match those that Group
        // writes into its fields, or the fields would not resolve.
        std::vector<eng::WidgetRow> widgets = {Group("goTopRight", 2, true),
                                               {"goTopRight/btnFuncOut", K::Btn, {}},
                                               {"goTopRight/btnFuncOut/imgFuncOut", K::Img, {}},
                                               Group("goBotLeft", 3, true),
                                               {"goBotLeft/btnFuncOut", K::Btn, {}},
                                               {"goBotLeft/btnFuncOut/imgFuncOut", K::Img, {}},
                                               Group("goBotRight", 4, false)};
        for (const char* name : {"goNormalBtnTemp", "goActivityTemp"}) {
            eng::WidgetRow t{name, K::Registered, "UIHallMainBtn", {"GrayGraphics"}};
            // Templates stay inactive so that only the clones made from them are seen.
            t.inactive = true;
            t.values = {{"_grayGraphics", eng::LayoutValue::String(name)}};
            widgets.push_back(std::move(t));
        }
        // A template named goTemp plus a function id is used for that function instead of the
        // shared one, so 10046 gets the medal widget with a press area of its own.
        eng::WidgetRow medal{"goTemp10046", K::Registered, "UIHallMainMedal", {"GrayGraphics"}};
        medal.inactive = true;
        medal.values = {{"_grayGraphics", eng::LayoutValue::String("goTemp10046")},
                        {"_btnMedal", eng::LayoutValue::String("goTemp10046/btnMedal")}};
        widgets.push_back(std::move(medal));
        widgets.push_back({"goTemp10046/btnMedal", K::Btn, {}});
        // Function 120's template is a bare image without a button component, for the case where a
        // clone has nothing to drive it.
        eng::WidgetRow bare{"goTemp120", K::Img, {}};
        bare.inactive = true;
        widgets.push_back(std::move(bare));
        eng::SynthesisOptions opt;
        opt.linkType = "UILink";
        std::vector<std::string> problems;
        // Fixed before the canvas is made, so that positions and clicks do not depend on the size
        // an earlier test left behind.
        eng::Screen::Get().width = 1920;
        eng::Screen::Get().height = 1080;
        canvas = eng::SceneObject::Create("Canvas");
        canvas->AddComponent<eng::Canvas>();
        canvas->AddComponent<eng::GraphicRaycaster>();
        root = eng::LayoutBuilder::Build(eng::SynthesizeLayout("Hall", widgets, opt), canvas, &problems);
        // A failed ASSERT returns from Build alone, but as it happens during SetUp, Google Test
        // then skips the test body, so no test runs with null groups.
        ASSERT_TRUE(root);
        EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
        EXPECT_TRUE(eng::CheckLayout(*root, widgets).empty())
            << ::testing::PrintToString(eng::CheckLayout(*root, widgets));
        topRight = root->FindChild("goTopRight")->GetComponent<UIHallMainFunc>();
        botLeft = root->FindChild("goBotLeft")->GetComponent<UIHallMainFunc>();
        botRight = root->FindChild("goBotRight")->GetComponent<UIHallMainFunc>();
        ASSERT_TRUE(topRight && botLeft && botRight);
        ASSERT_TRUE(topRight->_goActivityContent && topRight->_btnFuncOut && topRight->_goFuncOutImg);
        EXPECT_FALSE(botRight->_btnFuncOut) << "a group without a toggle";
    }
    /// The names of the shown button objects in `group`'s row, in row order.
    static std::vector<std::string> Shown(const UIHallMainFunc& group) {
        std::vector<std::string> out;
        // The row is null-checked in the loop condition, so a group without one yields an empty
        // list. Destroyed children and hidden ones, such as the clone for 120, are passed over.
        const eng::SceneObject* row = group._goActivityContent.get();
        for (size_t i = 0; row && i < row->ChildCount(); ++i) {
            const eng::SceneObject* c = row->GetChild(i);
            if (c->IsAlive() && c->ActiveSelf()) {
                out.push_back(c->name());
            }
        }
        return out;
    }
    template <class T = UIHallMainBtn>
    T* Btn(UIHallMainFunc& group, int32_t id) {
        // Null if the group has no item for the id or the item is of another type, so the tests
        // also use it to check that a function is absent.
        return dynamic_cast<T*>(group.ItemOf(id));
    }
    /// A click on the group's toggle, as a player's.
    bool ClickToggle(const UIHallMainFunc& group) {
        return ui.Click("Canvas/Hall/" + group.GameObject().name() + "/btnFuncOut");
    }
    // Clicks and waits until the animation ends, since clicks made while it runs are ignored. One
    // call therefore inverts the group exactly once.
    void Toggle(UIHallMainFunc& group) {
        ASSERT_TRUE(ClickToggle(group));
        ASSERT_TRUE(h.RunUntil([&] { return !group.IsInAnim(); }, 120));
    }

    // Declared ahead of `ui`, which is constructed with a reference to it and must be destroyed
    // first.
    eng::test::EngineHarness h;
    std::shared_ptr<JCFunction> shared;  ///< the test table
    std::shared_ptr<OpenCampaign> campaign = std::make_shared<OpenCampaign>();
    std::shared_ptr<FightGuide> guide = std::make_shared<FightGuide>();
    std::shared_ptr<Opened> opened = std::make_shared<Opened>();
    eng::test::UiDriver ui{h};
    // The one object the fixture destroys; `root` and the group pointers below point into its tree
    // and are not valid after that.
    eng::SceneObject* canvas = nullptr;
    eng::SceneObject* root = nullptr;
    UIHallMainFunc* topRight = nullptr;
    UIHallMainFunc* botLeft = nullptr;
    UIHallMainFunc* botRight = nullptr;
};

TEST_F(UIHallMainFuncTest, FourVisibleFunctionsShowAllWithoutTheToggle) {
    botLeft->OnUIEnable();
    EXPECT_EQ(Shown(*botLeft), (std::vector<std::string>{"201", "202", "203", "204"}));
    EXPECT_FALSE(botLeft->IsNeedOutBtn());
    EXPECT_FALSE(botLeft->_btnFuncOut->GameObject().ActiveSelf());
    const eng::Transform& toggle = botLeft->_btnFuncOut->GameObject().transform();
    const float width = dynamic_cast<const eng::RectTransform&>(toggle).rect().width;
    const eng::Vector3 row = botLeft->_goActivityContent->transform().LocalPosition();
    // Without a toggle the row starts at the toggle's right edge, taking over its place. With a
    // toggle 100 wide at x 0, the row sits at 50; when the toggle is shown, it moves left by the
    // full width to -50.
    EXPECT_FLOAT_EQ(row.x, toggle.LocalPosition().x + width * 0.5f);
    EXPECT_FLOAT_EQ(row.z, 0);
}

TEST_F(UIHallMainFuncTest, FiveOrMoreShowTheFirstFourByOrderAndTheToggleWithTheRowShiftedLeft) {
    // With the campaign open, row 107 counts as visible too, and the collapsed group still has to
    // stop at four.
    campaign->open = true;
    topRight->OnUIEnable();
    // By order ascending; 103 and 104 share an order and keep the table's order.
    EXPECT_EQ(topRight->ShowFunc(), (std::vector<int32_t>{106, 102, 105, 103, 104, 107, 101, 10046, 120}));
    EXPECT_EQ(Shown(*topRight), (std::vector<std::string>{"102", "105", "103", "104"}))
        << "106 is locked without lockShow: left out and not counted";
    EXPECT_TRUE(topRight->IsNeedOutBtn());
    EXPECT_TRUE(topRight->_btnFuncOut->GameObject().ActiveSelf());
    EXPECT_EQ(topRight->ObjectCount(), 4u) << "no button is made for the rest while collapsed";
    const eng::Transform& toggle = topRight->_btnFuncOut->GameObject().transform();
    const float width = dynamic_cast<const eng::RectTransform&>(toggle).rect().width;
    EXPECT_FLOAT_EQ(topRight->_goActivityContent->transform().LocalPosition().x,
                    toggle.LocalPosition().x + width * 0.5f - width);
}

TEST_F(UIHallMainFuncTest, ALockedFunctionWithLockShowIsGreyedWithItsLockAndAnOpenOneIsNot) {
    topRight->OnUIEnable();
    auto* locked = Btn(*topRight, 105);
    auto* open = Btn(*topRight, 102);
    ASSERT_TRUE(locked && open);
    EXPECT_FALSE(locked->IsUnlock());
    EXPECT_TRUE(locked->_goLock->ActiveSelf());
    EXPECT_TRUE(locked->_grayGraphics->IsGray());
    EXPECT_TRUE(open->IsUnlock());
    EXPECT_FALSE(open->_goLock->ActiveSelf());
    EXPECT_FALSE(open->_grayGraphics->IsGray());
    EXPECT_EQ(open->_txtName->text(), FunctionMgr::Instance()->GetFunctionData(102)->name());
    EXPECT_EQ(Btn(*topRight, 106), nullptr);
}

// A row whose dialog has no class warns once, naming the table, the row and the name, when the table is built; its
// button shows as unavailable, greyed with its lock, and a press on it opens nothing.
TEST_F(UIHallMainFuncTest, AFunctionWhoseDialogIsMissingShowsUnavailableAndItsPressOpensNothing) {
    // Set before the rebuild below, since SetUp has already built the table with every dialog
    // present. One name belongs to the top-right corner, the other to the hub.
    opened->missing = {"UIFunc102", "UIFunc10001"};
    // Starts after SetUp's build, so it holds only what the rebuild and the presses log.
    eng::test::LogCapture log;
    FunctionMgr::Instance()->SetTableSource([t = shared] { return t; });  // the table built again, under the capture
    (void)FunctionMgr::Instance()->GetFunctionCfg(0);
    std::vector<std::string> warned;
    for (const auto& [type, text] : log.Messages()) {
        // Picks the warnings about dialog names out of anything else logged.
        if (type == eng::LogType::Warning && text.find("uiName") != std::string::npos) {
            warned.push_back(text);
        }
    }
    ASSERT_EQ(warned.size(), 2u) << ::testing::PrintToString(warned);
    // Row 102 comes before 10001 in the table, so its warning is the first.
    EXPECT_NE(warned[0].find(R"(function row 102 (function 102): uiName "UIFunc102")"), std::string::npos);
    topRight->OnUIEnable();
    auto* missing = Btn(*topRight, 102);
    auto* open = Btn(*topRight, 103);
    ASSERT_TRUE(missing && open);
    EXPECT_FALSE(missing->IsUnlock());
    EXPECT_TRUE(missing->_goLock->ActiveSelf());
    EXPECT_TRUE(missing->_grayGraphics->IsGray());
    EXPECT_TRUE(open->IsUnlock());
    EXPECT_FALSE(open->_goLock->ActiveSelf());
    botRight->OnUIEnable();
    ASSERT_TRUE(Btn(*botRight, 10001));
    EXPECT_FALSE(Btn(*botRight, 10001)->IsUnlock());
    // The path holds the function's id because a button's object is renamed to the id it shows.
    ASSERT_TRUE(ui.Click("Canvas/Hall/goBotRight/_goActivityContent/10001/_btnActivity"));
    EXPECT_TRUE(opened->log->empty()) << "the press opens nothing";
    EXPECT_EQ(log.Count(eng::LogType::Warning), 2u) << "and logs nothing more";
}

TEST_F(UIHallMainFuncTest, TheCampaignEntryShowsOnlyWhileItsCampaignIsOpen) {
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open);
        campaign->open = open;
        // The campaign's state is read when the group is enabled, so each pass sets it first and
        // enables the group afterwards.
        topRight->OnUIEnable();
        // Function 107 is fifth among the visible ones. Collapsed, the group would not create it
        // even with its campaign open, and the check could not tell the two passes apart.
        Toggle(*topRight);
        ASSERT_TRUE(topRight->IsOut());
        EXPECT_EQ(Btn(*topRight, 107) != nullptr, open);
        if (UIHallMainBtn* entry = Btn(*topRight, 107)) {
            // Its icon is the row's parameter; another function's is its icon name.
            auto* icon = entry->_imgActivity->GameObject().GetComponent<ImageRefHelper>();
            ASSERT_TRUE(icon);
            EXPECT_EQ(icon->ResName(), "campIcon");
            EXPECT_EQ(icon->DefaultRoot(), UIHallMainBtn::kAtlas);
            EXPECT_EQ(Btn(*topRight, 101)->_imgActivity->GameObject().GetComponent<ImageRefHelper>()->ResName(),
                      "icon101");
        }
        topRight->OnUIDisable();
        // Gives the destruction of this pass's buttons a frame to finish before the next pass
        // makes new ones.
        h.Frame();
    }
}

TEST_F(UIHallMainFuncTest, TwoQuickToggleClicksRunOneAnimationThatExpandsAndTurnsTheArrow) {
    campaign->open = true;
    topRight->OnUIEnable();
    ASSERT_TRUE(ClickToggle(*topRight));
    ASSERT_TRUE(ClickToggle(*topRight));  // lost: the animation runs
    EXPECT_TRUE(topRight->IsInAnim());
    ASSERT_TRUE(h.RunUntil([&] { return !topRight->IsInAnim(); }, 120));
    EXPECT_TRUE(topRight->IsOut()) << "one inversion only";
    // Every visible function, the medal on its own template; 120's template carries no button: its clone stays
    // hidden and counts for nothing.
    EXPECT_EQ(Shown(*topRight), (std::vector<std::string>{"102", "105", "103", "104", "107", "101", "10046"}));
    EXPECT_TRUE(Btn<UIHallMainMedal>(*topRight, 10046));
    // The seven shown buttons plus the hidden clone for 120, which is still kept as an object.
    EXPECT_EQ(topRight->ObjectCount(), 8u);
    // Euler angles are read back between 0 and 360, so a turn of -90 comes out as 270.
    EXPECT_NEAR(topRight->_goFuncOutImg->LocalEulerAngles().z, 270, 0.01) << "-90 degrees";
    // The animation scales the row; expanded, it must be back at full width or the buttons would
    // stay squeezed.
    EXPECT_NEAR(topRight->_goActivityContent->transform().localScale().x, 1, 1e-4);

    Toggle(*topRight);
    EXPECT_FALSE(topRight->IsOut());
    EXPECT_EQ(Shown(*topRight).size(), 4u);
    EXPECT_NEAR(topRight->_goFuncOutImg->LocalEulerAngles().z, 0, 0.01);
}

TEST_F(UIHallMainFuncTest, TheGuidesShowAllExpandsACollapsedGroupAndLeavesAnExpandedOne) {
    topRight->OnUIEnable();
    botRight->OnUIEnable();
    EXPECT_TRUE(botRight->IsOut()) << "a group without a toggle is always expanded";
    CEventManager::FireEvent(EventSender(), CEvent::UIMainShowHideFunc{});
    // The event goes to both groups, but only a collapsed one starts its animation; the hub's
    // group has nothing to expand.
    EXPECT_TRUE(topRight->IsInAnim());
    EXPECT_FALSE(botRight->IsInAnim());
    ASSERT_TRUE(h.RunUntil([&] { return !topRight->IsInAnim(); }, 120));
    EXPECT_TRUE(topRight->IsOut());
    CEventManager::FireEvent(EventSender(), CEvent::UIMainShowHideFunc{});
    EXPECT_FALSE(topRight->IsInAnim()) << "an expanded group does nothing";
    EXPECT_TRUE(topRight->IsOut());
}

TEST_F(UIHallMainFuncTest, UnlockingAnotherCornersFunctionRerunsOnlyTheBoxes) {
    topRight->OnUIEnable();
    // The box sits on another corner's object, and only the list set below ties it to the
    // top-right group.
    auto* box = root->FindChild("goBotLeft")->AddComponent<CountingBox>();
    topRight->_goActivityBoxs = {box};
    // The group was already enabled when the box joined its list, so it is switched off and on
    // again to go through a full showing with the box in place.
    topRight->OnUIDisable();
    h.Frame();
    topRight->OnUIEnable();
    EXPECT_EQ(box->shows, 1) << "enable shows the boxes";
    auto* btn = Btn(*topRight, 102);
    ASSERT_TRUE(btn);
    // Showing a function on a button sets the object's name to the id, so a name changed by hand
    // lasts exactly until the next rebuild.
    btn->GameObject().SetName("renamed");
    // Function 201 belongs to the bottom-left corner; 102, fired next, is one of this group's own.
    CEventManager::FireEvent(EventSender(), CEvent::FunctionUnlock{201, true});
    EXPECT_EQ(box->shows, 2);
    EXPECT_EQ(btn->GameObject().name(), "renamed") << "not rebuilt for another corner's function";
    CEventManager::FireEvent(EventSender(), CEvent::FunctionUnlock{102, true});
    EXPECT_EQ(box->shows, 3);
    EXPECT_EQ(btn->GameObject().name(), "102") << "rebuilt for its own";
}

TEST_F(UIHallMainFuncTest, DisableDestroysTheButtonsAndTheirStoredRectanglesReadNull) {
    EXPECT_EQ(UIHallMainBtn::GetFunBtnPos(201), nullptr) << "never shown";
    botLeft->OnUIEnable();
    auto* btn = Btn(*botLeft, 201);
    ASSERT_TRUE(btn);
    // The stored rectangle is the button's own transform, not a copy, so it must stop being handed
    // out once the button is destroyed.
    EXPECT_EQ(UIHallMainBtn::GetFunBtnPos(201), &btn->GameObject().transform());
    botLeft->OnUIDisable();
    h.Frame();
    EXPECT_EQ(botLeft->ObjectCount(), 0u);
    EXPECT_EQ(botLeft->ItemOf(201), nullptr);
    EXPECT_EQ(UIHallMainBtn::GetFunBtnPos(201), nullptr) << "the destroyed button leaves no dangling rectangle";
    EXPECT_TRUE(Shown(*botLeft).empty());
    botLeft->OnUIEnable();
    EXPECT_EQ(Shown(*botLeft).size(), 4u) << "made again";
    EXPECT_NE(UIHallMainBtn::GetFunBtnPos(201), nullptr);
}

TEST_F(UIHallMainFuncTest, TheCountdownShowsOnlyAPositiveTimeAndTicksEverySecond) {
    botLeft->OnUIEnable();
    auto* btn = Btn(*botLeft, 201);
    ASSERT_TRUE(btn);
    EXPECT_FALSE(btn->_txtTimer->GameObject().ActiveSelf()) << "showtime off: no countdown";
    EXPECT_EQ(btn->RemainTime(), 0);
    btn->SetTime(3);
    EXPECT_TRUE(btn->_txtTimer->GameObject().ActiveSelf());
    EXPECT_EQ(btn->_txtTimer->text(), Utility::ToDHM(3));
    // Slightly over one second: past the first tick, well short of the second.
    h.RunFor(1.05);
    EXPECT_EQ(btn->_txtTimer->text(), Utility::ToDHM(2));
    // Zero hides the countdown at once, without waiting for a tick.
    btn->SetTime(0);
    EXPECT_FALSE(btn->_txtTimer->GameObject().ActiveSelf());
}

TEST_F(UIHallMainFuncTest, AtFightStepSixTheHubFiresTheGuideStepBeforeItsJump) {
    // Unregisters in its destructor, so the handler, which captures the fixture, is gone even if
    // an ASSERT leaves the test early.
    struct Steps final : CEventOwner {
        ~Steps() { CEventManager::UnregEventHandler(this); }
    } steps;
    CEventManager::RegEventHandler<CEvent::GuideTriggerNext>(
        &steps, [this](const EventSender&, const CEvent::GuideTriggerNext& e) {
            opened->log->push_back("guide:" + e.SetpName);
        });
    botRight->OnUIEnable();
    auto* hub = Btn(*botRight, 10001);
    ASSERT_TRUE(hub);
    // One step short of the sixth, the press only opens the dialog.
    guide->index = 5;
    ASSERT_TRUE(ui.Click(hub->_btnActivity->GameObject(), ""));
    EXPECT_EQ(*opened->log, (std::vector<std::string>{"UIFunc10001"}));
    guide->index = 6;
    ASSERT_TRUE(ui.Click(hub->_btnActivity->GameObject(), ""));
    // The list still holds the first press's entry. The second press adds two, the guide step
    // ahead of the opening; the other order would mean the guide moves on after the jump.
    EXPECT_EQ(*opened->log, (std::vector<std::string>{"UIFunc10001", "guide:", "UIFunc10001"}));
}

TEST_F(UIHallMainFuncTest, TheMedalJumpsToTheMedalsAndTheSharedWidgetsDriveTheButtonThroughThePort) {
    topRight->OnUIEnable();
    // The medal is seventh among the functions with a button here, so it exists only once the
    // group is expanded.
    Toggle(*topRight);
    auto* medal = Btn<UIHallMainMedal>(*topRight, 10046);
    ASSERT_TRUE(medal);
    EXPECT_FALSE(medal->_goLock->ActiveSelf());
    EXPECT_FALSE(medal->_grayGraphics->IsGray());
    // The medal is pressed through `_btnMedal` from its own template, not through the
    // `_btnActivity` of the common buttons.
    ASSERT_TRUE(ui.Click(medal->_btnMedal->GameObject(), ""));
    EXPECT_EQ(opened->log->back(), "UIFunc10046");

    auto* btn = Btn(*topRight, 102);
    ASSERT_TRUE(btn);
    const std::shared_ptr<UIHallMainBtnPort> port = UIHallMainBtnPort::Current();
    // The port works on any hall button it is given: this one was made for 102 and now shows 101,
    // its name included.
    port->Show(*btn, 101);
    EXPECT_EQ(btn->GameObject().name(), "101");
    // The argument says whether the function is unlocked, so false greys the button.
    port->SetLockState(*btn, false);
    EXPECT_TRUE(btn->_grayGraphics->IsGray());
    port->SetParam(*btn, {std::any(7)});
    EXPECT_EQ(btn->Args().size(), 1u);
    port->SetShowRed(*btn, true);
    EXPECT_EQ(btn->_comRed->redNum, 1) << "a badge with no count of its own shows the given one";
}

// A function-jump button a layout makes names the hall's feature button below it: the button shows the jump's function
// and a press on it opens the function's dialog with the arguments the jump was given.
TEST_F(UIHallMainFuncTest, ALaidOutFunctionJumpShowsItsFunctionOnItsHallButtonAndAPressJumpsWithItsArguments) {
    using K = eng::WidgetKind;
    using V = eng::LayoutValue;
    // Must come before the panel is built: the jump looks up its function during the build, as the
    // checks right after it show. TearDown does not clear this port, so the test's last line does.
    FunctionMgr::InstallPort();
    eng::WidgetRow jumpRow{"goJump", K::Registered, "UICommonFunctionJump"};
    // `funcBtn` names the button by its path in the layout. The button is the jump's child and
    // brings its own GrayGraphics, the component its greyed look needs.
    jumpRow.values = {{"funcID", V::Number(201)}, {"funcBtn", V::String("goJump/goFeatureBtn")}};
    eng::WidgetRow buttonRow{"goJump/goFeatureBtn", K::Registered, "UIHallMainBtn", {"GrayGraphics"}};
    buttonRow.values = {{"_grayGraphics", V::String("goJump/goFeatureBtn")}};
    const std::vector<eng::WidgetRow> widgets = {jumpRow, buttonRow};
    eng::SynthesisOptions opt;
    opt.linkType = "UILink";
    std::vector<std::string> problems;
    // Built under the fixture's canvas, so TearDown destroys the panel along with the rest and
    // clicks reach it through the same raycaster.
    eng::SceneObject* panel = eng::LayoutBuilder::Build(eng::SynthesizeLayout("Jump", widgets, opt), canvas, &problems);
    ASSERT_TRUE(panel);
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    auto* jump = panel->FindChild("goJump")->GetComponent<UICommonFunctionJump>();
    ASSERT_TRUE(jump);
    auto* button = dynamic_cast<UIHallMainBtn*>(jump->funcBtn.get());
    ASSERT_TRUE(button) << "the layout names the hall's button";
    EXPECT_TRUE(jump->HasFuncData());
    EXPECT_EQ(button->GameObject().name(), "201") << "the button shows the jump's function";
    // Given after the button has been set up, so the press has to pick up the current arguments
    // and not those present when the panel was built.
    jump->SetParam({std::any(7), std::any(8)});
    // The path uses 201 because the button's object, goFeatureBtn in the layout, was renamed when
    // it took on its function.
    ASSERT_TRUE(ui.Click("Canvas/Jump/goJump/201/_btnActivity"));
    EXPECT_EQ(*opened->log, (std::vector<std::string>{"UIFunc201"}));
    ASSERT_TRUE(opened->last);
    EXPECT_EQ(opened->last->args.size(), 2u) << "the jump's arguments reach the opened dialog";
    FunctionMgrPort::Install(nullptr);
}

}  // namespace
}  // namespace wendle::test
