// The boss and enemy plays against the local server, opened through the campaign's function jump: the attacks left,
// the cooldown with its purchase, the fight request, the boss's traits, the data faults, the reward table, and the
// enemy rows each entering their own battle.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/campaign/CampaignFuncMgr.h"
#include "battle/campaign/ui/attack/UIAttackBoss.h"
#include "battle/campaign/ui/attack/UIAttackBossInfo.h"
#include "battle/campaign/ui/attack/UIAttackBossReward.h"
#include "battle/campaign/ui/attack/UIAttackBossRewardList.h"
#include "battle/campaign/ui/attack/UIAttackBossRewardListItem.h"
#include "battle/campaign/ui/attack/UIAttackEnemy.h"
#include "battle/campaign/ui/attack/UIAttackEnemyItem.h"
#include "battle/campaign/ui/CampaignUiFixture.h"
#include "battle/campaign/ui/energy/UICampaignBtnFightByEnergy.h"
#include "config/JCManager.h"
#include "config/tables/CampaignTables.gen.h"
#include "config/tables/JCShop.gen.h"
#include "config/tables/JCStageLevel.gen.h"
#include "engine/core/Log.h"
#include "engine/json/JsonTree.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/schedule/Scheduler.h"
#include "net/records/CampaignRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "support/ButtonPress.h"
#include "support/DebugSwitch.h"
#include "support/ListRows.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UINoticeDialog.h"
#include "ui/shared/PopItemSeen.h"
#include "ui/shared/UIAllianceBossAttributeItem.h"
#include "ui/shared/UIBuySomething.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

// Runs the boss and enemy dialogs against a local server, from the function jump to the requests
// they send. Battles are found through the current stage's parallel lists of plays and groups, so
// the tests steer the dialogs by editing those lists, the used attacks, the cooldown variable and
// the energy. Dialogs opened by name and message boxes are only recorded by a fake, so a test
// confirms an offer or opens the next dialog itself, using the recorded payload. Requests are
// counted and their bodies read on the server side, which also proves when nothing was sent.
constexpr const char* kEnter = "game.enterBattle";
constexpr const char* kBuy = "game.buyArenaTime";
constexpr int32_t kBossGroup = 16;
constexpr int32_t kEnemyGroup = 14;

/// The play functions: 53 the boss, 50 the enemies.
constexpr const char* kPlayFunctions = R"({"campaign_function": {
    "1": {"extraData": {"functype": "2", "funcID": "53", "name": "cf_53", "uiName": "UIAttackBoss"}},
    "2": {"extraData": {"functype": "2", "funcID": "50", "name": "cf_50", "uiName": "UIAttackEnemy"}}}})";
// The boss battle of group 16 (three attacks a day, 30 credits a cooldown) and the two enemy battles of group 14,
// the second of another mode; a battle of group 99 to make two boss rows.
constexpr const char* kBattles = R"({"campaign_battle": {
    "1": {"id": 1601, "group": 16, "mode": 53, "stage": [901], "cost_strength": 5, "attack_count": 3,
          "reward_id": 77, "cd_cost": [{"type": 1, "id": 0, "number": 30}], "extraData": {"uidesc": "boss_desc"}},
    "2": {"id": 1401, "group": 14, "mode": 50, "points": [40], "personal_points": [6], "cost_strength": 5,
          "rewards_win": [{"type": 61, "id": 0, "number": 7}, {"type": 61, "id": 0, "number": 8}],
          "extraData": {"name": "enemy_1", "icon": "bandit_1", "bcakground": "bg_1"}},
    "3": {"id": 1402, "group": 14, "mode": 52, "points": [90], "personal_points": [12], "cost_strength": 50,
          "rewards_win": [{"type": 61, "id": 0, "number": 9}],
          "extraData": {"name": "enemy_2", "icon": "bandit_2", "bcakground": "bg_2"}},
    "4": {"id": 9901, "group": 99, "mode": 53, "stage": [901], "attack_count": 1},
    "5": {"id": 9902, "group": 99, "mode": 53, "stage": [901], "attack_count": 1}}})";
// The icon, name and description lists are parallel and split at the commas: the second trait is
// sk_2 with n2 and d2. The boss id 3001 yields both the name text unit3001_name and the picture
// hero3001.
constexpr const char* kStageLevels = R"({"stage_level": {
    "901": {"id": 901, "extraData": {"bossid": "3001", "icon": "sk_1,sk_2,sk_3", "desc": "d1,d2,d3",
                                     "name": "n1,n2,n3"}}}})";
