// The hero level-up dialog against the local server: an item that fills the cap goes at once, one that overshoots
// asks first, a star's cap asks for a rank-up, an item not owned does nothing, one click-started request at a time,
// the program's layout listing the rows one under another, a held button on it spending one item an answer, and the
// answer that reaches level 200 closing the dialog.
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/items/JCProp.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCHeroExp.gen.h"
#include "engine/app/Files.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/MemoryPackage.h"
#include "engine/core/Life.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutData.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/eat/UIHeroExpPropItem.h"
#include "heroes/ui/HeroUiFixture.h"
#include "heroes/ui/levelup/UIHeroLevelUp.h"
#include "heroes/UIHeroBagItemData.h"
#include "net/GameConnector.h"
#include "player/items/PropMgr.h"
#include "support/ListRows.h"
#include "support/LocalServerLogin.h"
#include "support/TestPaths.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/widgets/KQButton.h"
#include "ui/shared/ItemIcon.h"

namespace wendle::test {
namespace {

constexpr const char* kHeroes = R"({"hero": {
    "1001": {"id": 1001, "quality": 4, "group": 6, "starCosts": [{},{},{},{},{},{},{},{},{},{}]}}})";
// Experience items worth 300, 500, 100 (none held) and 100.
constexpr const char* kProps = R"({"prop": {
    "5003": {"id": 5003, "type": 1, "quality": 1, "exp": [300], "extraData": {"bagtype": "5"}},
    "5004": {"id": 5004, "type": 1, "quality": 2, "exp": [500], "extraData": {"bagtype": "5"}},
    "5005": {"id": 5005, "type": 1, "quality": 2, "exp": [100], "extraData": {"bagtype": "5"}},
    "5006": {"id": 5006, "type": 1, "quality": 1, "exp": [100], "extraData": {"bagtype": "5"}},
    "7001": {"id": 7001, "type": 1, "quality": 1, "extraData": {"bagtype": "1"}}}})";

// The scenario's heroes of type 1001: 8001 at star 1 level 19 (300 short of its cap), 8002 at the cap of star 2,
// 8003 at star 10 level 199 and 8004 at star 2 level 25; it holds five of 5003, two of 5004 and three of 5006.
class UIHeroLevelUpTest : public HeroUiTest {
protected:
    UIHeroLevelUpTest() {
        AddTable<JCHero>(kHeroes);
        AddTable<JCHeroExp>(R"({"hero_exp": [300]})");
        AddTable<JCProp>(kProps);
    }
    void SetUp() override {
        ASSERT_TRUE(net.Start("hero-levelup.json"));
        net.Plug<PropMgr>();
        net.Plug<HeroMgr>();
        ASSERT_TRUE(net.LogIn());
    }
    /// Opens the dialog for `hero` on its shipped layout, where the item rows stand in the program's list.
    UIHeroLevelUp* Show(int64_t hero) {
        UseShippedLayout();
        return Open<UIHeroLevelUp>(
            std::make_shared<UIContex>(std::any(std::make_shared<UIHeroBagItemData>(hero, true))));
    }
    /// Presses the use button of item `item`'s row.
    bool Use(const UIHeroLevelUp& dlg, int32_t item) {
        UIHeroExpPropItem* row = dlg.RowOf(item);
        if (!row || !row->_btnUse) {
            ADD_FAILURE() << "no row for " << item;
            return false;
        }
        return PressShown(ui, row->_btnUse->GameObject());
    }
    bool Idle() {
        return net.Pump([] { return !GameConnector::Instance()->Network().IsWaittingMsg("game.upgradeHero"); });
    }

