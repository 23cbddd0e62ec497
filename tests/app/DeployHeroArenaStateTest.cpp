// The arena line-up state on the online sub-machine: its opening behind the clouds, the way home
// that reopens the hero battle ground, and the leave.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/BattleState.h"
#include "app/DeployHeroArenaState.h"
#include "app/GameStates.h"
#include "app/HallState.h"
#include "app/ports/PlayerModelPort.h"
#include "app/ports/SessionMgrPorts.h"
#include "engine/host/HostBridge.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "events/CEventOwner.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/EngineHarness.h"
#include "support/ports/FakeDialogs.h"

namespace wendle::test {
namespace {

// Drives the arena line-up state through the online sub-machine and checks what reaches the map,
// the dialogs and the event bus. The map fake and an overlay handler write into one shared log, so
// the order between them can be compared, while dialog calls are kept apart in their own fake.
// Opening runs in stages: an event enters the state, the clouds close and call back, the map is
// disposed and the arena built, and the clouds part once the deploy screen is open. The other
// tests leave the state, either for home or before the clouds have closed. The map fake needs its
// log pointer set before its first call.
struct FakeArenaRoot final : MapDefinePort {
    std::vector<std::string>* log = nullptr;
    std::vector<std::shared_ptr<CJsonPlayer>> arenas;
    std::vector<bool> inBattle;
    void Dispose() override { log->push_back("dispose map"); }
    void InitArenaMap(const std::shared_ptr<CJsonPlayer>& info, bool battle) override {
        arenas.push_back(info);
        inBattle.push_back(battle);
        log->push_back("arena map");
    }
};

// Hands out one fixed record, so a test can check by pointer that the arena was built from the
// cached player and not from a copy.
struct FakeCache final : PlayerModelPort {
    std::shared_ptr<CJsonPlayer> cached;
    std::shared_ptr<CJsonPlayer> CachedPlayerData() override { return cached; }
};

class DeployHeroArenaStateTest : public ::testing::Test {
protected:
    // The ports, the host and the overlay handler are in place before the sub-machine is made,
    // because entering the hall at the end already runs state code that may use them.
    void SetUp() override {
        map_->log = &log_;
        player_->cached = std::make_shared<CJsonPlayer>();
        player_->cached->player_id = 12;
        DialogsPort::Install(dialogs_);
        MapDefinePort::Install(map_);
        PlayerModelPort::Install(player_);
        eng::Host::Install(h_.GetEngine(), host_);
        host_->Respond("addCustomEvent", eng::HostResult::Ok());
        CEventManager::RegEventHandler<CEvent::CloseMapSceneUI>(
            &owner_, [this](const EventSender&, const CEvent::CloseMapSceneUI&) { log_.push_back("close overlay"); });
        online_ = CreateOnlineSubFsm();
        online_->EnterState(HallState::Name());
    }
    void TearDown() override {
        // The machine goes first, while the fakes its states may still call are installed. The
        // handler captures the fixture, so it is taken off the bus before the fixture ends.
        online_.reset();
        CEventManager::UnregEventHandler(&owner_);
        DialogsPort::Install(nullptr);
        MapDefinePort::Install(nullptr);
        PlayerModelPort::Install(nullptr);
    }
    /// The dialog calls by kind and name, in the order they came.
    std::vector<std::string> Steps() const {
        std::vector<std::string> out;
        for (const auto& c : dialogs_->calls) {
            out.push_back(c.kind + (c.texts.empty() ? "" : " " + c.texts[0]));
        }
        return out;
    }

