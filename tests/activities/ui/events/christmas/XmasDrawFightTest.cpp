// The Christmas draw and fight pages inside the Christmas dialog against the local server: the ring of copies by the
// step table, the milestones at their fixed spacing, the sock count, the rebuild on every activation and a halo run
// kept across hiding; the fight page's stage, its army counted by type, its button and its request on every showing.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/LotteryMgr.h"
#include "activities/ui/ActivitiesUiFixture.h"
#include "activities/ui/events/christmas/UIChristmasDialog.h"
#include "activities/ui/events/christmas/UIXmasDraw.h"
#include "activities/ui/events/christmas/UIXmasDrawItem.h"
#include "activities/ui/events/christmas/UIXmasFight.h"
#include "activities/ui/seven/UISevenPointItem.h"
#include "battle/pve/BattlePlayerMgr.h"
#include "config/items/JCDrop.gen.h"
#include "config/items/JCProp.gen.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCShop.gen.h"
#include "config/tables/JCStageLevel.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "guide/tutorial/GuideMgr.h"
#include "net/GameConnector.h"
#include "net/records/PlayerRecords.gen.h"
#include "net/TcpNetwork.h"
#include "player/items/PropMgr.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "player/TaskMgr.h"
#include "support/ButtonPress.h"
#include "support/LocalServerLogin.h"
#include "ui/shared/UICommonRewardIcon.h"
#include "ui/shared/UIPopupReward.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

// Builds small config tables as JSON text, loads them under their table keys and checks the draw
// and fight pages that read them. The helper functions write the repeated rows, and SetUp adds all
// tables before the managers set themselves up from them. The tests then switch tabs to hide and
// show a page, which is how the refresh on activation, the waiting halo run and the repeated
// request are reached. A derived fixture exchanges the quest table before SetUp loads it.
template <class T>
void AddTable(const std::string& json) {
    JCManager::Instance()->AddConfig<T>(std::make_shared<const eng::Asset>(
        std::string(kConfigAssetFolder) + std::string(T::kConfigKey) + ".json", JCManager::EncodeAsset(json)));
}

/// Twelve draw milestones of 10, 20, ... 120 draws in list 20122.
std::string Quests() {
    std::string rows;
    for (int i = 1; i <= 12; ++i) {
        const std::string id = std::to_string(2012200 + i);
        // The comma goes in front of each row but the first, since JSON allows none after the
        // last. For i = 3 the row has id 2012203, progress 30 and subgroup 22003, so each
        // milestone is a subgroup of its own.
        rows += std::string(i > 1 ? "," : "") + "\"" + id + "\": {\"id\": " + id +
                R"(, "groupId": 20122, "progress": )" + std::to_string(10 * i) +
                R"(, "awards": [{"type": 1, "id": 7001, "number": 1}], "extraData": {"subGroup": ")" +
                std::to_string(22000 + i) + R"(", "index": "1"}})";
    }
    return R"({"quest": {)" + rows + "}}";
}

/// The Christmas one-draw and ten-draw rows; drop 9201's first pool holds sixteen prizes, 7000 to 7015.
constexpr const char* kLotteries = R"({"lottery": {
    "2002501": {"id": 2002501, "group": 20025, "cost": {"type": 1, "id": 32101, "number": 1}, "dropId": 9201,
                "guaranteeSteps": 40, "extraData": {"drawcount": "1"}},
    "2002510": {"id": 2002510, "group": 20025, "cost": {"type": 1, "id": 32101, "number": 10}, "dropId": 9201,
                "extraData": {"drawcount": "10"}}}})";

std::string Drops() {
    std::string pool;
    for (int i = 0; i < 16; ++i) {
        pool += std::string(i ? "," : "") + R"({"type": 1, "id": )" + std::to_string(7000 + i) + R"(, "number": 1})";
    }
    // The pool value is a list of pools, hence the double brackets; this drop has a single one.
    return R"({"drop": {"9201": {"id": 9201, "number": [1], "pool": [[)" + pool + "]]}}}";
}

/// Three stages of battle group 20022 against player 20022, each with two rewards.
std::string Stages() {
    std::string rows;
    for (int lv = 1; lv <= 3; ++lv) {
        rows += std::string(lv > 1 ? "," : "") + R"({"level": )" + std::to_string(lv) +
                R"(, "group": 20022, "player_id": 20022, "rewards": [{"type": 1, "id": 7001, "number": 2}, )" +
                R"({"type": 1, "id": 7002, "number": 1}]})";
    }
    // All three stages stand in one array under their group, so the array's length is the 3 in the
    // fight page's level text.
    return R"({"pve_stage": {"20022": [)" + rows + "]}}";
}