// Two tiers of group 77, the reward_id of boss battle 1601. The rank and the two args fill a row's
// three texts, and each reward becomes one cell, so the second tier has two.
constexpr const char* kRankRewards = R"({"rank_reward": {
    "77": [{"groupId": 77, "rank": [1], "args": [500, 60], "rewards": [{"type": 61, "id": 0, "number": 5}]},
           {"groupId": 77, "rank": [2], "args": [300, 40], "rewards": [{"type": 61, "id": 0, "number": 3},
                                                                        {"type": 61, "id": 0, "number": 2}]}]}})";

// Adds the play, battle, stage and reward tables to the campaign screen fixture, and helpers that
// put the boss play into a given state before its dialog opens.
class CampaignAttackPlaysTest : public CampaignUiTest {
protected:
    CampaignAttackPlaysTest() {
        AddTable<JCCampaignFunction>(kPlayFunctions);
        AddTable<JCCampaignBattle>(kBattles);
        AddTable<JCStageLevel>(kStageLevels);
        AddTable<JCRankReward>(kRankRewards);
        // These keys take one argument and show it in brackets, so "2/3" reads as
        // campaign_text_291(2/3). Keys without a text of their own appear as "T:" and the key.
        for (const char* key : {"campaign_text_291", "system_tips_37", "pk_t26"}) {
            texts.texts[key] = std::string(key) + "({0})";
        }
    }

    // Replaces the base set-up without calling it, since the login needs another server file. It
    // also waits for the current stage's data, which SetUsed dereferences without a check.
    void SetUp() override {
        ASSERT_TRUE(net.Start("campaign-attack.json"));
        net.Plug<CampaignMgr>();
        ASSERT_TRUE(net.LogIn());
        ASSERT_TRUE(net.Pump([] {
            const auto campaign = CampaignMgr::Instance()->GetCurCampaignData();
            return campaign && campaign->IsActive() && campaign->CurStageData();
        }));
        // An answer still under way could arrive in the middle of a test and replace the stage
        // data the test has just changed.
        ASSERT_TRUE(Idle("game.getCampaignStageData"));
        // Plays and groups pair up by position: play 50 takes group 14 and play 53 takes group 16.
        SetPlays({1, 50, 53}, {11, kEnemyGroup, kBossGroup});
        // Energy 10 covers the boss and the first enemy battle at 5 each, but not the second enemy
        // battle at 50.
        CampaignMgr::Instance()->SetEnergy(10, 0);
    }

    // Changes the loaded row of campaign 7 in place, at index 0 for the first stage. Both lists
    // must stay the same length and in the same order, because a play finds its group by its
    // position. An open dialog shows the change only after a refresh.
    static void SetPlays(std::vector<int32_t> plays, std::vector<int32_t> groups) {
        JCCampaignBaseData* base = JCManager::Instance()->GetConfig<JCCampaignBase>()->campaign_base.Find(kCampaign);
        ASSERT_NE(base, nullptr);
        base->games[0] = std::move(plays);
        base->games_group[0] = std::move(groups);
    }
    // Counts are kept per play, here 53, and the panel shows attack_count minus this number: 1
    // used of 3 leaves 2.
    static void SetUsed(int32_t used) { Campaign()->CurStageData()->dailyBattleLimit[53] = used; }
    // The cooldown is a player variable that holds the server time, in seconds, at which it ends;
    // a time already past means no cooldown. Setting it here does not redraw an open panel, so
    // call this before Boss() or follow it with UpdateCdInfo().
    static void SetCooldown(int64_t expire) {
        auto v = std::make_shared<CJsonVar>();
        v->expire_time = expire;
        SelfPlayerInfo::Instance()->GetPlayerInfo().SetVarValue("arena_cd_53", v);
    }

