// The event fight page against the local server: the day limit in whole local days, the button by the stage reached,
// the tip of a used-up day, the battle request, the stage rewards and the defending army counted by model.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ui/ActivitiesUiFixture.h"
#include "activities/ui/events/common/UICommonFight.h"
#include "battle/pve/BattlePlayerMgr.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCStageLevel.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "heroes/HeroMgr.h"
#include "net/GameConnector.h"
#include "net/records/PlayerRecords.gen.h"
#include "net/TcpNetwork.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "support/ButtonPress.h"
#include "support/EngineHarness.h"
#include "support/EventPageHost.h"
#include "support/LocalServerLogin.h"
#include "ui/framework/images/ImageRefHelper.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/UICommonRewardIcon.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

constexpr int32_t kFight = 20044;  ///< the labour day's battle group
constexpr int64_t kDay = 24 * 3600;

// Stands in for a config file: the JSON text is encoded the way JCManager encodes its assets and
// named after the table's own kConfigKey, so a test can supply rows inline. T therefore has to be
// a generated table type that carries such a key.
template <class T>
void AddTable(const std::string& json) {
    JCManager::Instance()->AddConfig<T>(std::make_shared<const eng::Asset>(
        std::string(kConfigAssetFolder) + std::string(T::kConfigKey) + ".json", JCManager::EncodeAsset(json)));
}

/// Nine stages against base 20002 with two rewards each; stage 8 names no defender and stage 9 the player himself.
std::string Stages() {
    std::string rows;
    for (int lv = 1; lv <= 9; ++lv) {
        // The row used is the one whose level equals the stage reached, so Reached(8) and
        // Reached(9) pick the two special defenders, while stages 1 to 7 share player 20002.
        const int defender = lv == 8 ? 0 : lv == 9 ? 10001 : 20002;
        rows += std::string(lv > 1 ? "," : "") + R"({"level": )" + std::to_string(lv) + R"(, "group": 20044, )" +
                R"("player_id": )" + std::to_string(defender) +
                R"(, "rewards": [{"type": 1, "id": 7001, "number": 2}, {"type": 1, "id": 7002, "number": 1}]})";
    }
    // The group is written out here, in the rows and in the variable name used by Reached;
    // changing kFight alone would leave the page looking at a group without stages.
    return R"({"pve_stage": {"20044": [)" + rows + "]}}";
}