class XmasDrawFightTest : public ActivitiesUiTest {
protected:
    void SetUp() override {
        // Gives the label a pattern with two places, so the expected texts show both numbers, as
        // in 7/40.
        texts.texts = {{"deployed_label", "{0}/{1}"}};
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);
        AddTable<JCQuest>(quests);
        AddTable<JCProp>(R"({"prop": {"32101": {"id": 32101, "type": 1}}})");
        AddTable<JCLottery>(kLotteries);
        AddTable<JCDrop>(Drops());
        AddTable<JCPVEStage>(Stages());
        AddTable<JCUnit>(R"({"unit": {"30501": {"id": 30501, "model": 305}}})");  // the player's own fighter
        ASSERT_TRUE(net.Start("christmas.json"));
        // Plugged in between the start and the login, so the item manager is already there when
        // the login's data arrives.
        net.Plug<PropMgr>();
        ASSERT_TRUE(net.LogIn());
        TaskMgr::Instance()->InitConfig();
        // The managers are singletons and live on from test to test, so the draw state of an
        // earlier test is dropped before the configs are read.
        LotteryMgr::Instance()->Clear();
        LotteryMgr::Instance()->InitConfig();
        BattlePlayerMgr::Instance()->InitConfig();
        Utility::SetServerTime(kNow);
    }

    static JCActivityData Xmas(int32_t id, int32_t kind, int32_t order, std::string name) {
        JCActivityData c = Config(id, 3301, 600, std::move(name));
        c.function = {0, kind};
        c.extraData->order = std::to_string(order);
        return c;
    }
    UIChristmasDialog* Show() {
        mgr->OpenUI<UIChristmasDialog>(nullptr);
        h.RunFrames(2);
        UIChristmasDialog* dlg = mgr->Get<UIChristmasDialog>();
        return dlg && dlg->IsShow() ? dlg : nullptr;
    }
    template <class P>
    static P* PageOf(UIChristmasDialog* dlg, EActivityXmas kind) {
        eng::SceneObject* o = dlg->Page(kind);
        return o ? o->GetComponent<P>() : nullptr;
    }
    // Changes only the player's own variable, without telling the server or the page. The page
    // picks the new stage up at its next showing.
    static void Reached(int32_t stage) {
        auto var = std::make_shared<CJsonVar>();
        var->value = stage;
        SelfPlayerInfo::Instance()->GetPlayerInfo().SetVarValue("pve_lev_20022_0", var);
    }
    // True as soon as no request of this command waits for its answer, false if the pump gives up
    // first.
    bool Idle(const char* command) {
        return net.Pump([command] { return !GameConnector::Instance()->Network().IsWaittingMsg(command); });
    }

    // Kept as a member so that a derived fixture can replace it; SetUp reads it once.
    std::string quests = Quests();  ///< the quest table of the test
    eng::test::ScopedTimeZone tz{"UTC"};
    LocalServerLogin net{h};
};

/// The same without any draw task.
class XmasDrawNoTasksTest : public XmasDrawFightTest {
protected:
    // The constructor runs before SetUp, so the empty table is what gets loaded. A replacement
    // made after SetUp would come too late.
    XmasDrawNoTasksTest() { quests = R"({"quest": {}})"; }
};

// The steps are 117.5 across and 113 down. Copies 0 to 4 run right to 4 * 117.5 = 470, copies 5 to
// 7 go down to 3 * 113 = 339, copies 8 to 11 run back to the left edge, and copies 12 and 13 climb
// towards copy 0.
TEST_F(XmasDrawFightTest, TheRingIsFourteenCopiesByTheStepTableFilledFromThePoolsFirstFourteen) {
    SetConfigs({Xmas(4, 20025, 1, "draw"), Xmas(5, 20022, 2, "fight")});
    UIChristmasDialog* dlg = Show();
    ASSERT_NE(dlg, nullptr);
    auto* page = PageOf<UIXmasDraw>(dlg, EActivityXmas::Draw);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->GameObject().ActiveSelf());
    ASSERT_EQ(page->Ring().size(), 14u);
    EXPECT_FALSE(page->_drawItem->GameObject().ActiveSelf()) << "the template is hidden";
    // The distances are measured from the hidden template, and copy 0 stands exactly on its place.
    const eng::Vector3 origin = page->_drawItem->transform().LocalPosition();
    struct Case {
        size_t copy;
        float dx, dy;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{1, 117.5f, 0}, Case{4, 470, 0}, Case{5, 470, -113}, Case{7, 470, -339},
                          Case{8, 352.5f, -339}, Case{11, 0, -339}, Case{12, 0, -226}, Case{13, 0, -113}}) {
        const UICommonDrawItem* slot = page->Ring()[c.copy].get();
        ASSERT_NE(slot, nullptr) << c.copy;
        EXPECT_TRUE(slot->GameObject().ActiveSelf()) << c.copy;
        EXPECT_EQ(slot->GameObject().parent(), page->_goLayout.get()) << c.copy;
        const eng::Vector3 at = slot->transform().LocalPosition();
        EXPECT_NEAR(at.x - origin.x, c.dx, 1e-3) << c.copy;
        EXPECT_NEAR(at.y - origin.y, c.dy, 1e-3) << c.copy;
    }
    // Sixteen prizes in the pool: the ring shows the first fourteen, in ring order.
    for (size_t i = 0; i < 14; ++i) {
        const UICommonDrawItem* slot = page->Ring()[i].get();
        ASSERT_TRUE(slot->Config().has_value()) << i;
        EXPECT_EQ(slot->Config()->id, static_cast<int32_t>(7000 + i)) << i;
    }
    EXPECT_EQ(page->_txtOnceCost->text(), "1");
    EXPECT_EQ(page->_txtOnceTen->text(), "10");
    // The 40 is guaranteeSteps from the one-draw row; the ten-draw row has none.
    EXPECT_EQ(page->_txtCount->text(), "7/40") << "draws made of the guarantee";
}

