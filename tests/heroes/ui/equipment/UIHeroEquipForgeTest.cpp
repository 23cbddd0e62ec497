// The equipment workshop against the local server: the tab of the opening kept for an opening without one, the
// forge sub-tab a pass jump asks for once, the draw checks in order, a draw and its failure, the auto-dismantle
// of low results when the reward pop-up closes, the stored options, and the suit choice redrawing the suit forge.
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/FeatureGatePorts.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "heroes/equipment/HeroEquipMgr.h"
#include "heroes/ui/equipment/EquipmentUiFixture.h"
#include "heroes/ui/equipment/HeroEquipItem.h"
#include "heroes/ui/equipment/UIHeroEquipBestForgePanel.h"
#include "heroes/ui/equipment/UIHeroEquipForge.h"
#include "heroes/ui/equipment/UIHeroEquipForgePanel.h"
#include "heroes/ui/equipment/UIHeroEquipNormalForgePanel.h"
#include "heroes/ui/equipment/UIHeroEquipResolvePanel.h"
#include "player/SelfPlayerInfo.h"
#include "support/ButtonPress.h"
#include "ui/common/Util.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/framework/UIContex.h"
#include "ui/shared/UIPopupReward.h"
#include "ui/shared/UIPropItem.h"

namespace wendle::test {
namespace {

/// The low pieces, and a bag of ten pieces: the scenario's nine leave exactly one place.
void EnterForgeTables() {
    EnterLowQualityPieces();
    std::string normal = kEquipNormalRows;
    normal.insert(normal.find('{', 1) + 1, R"("equipBackpackMaximum": 10, )");
    AddRows<JCNormal>("normal.json", normal.c_str());
}

/// Notes the functions jumped to.
struct Jumps final : FunctionMgrPort {
    void JumpFunc(int32_t funcID, const std::vector<std::any>& args) override {
        (void)args;
        jumps.push_back(funcID);
    }
    std::vector<int32_t> jumps;
};

class UIHeroEquipForgeTest : public EquipmentServerTest {
protected:
    UIHeroEquipForgeTest() : EquipmentServerTest(&EnterForgeTables) {}
    UIHeroEquipForge* Show(std::optional<int32_t> tab) {
        auto ctx = tab ? std::make_shared<UIContex>(std::any(*tab)) : std::make_shared<UIContex>();
        return Open<UIHeroEquipForge>(std::move(ctx));
    }
    static void SetDrawsUsed(int32_t used) {
        SelfPlayerInfo::Instance()->GetPlayerInfo().SetVarValue("lotg_quota_150", used, 0);
    }
    /// A draw's reward of one piece of row `cfg` with instance `id`.
    static JCItemData Piece(int32_t cfg, int64_t id) {
        JCItemData item;
        item.type = 88;
        item.id = cfg;
        item.number = 1;
        item.ids = std::make_shared<std::vector<int64_t>>(std::vector<int64_t>{id});
        return item;
    }
    UIHeroEquipNormalForgePanel* Normal(UIHeroEquipForge& dlg) { return dlg._panelForge->_normalForgePanel.get(); }
    /// Presses the button `name` of `panel` through the presser.
    bool Tap(const eng::Component& panel, const char* name) { return ui.Click(panel.GameObject(), name); }
    /// Presses the workshop's tab `index`.
    void PressTab(UIHeroEquipForge* dlg, int32_t index) {
        ASSERT_TRUE(wendle::test::PressTab(ui, dlg->_tabButtonGroup.get(), index));
    }
    std::string TipAfter(const std::function<void()>& act) {
        HideTip();
        act();
        h.Frame();
        return Tip();
    }
};

TEST_F(UIHeroEquipForgeTest, TheOpeningsTabStaysForAnOpeningWithoutOneAndAPassJumpPicksTheSuitForgeOnce) {
    UIHeroEquipForge* dlg = Show(1);
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(Shown(dlg->_panelResolve.get()));
    EXPECT_FALSE(Shown(dlg->_panelForge.get()));
    dlg->Close();
    h.Frame();
    dlg = Show(std::nullopt);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->OpenIndex(), 1);
    EXPECT_TRUE(Shown(dlg->_panelResolve.get())) << "the last opening's tab";