TEST(FightDayLimit, CountsWholeLocalDaysAndLimitsOnlyTheDaysItLists) {
    // In a POSIX zone string the sign is reversed: CST-8 is eight hours ahead of UTC, so `now` is
    // 16:00 local time.
    eng::test::ScopedTimeZone tz{"CST-8"};
    const int64_t now = 1'800'000'000;
    // 29 hours make one whole day; the 5 hours left over do not count.
    EXPECT_EQ(UICommonFight::EventDay(now - kDay - 5 * 3600, now), 1);
    EXPECT_EQ(UICommonFight::EventDay(now - 3 * kDay, now), 3);
    EXPECT_EQ(UICommonFight::EventDay(now - 3600, now), 0);
    // A start 86460 seconds ahead is just over one day away. Dropping the fraction gives -1, where
    // rounding down would give -2.
    EXPECT_EQ(UICommonFight::EventDay(now + kDay + 60, now), -1) << "truncated toward zero";
    // 4,000,000,000 seconds do not fit a signed 32-bit integer; divided by 86400 they give
    // 46296.3, hence 46296.
    EXPECT_EQ(UICommonFight::EventDay(0, int64_t{4'000'000'000}), 46296) << "in 64 bits";
    const std::vector<int32_t> args = {3, 6, 9};
    struct Case {
        int64_t day;
        int32_t reached;
        bool usedUp;
    };
    // The day indexes args, and the day is used up once the stage reached is at or above that
    // entry. Day 1 has 6, so 6 is used up and 5 is not; day 2 has 9, so 8 is still open. Day 3
    // lies past the end and day -1 before the start, and neither has a limit even at stage 20.
    for (const Case& c : {Case{1, 6, true}, Case{1, 5, false}, Case{0, 3, true}, Case{2, 8, false}, Case{3, 20, false},
                          Case{-1, 20, false}}) {
        EXPECT_EQ(UICommonFight::DayUsedUp(args, c.day, c.reached), c.usedUp) << c.day << "/" << c.reached;
    }
    EXPECT_FALSE(UICommonFight::DayUsedUp({}, 0, 99)) << "no args: no limit";
}

// Logs in to the local server and hosts one fight page. A test sets the stage through Reached,
// adjusts `row`, hands it to the page with SetConfig, then compares what the page shows with the
// requests that `net` recorded.
class FightPageTest : public ActivitiesUiTest {
protected:
    void SetUp() override {
        // The tables go in before the managers' InitConfig calls and before a page is given a
        // config, so the rows exist by the time they are needed.
        AddTable<JCPVEStage>(Stages());
        AddTable<JCUnit>(R"({"unit": {"30501": {"id": 30501, "model": 305}}})");
        AddTable<JCHero>(R"({"hero": {"600101": {"id": 600101, "model": 6001}}})");
        ASSERT_TRUE(net.Start("events-common.json"));
        ASSERT_TRUE(net.LogIn());
        BattlePlayerMgr::Instance()->InitConfig();
        HeroMgr::Instance()->InitConfig();
        page = host.Get<UICommonFight>("goFight");
        ASSERT_NE(page, nullptr);
        row = Config(61, kFight, 7 * 24 * 60);
        // EventDay is 1 for this start, so args[1] = 6 is the limit that applies until a test
        // moves the start.
        row.startTime = kNow - kDay - 5 * 3600;  // 1 day and 5 hours ago
        row.args = {3, 6, 9};
    }

    // Writes the stage straight into the local player's variables, without the server. The page is
    // not told, so a test calls SetConfig afterwards to see the effect.
    static void Reached(int32_t stage) {
        auto var = std::make_shared<CJsonVar>();
        var->value = stage;
        SelfPlayerInfo::Instance()->GetPlayerInfo().SetVarValue("pve_lev_20044_0", var);
    }
    // Gives an empty name for a null button or one without a helper, so a wrong setup fails the
    // comparison instead of crashing.
    static std::string Sprite(const eng::Button* b) {
        const auto* helper = b ? b->GameObject().GetComponent<ImageRefHelper>() : nullptr;
        return helper ? helper->ResName() : "";
    }
    // Pumps the network until no reply to `command` is outstanding, and returns false if that does
    // not happen.
    bool Idle(const char* command) {
        return net.Pump([command] { return !GameConnector::Instance()->Network().IsWaittingMsg(command); });
    }

    eng::test::ScopedTimeZone tz{"CST-8"};
    // Members are built in this order and destroyed in reverse: the zone is set before anything
    // else starts, and the host goes away before the connection it uses.
    LocalServerLogin net{h};
    EventPageHost host{{{"goFight", "UICommonFight"}}};
    UICommonFight* page = nullptr;
    JCActivityData row;
};

TEST_F(FightPageTest, AUsedUpDayGreysTheButtonAndTipsWhileAnOpenStageFightsItsGroup) {
    // No Reached call comes before this, so the stage is the one the login delivered.
    page->SetConfig(&row, true);  // stage 6 reached on day 1, whose fighting ends at 6
    EXPECT_EQ(Sprite(page->_btnFight.get()), "v2_black_btn_normal");
    EXPECT_EQ(page->_txtFight->text(), "T:stage_tips");
    // A key without a text reads as "T:" plus the key. Here that is christmas_des_27 followed
    // directly by the stage and the stage count, 6/9.
    EXPECT_EQ(page->_txtLevel->text(), "T:christmas_des_276/9");
    ASSERT_TRUE(ui.Click(page->_btnFight->GameObject(), ""));
    ASSERT_TRUE(Until([] { return UIPopupTips::tips() == "T:stage_tips"; }, 16));
    EXPECT_EQ(net.Sent("game.enterBattle"), 0u);

    // One below the day's limit of 6, so the same day is open again.
    Reached(5);
    page->SetConfig(&row, true);
    EXPECT_EQ(Sprite(page->_btnFight.get()), "v2_yellow_btn_normal");
    EXPECT_EQ(page->_txtFight->text(), "T:christmas_des_22");
    ASSERT_TRUE(ui.Click(page->_btnFight->GameObject(), ""));
    ASSERT_TRUE(net.Pump([this] { return net.Sent("game.enterBattle") == 1; }));
    EXPECT_EQ(net.Body("game.enterBattle"),
              R"({"arg":0,"group":20044,"revengeId":"","banditCardId":0,"campaignIntelligenceId":0})");

    // On the fourth day there is no limit; without the limit flag neither.
    Reached(6);
    // EventDay becomes 3, past the three entries of args, so stage 6 no longer ends the day.
    row.startTime = kNow - 3 * kDay - 60;
    page->SetConfig(&row, true);
    EXPECT_EQ(page->_txtFight->text(), "T:christmas_des_22");
    // Back on day 1 at stage 6, which was used up above; the false flag alone now keeps the button
    // open.
    row.startTime = kNow - kDay - 5 * 3600;
    page->SetConfig(&row, false);
    EXPECT_EQ(page->_txtFight->text(), "T:christmas_des_22");
}

TEST_F(FightPageTest, AllStagesPassedFinishesTheLineAndAClickDoesNothing) {
    // Ten is one past the last of the nine stages. It is also above the day's limit of 6, so this
    // shows that the finished state wins over the used-up day.
    Reached(10);
    page->SetConfig(&row, true);
    EXPECT_EQ(Sprite(page->_btnFight.get()), "v2_black_btn_normal");
    EXPECT_EQ(page->_txtFight->text(), "T:finish_all_label");
    // The stage shown is capped at the stage count: 9/9, not 10/9.
    EXPECT_EQ(page->_txtLevel->text(), "T:christmas_des_279/9");
    ASSERT_TRUE(Press(ui, page->_btnFight));
    // Gives a wrongly sent request a few frames to go out before the count is checked.
    h.RunFrames(4);
    EXPECT_EQ(net.Sent("game.enterBattle"), 0u);
    EXPECT_NE(UIPopupTips::tips(), "T:stage_tips");
}

TEST_F(FightPageTest, EachShowingAsksForTheDefenderAndCountsItsArmyByModel) {
    page->SetConfig(&row, false);
    ASSERT_TRUE(net.Pump([this] { return net.Sent("game.getPlayerData") == 1; }));
    EXPECT_EQ(net.Body("game.getPlayerData"), R"({"player_id":20002,"type":7})");
    EXPECT_EQ(page->Rewards().size(), 2u);
    // The rewards come from the stage row at once, but the army needs the server's reply, so it is
    // pumped for.
    ASSERT_TRUE(net.Pump([this] { return page->Army().size() == 2; }));
    struct Icon {
        int32_t type, id;
        int64_t number;
    };
    // The icons carry models, not ids: unit 30501 has model 305 and hero 600101 has model 6001.
    // The units' icon comes first with a count of 3, then the heroes' with 2.
    const Icon want[] = {{3, 305, 3}, {1, 6001, 2}};
    for (size_t i = 0; i < 2; ++i) {
        const JCItemData& shown = page->Army()[i]->Reward();
        EXPECT_EQ(shown.type, want[i].type);
        EXPECT_EQ(shown.id, want[i].id);
        EXPECT_EQ(shown.number, want[i].number);
    }
    host.SetShown("goFight", false);
    host.SetShown("goFight", true);
    ASSERT_TRUE(net.Pump([this] { return net.Sent("game.getPlayerData") == 2; })) << "shown again: asked again";

    // No defender, or the player himself: nothing is asked and the army stays empty.
    for (int32_t stage : {8, 9}) {
        // The reply to the previous request must be in first; arriving late, it could still change
        // the army after the page was set.
        ASSERT_TRUE(Idle("game.getPlayerData"));
        Reached(stage);
        page->SetConfig(&row, false);
        h.RunFrames(4);
        EXPECT_EQ(net.Sent("game.getPlayerData"), 2u) << stage;
        EXPECT_TRUE(page->Army().empty());
    }
}

TEST_F(FightPageTest, ANullRowOnlyLogs) {
    const std::string before = page->_txtFight->text();
    // The capture has to exist before the call whose log it is to hold.
    eng::test::LogCapture logs;
    page->SetConfig(nullptr, true);
    EXPECT_TRUE(logs.Contains("config is null!!!"));
    EXPECT_EQ(page->_txtFight->text(), before);
    EXPECT_TRUE(page->Rewards().empty());
}

}  // namespace
}  // namespace wendle::test