    // Opens the dialog the way the game does, through the function table, and waits a bounded
    // number of steps for it to show. The result of the wait is not checked: a dialog that exists
    // but is hidden is still returned, and null comes back only with a recorded failure.
    template <class T>
    T* Jump(int32_t funcID) {
        CampaignFuncMgr::Instance()->Jump(funcID, {});
        h.RunUntil([this] { return mgr->Get<T>() && mgr->Get<T>()->IsShow(); }, 10);
        T* dlg = mgr->Get<T>();
        EXPECT_NE(dlg, nullptr);
        return dlg;
    }
    // Null when the dialog did not open, so each caller asserts the result before using it.
    UIAttackBossInfo* Boss() {
        auto* dlg = Jump<UIAttackBoss>(53);
        return dlg ? dlg->_goBossInfo.get() : nullptr;
    }
    // Gives one member of every request body of `command`, in the order received, as JSON text. A
    // number therefore reads as 53 without quotes.
    [[nodiscard]] std::vector<std::string> Sent(const char* command, const char* member) const {
        std::vector<std::string> out;
        for (const auto& body : net.server->RequestBodies(command)) {
            out.push_back(eng::json::JsonTree::Write(body.Root()[member]));
        }
        return out;
    }
    // Joins each message's text and style, as in "T:campaign_text_235|1004", so one comparison
    // covers both.
    [[nodiscard]] std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        for (const FakeDialogs::Call& c : dialogs->Of("message")) {
            out.push_back((c.texts.empty() ? std::string() : c.texts.front()) + "|" + std::to_string(c.style));
        }
        return out;
    }
    /// Collects the error lines written while it lives.
    struct Errors {
        std::vector<std::string> lines;
        // The listener holds this object's address, so the object must stay where it was built.
        // Being declared after `lines`, the subscription is destroyed first, and no log line can
        // reach a vector that is already gone.
        eng::Subscription sub = eng::Logger::AddListener([this](eng::LogType type, std::string_view text) {
            if (type == eng::LogType::Error) {
                lines.emplace_back(text);
            }
        });
    };
};

TEST_F(CampaignAttackPlaysTest, TheBossPanelShowsTheBossItsTraitsAndTheAttacksLeft) {
    // Has to come before the dialog opens, since the panel computes the attacks left while it
    // fills.
    SetUsed(1);
    UIAttackBossInfo* boss = Boss();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(TextOf(boss->_txtBossName.get()), "T:unit3001_name");
    EXPECT_EQ(TextOf(boss->_txtBossDesc.get()), "T:boss_desc");
    EXPECT_EQ(Sprite(boss->_imgBossIcon.get()), "hero3001");
    EXPECT_FALSE(boss->_bossIconGray->IsGray());
    EXPECT_EQ(TextOf(boss->_txtAttackCnt.get()), "campaign_text_291(2/3)");
    EXPECT_TRUE(Shown(boss->_fightBtnItem.get()));
    EXPECT_FALSE(Shown(boss->_btnBuyCd.get()));
    EXPECT_EQ(boss->_fightBtnItem->NeedEnergy(), 5);
    // Not grey, because energy 10 covers the cost of 5 and two attacks remain.
    EXPECT_FALSE(boss->_fightBtnItem->_grayFight->IsGray());

    // Three traits in the order of the lists, each row's click showing the name, a line break and the description.
    const auto& rows = boss->_attributeList->UsingItems();
    ASSERT_EQ(rows.size(), 3u);
    for (size_t i = 0; i < rows.size(); ++i) {
        auto* item = rows[i]->GetComponent<UIAllianceBossAttributeItem>();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(Sprite(item->_attributeIcon.get()), "sk_" + std::to_string(i + 1));
        EXPECT_EQ(TextOf(item->_txtDesc.get()), "T:n" + std::to_string(i + 1));
    }
    ASSERT_TRUE(PressShown(ui, rows[1]->GetComponent<UIAllianceBossAttributeItem>()->_attributeIconBtn->GameObject()));
    EXPECT_EQ(TakePopItem(h).rows, (std::vector<std::string>{"T:n2\nT:d2"}));
}

TEST_F(CampaignAttackPlaysTest, NoAttackLeftGreysTheFightAndNeverGoesBelowZero) {
    // Five used of three would give -2; the panel must show 0.
    SetUsed(5);
    UIAttackBossInfo* boss = Boss();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(TextOf(boss->_txtAttackCnt.get()), "campaign_text_291(0/3)");
    EXPECT_FALSE(Shown(boss->_btnBuyCd.get()));
    EXPECT_TRUE(Shown(boss->_fightBtnItem.get()));
    EXPECT_TRUE(boss->_fightBtnItem->_grayFight->IsGray());
    // A cooldown does not bring the buy button back, and no countdown runs.
    SetCooldown(Utility::GetServerTime() + 10);
    // Having no attacks left outranks a cooldown: even with ten seconds to run, the panel keeps
    // the grey fight button and starts no timer.
    boss->UpdateCdInfo();
    EXPECT_FALSE(Shown(boss->_btnBuyCd.get()));
    EXPECT_FALSE(Scheduler::Instance()->HasTask(Action(boss, &UIAttackBossInfo::UpdateCdTimeText)));
    // A grey button still takes the press. It answers with a tip and sends no request.
    ASSERT_TRUE(Press(ui, boss->FightButton()->DispatchButton()));
    EXPECT_TRUE(TipShows("T:campaign_text_292"));
    EXPECT_EQ(net.Sent(kEnter), 0u);
}