// The step is 992 / 11 = 90.18, whatever the number of milestones. The twelfth therefore stands at
// 12 * 90.18 = 1082.2 and is not squeezed in below 992.
TEST_F(XmasDrawFightTest, MilestonesStandAtAFixedStepAndAreRebuiltOnEveryActivation) {
    SetConfigs({Xmas(4, 20025, 1, "draw"), Xmas(5, 20022, 2, "fight")});
    UIChristmasDialog* dlg = Show();
    ASSERT_NE(dlg, nullptr);
    auto* page = PageOf<UIXmasDraw>(dlg, EActivityXmas::Draw);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Points().size(), 12u);
    EXPECT_NEAR(page->Points()[0]->transform().LocalPosition().y, 90.181816f, 1e-3);
    EXPECT_NEAR(page->Points()[10]->transform().LocalPosition().y, 992.0f, 1e-2) << "11 milestones end at 992";
    EXPECT_NEAR(page->Points()[11]->transform().LocalPosition().y, 1082.2f, 0.05) << "the 12th stands above";
    EXPECT_EQ(page->_txtSockCount->text(), "0") << "no item 32101";

    // Another tab and back: the milestones are made anew and every text is set again.
    eng::Ref<UISevenPointItem> old = page->Points()[0];
    // The two texts are spoiled on purpose: if the activation did not write them again, the x
    // would still be there at the end.
    page->_txtSockCount->SetText("x");
    page->_txtOnceTen->SetText("x");
    ASSERT_TRUE(Press(ui, dlg->Tabs().Tabs()[1]));
    EXPECT_FALSE(page->GameObject().ActiveSelf());
    ASSERT_TRUE(Press(ui, dlg->Tabs().Tabs()[0]));
    h.RunFrames(1);
    EXPECT_EQ(old.get(), nullptr) << "the earlier milestones are destroyed";
    ASSERT_EQ(page->Points().size(), 12u);
    EXPECT_NE(page->Points()[0].get(), nullptr);
    EXPECT_EQ(page->_txtSockCount->text(), "0");
    EXPECT_EQ(page->_txtOnceTen->text(), "10");
}

TEST_F(XmasDrawNoTasksTest, WithoutTheDrawTaskListThereAreNoMilestonesAndNothingIsLogged) {
    SetConfigs({Xmas(4, 20025, 1, "draw")});
    // The capture has to exist before the dialog opens, because the message would be logged while
    // the page is being filled.
    eng::test::LogCapture logs;
    UIChristmasDialog* dlg = Show();
    ASSERT_NE(dlg, nullptr);
    auto* page = PageOf<UIXmasDraw>(dlg, EActivityXmas::Draw);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->Points().empty());
    EXPECT_FALSE(logs.Contains("TaskGroupData is null"));
    EXPECT_EQ(page->_txtSockCount->text(), "0") << "the rest of the page is still filled";
    EXPECT_EQ(page->Ring()[0]->Config()->id, 7000);
}

