// The activity manager's battle bookkeeping: the mode and outcome of the battle just left, the
// defender's losses handed to the campaign, and the subscriptions dropped on uninitialising.
#include <cstdint>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "activities/ActivityMgr.h"
#include "app/ports/BattleMgrPort.h"
#include "battle/campaign/CampaignMgr.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/BattleLogRecords.gen.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

struct ModeBattles final : BattleMgrPort {
    std::optional<int32_t> mode;
    std::optional<int32_t> BattleMode() override { return mode; }
};

class ActivityBattleReturnTest : public ::testing::Test {
protected:
    void SetUp() override { BattleMgrPort::Install(battles); }
    void TearDown() override { BattleMgrPort::Install(nullptr); }

    static void Settle(std::shared_ptr<CJsonBattleResult> result) {
        CEvent::BattleEvt::OnSettlementEvent e;
        e.result = std::move(result);
        CEventManager::FireEvent(EventSender(nullptr), e);
    }

    eng::test::EngineHarness h;
    std::shared_ptr<ModeBattles> battles = std::make_shared<ModeBattles>();
    ActivityMgr* mgr = ActivityMgr::Instance();
};

TEST_F(ActivityBattleReturnTest, SettlementsAndExitsRecordTheModeTheOutcomeAndTheDefendersLosses) {
    auto won = std::make_shared<CJsonBattleResult>();
    won->winner = 0;  // the logged-out player's own id
    won->defenserDeadUnits = {1, 2, 3};
    won->defenserDeadHeroes = {9};
    battles->mode = 50;
    Settle(won);
    EXPECT_EQ(mgr->LastBattleMode(), 50);
    EXPECT_TRUE(mgr->LastBattleVictory());
    EXPECT_EQ(CampaignMgr::Instance()->LastDefenseCost, 4);

    // Lost, with no hero list: the units alone count.
    auto lost = std::make_shared<CJsonBattleResult>();
    lost->winner = 777;
    lost->defenserDeadUnits = {5};
    battles->mode = 20002;
    Settle(lost);
    EXPECT_EQ(mgr->LastBattleMode(), 20002);
    EXPECT_FALSE(mgr->LastBattleVictory());
    EXPECT_EQ(CampaignMgr::Instance()->LastDefenseCost, 1);

    // Without a result: not won, and the losses stay as they were.
    mgr->SetLastBattleVictory(true);
    battles->mode = 53;
    Settle(nullptr);
    EXPECT_EQ(mgr->LastBattleMode(), 53);
    EXPECT_FALSE(mgr->LastBattleVictory());
    EXPECT_EQ(CampaignMgr::Instance()->LastDefenseCost, 1);

    // Leaving from the battle screen.
    mgr->SetLastBattleVictory(true);
    battles->mode = 20004;
    CEventManager::FireEvent(EventSender(nullptr), CEvent::ExitBattleFromSelf());
    EXPECT_EQ(mgr->LastBattleMode(), 20004);
    EXPECT_FALSE(mgr->LastBattleVictory());
}

TEST_F(ActivityBattleReturnTest, UninitialisingDropsTheBattleSubscriptions) {
    mgr->Uninitialize();
    battles->mode = 50;
    Settle(std::make_shared<CJsonBattleResult>());
    CEventManager::FireEvent(EventSender(nullptr), CEvent::ExitBattleFromSelf());
    EXPECT_EQ(mgr->LastBattleMode(), 0);
    EXPECT_FALSE(mgr->LastBattleVictory());
}

}  // namespace
}  // namespace wendle::test