TEST_F(CampaignAttackPlaysTest, ACooldownShowsThePriceCountsDownAndIsBoughtOffAfterTheConfirmation) {
    // Ten seconds leave room to see two ticks, 9 and then 8, before the purchase.
    SetCooldown(Utility::GetServerTime() + 10);
    UIAttackBossInfo* boss = Boss();
    ASSERT_NE(boss, nullptr);
    EXPECT_TRUE(Shown(boss->_btnBuyCd.get()));
    EXPECT_FALSE(Shown(boss->_fightBtnItem.get()));
    EXPECT_EQ(TextOf(boss->_txtCdMoney.get()), "30");
    // The countdown is a scheduled task, so it needs a frame before its first tick takes 10 down
    // to 9.
    h.Frame();
    EXPECT_EQ(boss->RemainTime(), 9) << "the first tick runs at once";
    EXPECT_EQ(TextOf(boss->_txtCdTime.get()), "system_tips_37(" + Utility::ToDHM(9) + ")");
    ASSERT_TRUE(h.RunUntil([&] { return boss->RemainTime() == 8; }, 200)) << "one a second";

    ASSERT_TRUE(ui.Click(boss->_btnBuyCd->GameObject().Path()));
    const auto offers = dialogs->Of("open");
    ASSERT_FALSE(offers.empty());
    ASSERT_EQ(offers.back().texts.at(0), "UIBuySomething");
    // The cast must name the exact stored type, a shared pointer to the data; any other type
    // throws.
    const auto offer = std::any_cast<std::shared_ptr<BuySomethingData>>(offers.back().context->customContex);
    EXPECT_EQ(offer->cost, 30);
    EXPECT_EQ(net.Sent(kBuy), 0u) << "nothing before the confirmation";
    // The fake only records the purchase dialog, so calling its callback takes the place of the
    // player's confirmation.
    offer->callback(std::any());
    ASSERT_TRUE(net.Pump([&] { return net.Sent(kBuy) == 1u; }));
    EXPECT_EQ(Sent(kBuy, "battleType"), (std::vector<std::string>{"53"}));
    ASSERT_TRUE(Idle(kBuy));
    ASSERT_TRUE(net.Pump([&] { return !Messages().empty(); }));
    EXPECT_EQ(Messages(), (std::vector<std::string>{"T:campaign_text_235|1004"}));
    // The pushed variable ends the cooldown: the fight button is back.
    ASSERT_TRUE(net.Pump([&] { return Shown(boss->_fightBtnItem.get()); }));
    EXPECT_FALSE(Shown(boss->_btnBuyCd.get()));
    // With the cooldown bought off, its task must be gone as well, or it would go on ticking
    // behind the fight button.
    EXPECT_FALSE(Scheduler::Instance()->HasTask(Action(boss, &UIAttackBossInfo::UpdateCdTimeText)));
}

TEST_F(CampaignAttackPlaysTest, APastCooldownShowsTheFightAndAMissingPriceIsZero) {
    // An end time five seconds ago counts as no cooldown, so neither the buy button nor the
    // countdown appears.
    SetCooldown(Utility::GetServerTime() - 5);
    UIAttackBossInfo* boss = Boss();
    ASSERT_NE(boss, nullptr);
    EXPECT_TRUE(Shown(boss->_fightBtnItem.get()));
    EXPECT_FALSE(Shown(boss->_btnBuyCd.get()));
    EXPECT_FALSE(Scheduler::Instance()->HasTask(Action(boss, &UIAttackBossInfo::UpdateCdTimeText)));
    // Find takes the table key 1, not the battle id 1601. Emptying the price list after the dialog
    // is open shows that the price is read from the row at the time of the call.
    JCManager::Instance()->GetConfig<JCCampaignBattle>()->campaign_battle.Find(1)->cd_cost.clear();
    EXPECT_EQ(boss->RemainTime2CostCnt(), 0);
}