TEST_F(XmasDrawFightTest, AHaloRunKeepsItsStateWhileThePageIsHiddenAndEndsOnItsPrize) {
    SetConfigs({Xmas(4, 20025, 1, "draw"), Xmas(5, 20022, 2, "fight")});
    UIChristmasDialog* dlg = Show();
    ASSERT_NE(dlg, nullptr);
    auto* page = PageOf<UIXmasDraw>(dlg, EActivityXmas::Draw);
    ASSERT_NE(page, nullptr);
    // The popup data is static and may still hold the reward of an earlier test, so the end is
    // recognised by a pointer different from this one.
    const UIPopupRewardData* before = UIPopupReward::ShownData();
    ASSERT_TRUE(ui.Click(page->_btnDrawOnce->GameObject(), ""));
    // The run starts with the server's answer and not with the click, so the test waits for
    // Drawing.
    ASSERT_TRUE(net.Pump([page] { return page->Drawing(); }));
    EXPECT_EQ(net.Body("game.lottery"), R"({"id":2002501,"times":1})");
    // Ring copy i holds prize 7000 + i, so the prize 7003 in the reply leads to index 3.
    EXPECT_EQ(page->RewardIndex(), 3) << "prize 7003 stands on ring copy 3";
    Run(0.5);
    const int32_t halo = page->HaloIndex();

    ASSERT_TRUE(Press(ui, dlg->Tabs().Tabs()[1]));
    // This is ten times as long as the run before the tab switch, so a halo that still moved while
    // hidden would show up in the index or in Drawing.
    Run(5);
    EXPECT_TRUE(page->Drawing()) << "hidden, the run waits";
    EXPECT_EQ(page->HaloIndex(), halo);
    ASSERT_TRUE(Press(ui, dlg->Tabs().Tabs()[0]));
    EXPECT_TRUE(page->Drawing()) << "the activation's refresh keeps the run";
    // The switch back neither restarts nor finishes the run; it goes on by itself to the prize,
    // and the popup then holds that single reward.
    ASSERT_TRUE(Until([page] { return !page->Drawing(); }, 64 * 30));
    EXPECT_EQ(page->HaloIndex(), 3);
    ASSERT_NE(UIPopupReward::ShownData(), before);
    ASSERT_EQ(UIPopupReward::ShownData()->rewards.size(), 1u);
    EXPECT_EQ(UIPopupReward::ShownData()->rewards[0].id, 7003);
}

TEST_F(XmasDrawFightTest, TheFightPageCountsTheArmyByTypeAndAsksOnEveryShowing) {
    SetConfigs({Xmas(5, 20022, 1, "fight"), Xmas(4, 20025, 2, "draw")});
    UIChristmasDialog* dlg = Show();
    ASSERT_NE(dlg, nullptr);
    auto* page = PageOf<UIXmasFight>(dlg, EActivityXmas::Fight);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(net.Pump([this] { return net.Sent("game.getPlayerData") == 1; }));
    EXPECT_EQ(net.Body("game.getPlayerData"), R"({"player_id":20022,"type":7})");
    EXPECT_EQ(page->Rewards().size(), 2u);
    EXPECT_EQ(page->_txtLevel->text(), "T:christmas_des_272/3");
    EXPECT_TRUE(page->_btnFight->interactable());
    EXPECT_EQ(page->_txtFight->text(), "T:christmas_des_22");
    // No unit or hero configs: the icons are counted by the records' own types, not by model.
    ASSERT_TRUE(net.Pump([page] { return page->Army().size() == 2; }));
    struct Icon {
        int32_t type, id;
        int64_t number;
    };
    // The expected icons stand in drawing order, and number is how many units were counted into
    // each: three in the first and two in the second.
    const Icon want[] = {{3, 305, 3}, {1, 6001, 2}};
    for (size_t i = 0; i < 2; ++i) {
        const JCItemData& shown = page->Army()[i]->Reward();
        EXPECT_EQ(shown.type, want[i].type) << i;
        EXPECT_EQ(shown.id, want[i].id) << i;
        EXPECT_EQ(shown.number, want[i].number) << i;
    }

    ASSERT_TRUE(ui.Click(page->_btnFight->GameObject(), ""));
    ASSERT_TRUE(net.Pump([this] { return net.Sent("game.enterBattle") == 1; }));
    EXPECT_EQ(net.Body("game.enterBattle"),
              R"({"arg":0,"group":20022,"revengeId":"","banditCardId":0,"campaignIntelligenceId":0})");

    // Every stage passed, then the tab shown again: asked again, the button off.
    ASSERT_TRUE(Idle("game.getPlayerData"));
    // There are three stages, so 4 means that all of them are passed. The button goes off, while
    // the level text stops at the third stage.
    Reached(4);
    ASSERT_TRUE(Press(ui, dlg->Tabs().Tabs()[1]));
    ASSERT_TRUE(Press(ui, dlg->Tabs().Tabs()[0]));
    ASSERT_TRUE(net.Pump([this] { return net.Sent("game.getPlayerData") == 2; })) << "shown again: asked again";
    EXPECT_FALSE(page->_btnFight->interactable());
    EXPECT_EQ(page->_txtFight->text(), "T:finish_all_label");
    EXPECT_EQ(page->_txtLevel->text(), "T:christmas_des_273/3") << "the reached number is capped";
}

}  // namespace
}  // namespace wendle::test