    /// The level-up layout the program's package carries.
    static std::optional<std::string> ShippedLayout() {
        return eng::Files::ReadAll(eng::test::SourceDir() + "/testdata/roadassets/Hero/UIHeroLevelUp.layout");
    }
    /// Opens the dialog on its shipped layout, as the program's package gives it, instead of one synthesised.
    void UseShippedLayout() {
        if (shipped_) {
            return;
        }
        shipped_ = true;
        const std::optional<std::string> bytes = ShippedLayout();
        ASSERT_TRUE(bytes);
        auto package = std::make_unique<eng::MemoryPackage>("DefaultPackage");
        ASSERT_TRUE(package->Add("ui", std::string(UIHeroLevelUp::kResKey) + ".layout", *bytes));
        eng::AssetSystem::Get().AddPackage(std::move(package));
        ASSERT_TRUE(eng::AssetSystem::Get().SetDefaultPackage("DefaultPackage"));
    }

    LocalServerLogin net{h};
    bool shipped_ = false;  ///< the shipped layout is installed
};

TEST_F(UIHeroLevelUpTest, RowsListEveryExperienceItemAndAnItemThatFillsTheCapGoesAtOnce) {
    UIHeroLevelUp* dlg = Show(8001);
    ASSERT_NE(dlg, nullptr);
    ASSERT_EQ(dlg->Rows().size(), 4U) << "the experience items, held or not";
    EXPECT_EQ(dlg->Rows()[0].get(), dlg->RowOf(5006)) << "higher ids first";
    EXPECT_EQ(dlg->RowOf(7001), nullptr);
    EXPECT_EQ(TextOf(dlg->_txtExp.get()), "0/300");

    ASSERT_TRUE(Use(*dlg, 5003));
    EXPECT_TRUE(dlg->IsSendMsg());
    ASSERT_TRUE(Idle());
    EXPECT_EQ(net.Body("game.upgradeHero"), R"({"heroId":8001,"itemId":53,"num":1})");
    EXPECT_FALSE(dlg->IsSendMsg());

    // 500 overshoots the 300 missing by 200: asked first; the first button sends nothing, the second sends.
    dialogs->calls.clear();
    ASSERT_TRUE(Use(*dlg, 5004));
    const FakeDialogs::Call* ask = Last("open2");
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->texts[1], "T:hero_exp9");
    ASSERT_TRUE(dialogs->Press(DialogsPort::Button1));
    h.Frame();
    EXPECT_EQ(net.Sent("game.upgradeHero"), 1U);
    ASSERT_TRUE(Use(*dlg, 5004));
    ASSERT_TRUE(dialogs->Press(DialogsPort::Button2));
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.upgradeHero") == 2U; }));
    EXPECT_EQ(net.Body("game.upgradeHero", 1), R"({"heroId":8001,"itemId":54,"num":1})");

    // Item 5005 is held by nobody: nothing is sent or asked.
    ASSERT_TRUE(Idle());
    dialogs->calls.clear();
    ASSERT_TRUE(Use(*dlg, 5005));
    h.Frame();
    EXPECT_TRUE(dialogs->calls.empty());
    EXPECT_EQ(net.Sent("game.upgradeHero"), 2U);
}

TEST_F(UIHeroLevelUpTest, AStarsCapAsksForARankUpOnEveryItemAndItsOkClosesTheDialog) {
    UIHeroLevelUp* dlg = Show(8002);
    ASSERT_NE(dlg, nullptr);
    const eng::Ref<UIHeroLevelUp> ref(dlg);  // a closed dialog is freed
    for (const int32_t item : {5003, 5006}) {
        dialogs->calls.clear();
        ASSERT_TRUE(Use(*dlg, item));
        const FakeDialogs::Call* ask = Last("open1");
        ASSERT_NE(ask, nullptr) << item;
        EXPECT_EQ(ask->texts, (std::vector<std::string>{"T:tip", "T:hero_exp10", "T:btn_ok"}));
    }
    ASSERT_TRUE(dialogs->Press(DialogsPort::Button1));
    h.Frame();
    EXPECT_TRUE(!ref || !ref->IsShow());
    EXPECT_EQ(net.Sent("game.upgradeHero"), 0U);
}