TEST_F(CampaignAttackPlaysTest, TheFightEntersTheBossBattle) {
    UIAttackBossInfo* boss = Boss();
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(Press(ui, boss->FightButton()->DispatchButton()));
    ASSERT_TRUE(net.Pump([&] { return net.Sent(kEnter) == 1u; }));
    // The request's "group" carries the battle's mode, 53, and not its table group, 16; "arg"
    // carries the battle id.
    EXPECT_EQ(Sent(kEnter, "group"), (std::vector<std::string>{"53"}));
    EXPECT_EQ(Sent(kEnter, "arg"), (std::vector<std::string>{"1601"}));
    ASSERT_TRUE(Idle(kEnter));

    // Short of energy the fight button offers to buy some instead of asking for the battle.
    CampaignMgr::Instance()->SetEnergy(4, 0);
    ASSERT_TRUE(Press(ui, boss->FightButton()->DispatchButton()));
    EXPECT_EQ(Opened().back(), "UICampaignBuyEnergy");
    EXPECT_EQ(net.Sent(kEnter), 1u);
}

TEST_F(CampaignAttackPlaysTest, TheDataFaultsShowTheirMessagesAndTwoBossRowsKeepTheDialog) {
    // Group 99 holds two battles, 9901 and 9902, where the boss play expects exactly one.
    SetPlays({1, 50, 53}, {11, kEnemyGroup, 99});
    auto* dlg = Jump<UIAttackBoss>(53);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"数据异常，获取boss战的配置表失败[campaign_battle]|1003"}));
    h.Frame();
    EXPECT_TRUE(dlg->IsShow());
    EXPECT_TRUE(dlg->_goBossInfo->_attributeList->UsingItems().empty()) << "nothing filled";

    struct Case {
        std::vector<int32_t> plays, groups;
        std::string message;
    };
    // Here play 53 is missing from the stage altogether. Unlike the doubled boss row, this closes
    // the dialog.
    const std::vector<Case> cases = {
        {{1, 50}, {11, kEnemyGroup}, "数据异常，该阶段中不存在Boss战玩法|1003"},
    };
    for (const Case& c : cases) {
        SetPlays(c.plays, c.groups);
        dlg->RefreshUI();
        EXPECT_EQ(Messages().back(), c.message);
        // The dialog is checked a frame after the refresh, which gives the close time to take
        // effect.
        h.Frame();
        EXPECT_FALSE(dlg->IsShow());
    }
    // Now play 50 is the missing one, and the enemy dialog reports it with a message of its own.
    SetPlays({1, 53}, {11, kBossGroup});
    auto* enemy = Jump<UIAttackEnemy>(50);
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(Messages().back(), "数据异常，该阶段中不存在普通战役玩法|1003");
}

TEST_F(CampaignAttackPlaysTest, TheRewardTableListsTheGroupsTiersWithTheirCells) {
    UIAttackBossInfo* boss = Boss();
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(Press(ui, boss->_btnCheckAward));
    ASSERT_EQ(Opened().back(), "UIAttackBossReward");
    // The press only recorded the opening. The test passes the recorded payload to the real
    // dialog, so the value the boss panel sent, 77, is the one that selects the reward group.
    auto ctx = std::make_shared<UIContex>();
    ctx->customContex = dialogs->Of("open").back().context->customContex;
    EXPECT_EQ(std::any_cast<int32_t>(ctx->customContex), 77);
    CUIManager::Current()->OpenUI(DialogRegistry::Find("UIAttackBossReward"), ctx, false);
    h.RunUntil([this] { return mgr->Get<UIAttackBossReward>() && mgr->Get<UIAttackBossReward>()->IsShow(); }, 10);
    auto* dlg = mgr->Get<UIAttackBossReward>();
    ASSERT_NE(dlg, nullptr);
    const auto& rows = dlg->_goList->UsingItems();
    ASSERT_EQ(rows.size(), 2u);
    struct Row {
        std::string rank, a, b;
        size_t cells;
    };
    const std::vector<Row> expected = {{"1", "500", "60", 1}, {"2", "300", "40", 2}};
    for (size_t i = 0; i < rows.size(); ++i) {
        auto* row = rows[i]->GetComponent<UIAttackBossRewardListItem>();
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(Shown(rows[i]));
        EXPECT_EQ(TextOf(row->_txtTip1.get()), expected[i].rank);
        EXPECT_EQ(TextOf(row->_txtTip2.get()), expected[i].a);
        EXPECT_EQ(TextOf(row->_txtTip3.get()), expected[i].b);
        EXPECT_EQ(row->UsingItems().size(), expected[i].cells);
    }
    ASSERT_TRUE(ui.Click("btnClose"));
    // The closed dialog is looked up a frame later, when the manager no longer has it.
    h.Frame();
    EXPECT_EQ(mgr->Get<UIAttackBossReward>(), nullptr);
}