    HeroEquipMgr::Instance()->OnUIPassJump(1);
    PressTab(dlg, 0);
    EXPECT_TRUE(Shown(dlg->_panelForge->_bestForgePanel.get()));
    EXPECT_EQ(HeroEquipMgr::Instance()->indexForge(), 0);
    PressTab(dlg, 1);
    PressTab(dlg, 0);
    EXPECT_TRUE(Shown(dlg->_panelForge->_normalForgePanel.get())) << "once only";
}

TEST_F(UIHeroEquipForgeTest, DrawChecksComeInOrderAndADrawSendsItsPool) {
    UIHeroEquipForge* dlg = Show(0);
    ASSERT_NE(dlg, nullptr);
    UIHeroEquipNormalForgePanel* forge = Normal(*dlg);
    ASSERT_NE(forge, nullptr);
    // The normal forge's one Purple sample (suit 2's part 2) shows the generic part icon.
    std::vector<std::string> icons;
    for (const auto& cell : forge->PreviewCells()) {
        if (Shown(cell.get())) {
            const auto* view = dynamic_cast<const HeroEquipItem*>(cell->_heroEquip.get());
            icons.push_back(view ? Sprite(view->_imgIcon.get()) : "");
        }
    }
    EXPECT_EQ(icons, std::vector<std::string>{"ui_equip_show_0_2"});
    SetDrawsUsed(21);  // 9 of 30 left
    forge->SetEndTimes();
    EXPECT_EQ(forge->Times(), 9);
    EXPECT_EQ(TipAfter([&] { EXPECT_TRUE(Tap(*forge, "btnTen")); }), "T:hero_equip_text_21");
    EXPECT_EQ(net.Sent("game.lottery"), 0U);

    SetDrawsUsed(40);  // beyond the allowance
    forge->SetEndTimes();
    EXPECT_EQ(forge->Times(), 0);
    EXPECT_EQ(TextOf(forge->_txtEndTimes.get()), "T:hero_equip_text_5");
    SetDrawsUsed(5);
    forge->SetEndTimes();

    // One free place passes both draws' room check; no tickets fails the cost and jumps to the ticket shop.
    SetOwnedItems(44, 17301, 0);
    auto gates = std::make_shared<Jumps>();
    FunctionMgrPort::Install(gates);
    EXPECT_EQ(TipAfter([&] { EXPECT_TRUE(Tap(*forge, "btnOne")); }), "T:error_tips_1037");
    EXPECT_EQ(gates->jumps, std::vector<int32_t>{10021});
    FunctionMgrPort::Install(nullptr);
    SetOwnedItems(44, 17301, 19);
    ASSERT_TRUE(Tap(*forge, "btnOne"));
    ASSERT_TRUE(net.Pump([&] { return UIPopupReward::Instance() && UIPopupReward::Instance()->IsShow(); }));
    EXPECT_EQ(net.Body("game.lottery"), R"({"id":1501,"times":1})");

    Push(Record(3990, 951, 1, 0, 0));  // the bag is full now
    EXPECT_EQ(TipAfter([&] { EXPECT_TRUE(Tap(*forge, "btnOne")); }), "T:error_tips_1090");
}

TEST_F(UIHeroEquipForgeTest, AutoDismantleSendsTheLowResultsWhenThePopUpClosesAndOnlyWhenOn) {
    UIHeroEquipForge* dlg = Show(0);
    ASSERT_NE(dlg, nullptr);
    UIHeroEquipNormalForgePanel* forge = Normal(*dlg);
    ASSERT_NE(forge, nullptr);
    EXPECT_FALSE(forge->IsAuto());
    ASSERT_TRUE(Press(ui, forge->_toggleResolve));
    EXPECT_EQ(Util::GetLocalPrefsData("10001_normal_forge"), "1");
    ASSERT_TRUE(ChooseOption(ui, forge->_dropdown.get(), 1));
    ASSERT_TRUE(Tap(*forge, "btnOne"));
    ASSERT_TRUE(net.Pump([&] { return UIPopupReward::Instance() && UIPopupReward::Instance()->IsShow(); }));
    ASSERT_NE(HeroEquipMgr::Instance()->GetHeroEquipData(4001), nullptr) << "the pieces came before the reply";
    // The player taps the pop-up away (a tap may first end its reveal).
    for (int tap = 0; tap < 3 && UIPopupReward::Instance()->IsShow(); ++tap) {
        ASSERT_TRUE(ui.Click("UIPopupReward/imgMask"));
        h.RunFor(1);
    }
    ASSERT_FALSE(UIPopupReward::Instance() && UIPopupReward::Instance()->IsShow());
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.dismantleEquip") == 1U; }));
    EXPECT_EQ(net.Body("game.dismantleEquip"), R"({"ids":[4001]})") << "the Blue result stays";

    // Results of quality 2 and up send nothing; with the switch off nothing is sent at all.
    forge->RunAutoResolve({Piece(921, 4002)});
    ASSERT_TRUE(Press(ui, forge->_toggleResolve));
    forge->RunAutoResolve({Piece(951, 3951)});
    h.Frame();
    EXPECT_EQ(net.Sent("game.dismantleEquip"), 1U);
}

TEST_F(UIHeroEquipForgeTest, AFailedDrawShowsItsCodeAndAStoredOptionShowsWithoutWriting) {
    Util::SetLocalPrefsData("10001_normal_forge_quality", "2");
    UIHeroEquipForge* dlg = Show(0);
    ASSERT_NE(dlg, nullptr);
    UIHeroEquipNormalForgePanel* forge = Normal(*dlg);
    ASSERT_NE(forge, nullptr);
    EXPECT_EQ(forge->_dropdown->value(), 2);
    EXPECT_EQ(forge->AutoResolveQuality(), 2);
    ASSERT_TRUE(Tap(*forge, "btnOne"));
    ASSERT_TRUE(net.Pump([&] { return UIPopupReward::Instance() && UIPopupReward::Instance()->IsShow(); }));
    UIPopupReward::Instance()->GameObject().SetActive(false);
    // The two new pieces filled the bag: they go, so the room check lets the next draw out.
    HeroEquipMgr::Instance()->OnHeroEquipUpdate(
        nullptr, std::make_shared<std::vector<int64_t>>(std::vector<int64_t>{4001, 4002}));
    HideTip();
    ASSERT_TRUE(Tap(*forge, "btnOne"));
    ASSERT_TRUE(net.Pump([] { return Tip() == "T:error_tips_5"; }));
}

TEST_F(UIHeroEquipForgeTest, TheSuitForgeReadsAStoredIndexOutsideTheListAsTheFirstSuitAndRedrawsOnAChoice) {
    Util::SetLocalPrefsData("10001_suit_forge", "7");
    HeroEquipMgr::Instance()->OnUIPassJump(1);
    UIHeroEquipForge* dlg = Show(0);
    ASSERT_NE(dlg, nullptr);
    UIHeroEquipBestForgePanel* suit = dlg->_panelForge->_bestForgePanel.get();
    ASSERT_NE(suit, nullptr);
    ASSERT_TRUE(Shown(suit));
    EXPECT_EQ(suit->SelectSuit(), 1);
    EXPECT_EQ(TextOf(suit->_suitName.get()), "T:suit_name_1");
    EXPECT_EQ(Util::GetLocalPrefsData("10001_suit_forge"), "7") << "left alone";
    suit->ChoiceSuit(1);
    EXPECT_EQ(suit->SelectSuit(), 2);
    EXPECT_EQ(TextOf(suit->_suitName.get()), "T:suit_name_2");
    // Suit 2's Purple samples: 942 (part 1) and 931 (part 2), with their own icons.
    std::vector<std::string> shown;
    for (const auto& cell : suit->PreviewCells()) {
        if (Shown(cell.get())) {
            const auto* view = dynamic_cast<const HeroEquipItem*>(cell->_heroEquip.get());
            shown.push_back(view ? Sprite(view->_imgIcon.get()) : "");
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"equip_icon_942", "equip_icon_931"}));
}

}  // namespace
}  // namespace wendle::test