TEST_F(UIHeroLevelUpTest, ASecondClickWaitsForTheAnswerAndARefusalLetsTheNextOneGo) {
    UIHeroLevelUp* dlg = Show(8001);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(Use(*dlg, 5003));
    ASSERT_TRUE(Use(*dlg, 5003));
    ASSERT_TRUE(Idle());
    EXPECT_EQ(net.Sent("game.upgradeHero"), 1U) << "the second click came while the first waited";
    ASSERT_TRUE(Use(*dlg, 5003));  // refused
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.upgradeHero") == 2U && !dlg->IsSendMsg(); }));
    ASSERT_TRUE(Use(*dlg, 5003));
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.upgradeHero") == 3U; }));
}

TEST_F(UIHeroLevelUpTest, TheShippedLayoutMatchesTheTableAndPutsEachRowUnderTheLast) {
    const std::optional<std::string> bytes = ShippedLayout();
    ASSERT_TRUE(bytes);
    auto tree = eng::ParseLayout(*bytes);
    ASSERT_TRUE(tree) << tree.error();
    std::vector<std::string> problems;
    eng::SceneObject* root = eng::LayoutBuilder::Build(*tree, canvas, &problems);
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    const eng::TypeInfo* type = DialogRegistry::Find("UIHeroLevelUp");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(eng::CheckLayout(*root, DialogRegistry::Widgets(*type)), std::vector<std::string>{});
    eng::DestroyImmediate(root);

    UseShippedLayout();
    UIHeroLevelUp* dlg = Show(8004);
    ASSERT_NE(dlg, nullptr);
    h.Frame();  // the list lays its rows out in a frame's layout pass
    ASSERT_NE(dlg->_propContent, nullptr);
    EXPECT_NE(dlg->_propContent->GetComponent<eng::VerticalLayoutGroup>(), nullptr) << "the shipped layout's list";
    ASSERT_EQ(dlg->Rows().size(), 4U);
    float above = 0;
    for (size_t i = 0; i < dlg->Rows().size(); ++i) {
        const auto* rect = dynamic_cast<const eng::RectTransform*>(&dlg->Rows()[i]->GameObject().transform());
        ASSERT_NE(rect, nullptr);
        const auto corners = rect->GetWorldCorners();
        if (i > 0) {
            EXPECT_LE(corners[1].y, above) << "row " << i << " starts below the one before it";
        }
        above = corners[0].y;
    }
}

TEST_F(UIHeroLevelUpTest, AHeldButtonSpendsOneItemAnAnswerUntilNoneIsLeft) {
    UseShippedLayout();
    UIHeroLevelUp* dlg = Show(8004);
    ASSERT_NE(dlg, nullptr);
    h.Frame();  // the list lays its rows out in a frame's layout pass
    UIHeroExpPropItem* row = dlg->RowOf(5006);
    ASSERT_NE(row, nullptr);
    row->GameObject().SetName("heldRow");  // a path to press; the rows are copies of one template
    ASSERT_TRUE(ui.Press("heldRow/_btnUse"));
    ASSERT_TRUE(net.Pump([&] {
        return TextOf(row->_txtCount.get()) == "(0)" &&
               !GameConnector::Instance()->Network().IsWaittingMsg("game.upgradeHero");
    }));
    h.RunFor(1);
    ui.Release();
    EXPECT_EQ(net.Sent("game.upgradeHero"), 3U) << "one request an answer, none once the items are gone";
    EXPECT_FALSE(row->_btnUse->interactable());
}

TEST_F(UIHeroLevelUpTest, TheAnswerThatReachesLevel200ClosesTheDialog) {
    UIHeroLevelUp* dlg = Show(8003);
    ASSERT_NE(dlg, nullptr);
    const eng::Ref<UIHeroLevelUp> ref(dlg);  // a closed dialog is freed
    ASSERT_TRUE(Use(*dlg, 5003));
    ASSERT_TRUE(net.Pump([&] { return !ref || !ref->IsShow(); }));
    EXPECT_EQ(HeroMgr::Instance()->GetHeroData(8003)->Level(), 200);
}

}  // namespace
}  // namespace wendle::test