TEST_F(CampaignAttackPlaysTest, EnemyRowsShowTheirBattlesAndEachEntersItsOwnMode) {
    auto* dlg = Jump<UIAttackEnemy>(50);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(TextOf(dlg->_txtDesc.get()), "T:campaign_text_55");
    ASSERT_EQ(dlg->Rows().size(), 2u);
    struct Row {
        std::string name, kill, score, bg, icon;
        size_t cells;
    };
    // The kill text takes the battle's first `points` value and the score text its first
    // `personal_points` value: 40 and 6 for battle 1401. Each winning reward gives one cell, so
    // the rows have 2 and 1.
    const std::vector<Row> expected = {{"T:enemy_1", "T:campaign_text_238：<color=#ffffff>40</color>",
                                        "T:campaign_text_239：<color=#ffffff>6</color>", "bg_1", "bandit_1", 2},
                                       {"T:enemy_2", "T:campaign_text_238：<color=#ffffff>90</color>",
                                        "T:campaign_text_239：<color=#ffffff>12</color>", "bg_2", "bandit_2", 1}};
    for (size_t i = 0; i < expected.size(); ++i) {
        UIAttackEnemyItem* row = dlg->Rows()[i].get();
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(TextOf(row->_txtName.get()), expected[i].name);
        EXPECT_EQ(TextOf(row->_txtKillEnemy.get()), expected[i].kill);
        EXPECT_EQ(TextOf(row->_txtScore.get()), expected[i].score);
        EXPECT_EQ(Sprite(row->_imgBg.get()), expected[i].bg);
        EXPECT_EQ(Sprite(row->_imgIcon.get()), expected[i].icon);
        EXPECT_EQ(row->UsingItems().size(), expected[i].cells);
    }

    ASSERT_TRUE(Press(ui, dlg->Rows()[0]->_btnGoBattle));
    ASSERT_TRUE(net.Pump([&] { return net.Sent(kEnter) == 1u; }));
    ASSERT_TRUE(Idle(kEnter));
    // The second battle costs 50, so the energy has to rise above the 10 from the set-up before
    // its request can go out.
    CampaignMgr::Instance()->SetEnergy(60, 0);
    ASSERT_TRUE(Press(ui, dlg->Rows()[1]->_btnGoBattle));
    ASSERT_TRUE(net.Pump([&] { return net.Sent(kEnter) == 2u; }));
    // Both rows belong to group 14 but differ in mode, so the modes 50 and 52 show that each row
    // sends its own battle's mode and not the play's number.
    EXPECT_EQ(Sent(kEnter, "group"), (std::vector<std::string>{"50", "52"}));
    EXPECT_EQ(Sent(kEnter, "arg"), (std::vector<std::string>{"1401", "1402"}));
    ASSERT_TRUE(Idle(kEnter));

    // Back below the cost of 50: this dialog answers with a message where the boss button opens
    // the energy purchase, and the request count stays at 2.
    CampaignMgr::Instance()->SetEnergy(10, 0);
    ASSERT_TRUE(Press(ui, dlg->Rows()[1]->_btnGoBattle));
    EXPECT_EQ(Messages().back(), "T:campaign_text_183|1004");
    EXPECT_EQ(net.Sent(kEnter), 2u);
}

TEST_F(CampaignAttackPlaysTest, ARowWithoutACellTemplateLogsOncePerReward) {
    auto* dlg = Jump<UIAttackEnemy>(50);
    ASSERT_NE(dlg, nullptr);
    UIAttackEnemyItem* row = dlg->Rows()[0].get();
    ASSERT_NE(row, nullptr);
    // The row already built its two cells when the dialog opened; only the next list update meets
    // the missing template.
    row->_awardItem = nullptr;
    ASSERT_TRUE(SetDebugSwitch(true));  // the design's log line is written in debug mode
    // Created after the dialog is open, so errors logged while opening are not collected.
    Errors errors;
    row->UpdateList(row->BattleData()->rewards_win);
    // Battle 1401 has two winning rewards. One line for each shows that the loop goes on after the
    // first failure.
    EXPECT_EQ(errors.lines, (std::vector<std::string>{"Get rank item error.", "Get rank item error."}));
    // The cells from the opening must be gone too: the update releases the old ones even though it
    // can make no new ones.
    EXPECT_TRUE(row->UsingItems().empty());
}

}  // namespace
}  // namespace wendle::test