    eng::test::EngineHarness h_;
    std::vector<std::string> log_;
    std::shared_ptr<FakeDialogs> dialogs_ = std::make_shared<FakeDialogs>();
    std::shared_ptr<FakeArenaRoot> map_ = std::make_shared<FakeArenaRoot>();
    std::shared_ptr<FakeCache> player_ = std::make_shared<FakeCache>();
    std::shared_ptr<eng::FakeHost> host_ = std::make_shared<eng::FakeHost>();
    CEventOwner owner_;
    std::unique_ptr<StackFsm> online_;
};

TEST_F(DeployHeroArenaStateTest, TheArenaOpensBehindTheCloudsAndWaitsForTheDeployScreen) {
    // Entering the hall in SetUp may have left entries behind, so both records are emptied before
    // the event under test.
    log_.clear();
    dialogs_->calls.clear();
    CEventManager::FireEvent(nullptr, CEvent::GoDeployHeroArenaMap{});
    ASSERT_TRUE(DeployHeroArenaState::IsInstanceActive());
    h_.RunFrames(3);
    EXPECT_TRUE(map_->arenas.empty()) << "nothing happens before the clouds have closed";
    ASSERT_EQ(dialogs_->Of("clouds").size(), 1u);
    // Copied out because the call list that holds it is cleared just below, before the callback is
    // run.
    const std::function<void()> closed = dialogs_->Of("clouds")[0].done;
    log_.clear();
    dialogs_->calls.clear();
    closed();
    h_.RunFrames(3);
    EXPECT_EQ(log_, (std::vector<std::string>{"dispose map", "arena map"})) << "the map first goes, then the arena";
    ASSERT_EQ(map_->arenas.size(), 1u);
    EXPECT_EQ(map_->arenas[0], player_->cached) << "the cached player record";
    EXPECT_FALSE(map_->inBattle[0]);
    const auto opened = dialogs_->Of("open");
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].texts[0], "MapSceneUI");
    EXPECT_EQ(opened[1].texts[0], "UIHeroBattleGround");
    ASSERT_TRUE(opened[1].context.has_value());
    // The cast throws when the context holds another type, so this checks the type of the stored
    // value as well as the value itself.
    EXPECT_EQ(std::any_cast<BattleLoadingState::EHeroBattleGroundType>(opened[1].context->customContex),
              BattleLoadingState::EHeroBattleGroundType::Deploy);
    EXPECT_TRUE(dialogs_->Of("cloudsOpen").empty()) << "the clouds wait for the deploy screen";

    // Marks the deploy screen as open in the fake. Until then the state keeps waiting, as the
    // empty list of cloud openings above shows.
    dialogs_->openUI.insert("UIHeroBattleGround");
    ASSERT_TRUE(h_.RunUntil([&] { return !dialogs_->Of("cloudsOpen").empty(); }, 10));
    EXPECT_EQ(Steps(), (std::vector<std::string>{"open MapSceneUI", "open UIHeroBattleGround", "cloudsOpen"}));
}

TEST_F(DeployHeroArenaStateTest, GoingHomeMarksTheHeroBattleGroundAndEntersTheHall) {
    online_->EnterState(DeployHeroArenaState::Name());
    // The mark starts at 0, so the value found after the way home must have been set by leaving
    // the arena.
    ASSERT_EQ(HallState::Instance()->CurOpenWindow(), 0);
    log_.clear();
    CEventManager::FireEvent(nullptr, CEvent::GoHostMap{});
    EXPECT_TRUE(HallState::IsInstanceActive());
    EXPECT_FALSE(DeployHeroArenaState::IsInstanceActive());
    EXPECT_EQ(HallState::Instance()->CurOpenWindow(), DeployHeroArenaState::kHeroBattleGroundWindow);
    // Further entries may follow from the hall's own entry, so the check asks for at least two and
    // then compares the first two by position.
    ASSERT_GE(log_.size(), 2u);
    EXPECT_EQ(log_[0], "dispose map") << "leaving disposes the arena";
    EXPECT_EQ(log_[1], "close overlay");

    // Once left, the way home is no longer the arena's.
    HallState::Instance()->SetOpenWindow(0);
    // Fired again with the hall as the active state. Had the arena's handler stayed registered, it
    // would have set the window mark again, so a mark that stays 0 proves it is gone.
    CEventManager::FireEvent(nullptr, CEvent::GoHostMap{});
    EXPECT_EQ(HallState::Instance()->CurOpenWindow(), 0);
}

TEST_F(DeployHeroArenaStateTest, LeavingWhileOpeningBuildsNoArenaLater) {
    online_->EnterState(DeployHeroArenaState::Name());
    online_->EnterState(HallState::Name());
    ASSERT_FALSE(dialogs_->Of("clouds").empty());
    // The clouds finish closing after the state has been left. The late callback must find the
    // opening abandoned, or an arena would be built over the hall.
    dialogs_->Of("clouds").back().done();
    h_.RunFrames(3);
    EXPECT_TRUE(map_->arenas.empty());
}

}  // namespace
}  // namespace wendle::test
