// The defence-layout editor state on the online sub-machine: the entry behind the clouds in its order, the wait for
// the deploy dialog, the way home and the leave.
#include <algorithm>
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/BattleEditorState.h"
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

// Drives the battle editor state through its entry and leave on the online state machine, with
// fakes installed behind the ports. The fake map and the fake scene append to one shared log, so
// their calls can be compared in order, while dialog calls are recorded apart in FakeDialogs. A
// test enters from the hall by event, then calls the clouds' done callback by hand, and stepped
// frames carry the entry on. The clouds open again once the deploy dialog is reported open or the
// wait for it has run out.
struct Log {
    std::vector<std::string> lines;
};

struct FakeMap final : MapDefinePort {
    explicit FakeMap(std::shared_ptr<Log> l) : log(std::move(l)) {}
    void Dispose() override { log->lines.push_back("dispose map"); }
    void SetNavGrid() override { log->lines.push_back("grid"); }
    // Keeps the pointer it was given, so a test can check that the editor passes on the very
    // record of the player model and not a copy.
    void InitBattleEditorMap(const std::shared_ptr<CJsonPlayer>& player) override {
        players.push_back(player);
        log->lines.push_back("editor map");
    }
    std::shared_ptr<Log> log;
    std::vector<std::shared_ptr<CJsonPlayer>> players;
};

struct FakeScene final : SceneMgrPort {
    explicit FakeScene(std::shared_ptr<Log> l) : log(std::move(l)) {}
    // Both numbers go into the line: scene 0 with map 9 is logged as "switch 0 9".
    void SwitchBackground(int32_t scene, int32_t mapId) override {
        log->lines.push_back("switch " + std::to_string(scene) + " " + std::to_string(mapId));
    }
    std::shared_ptr<Log> log;
};

struct FakePlayer final : PlayerModelPort {
    std::shared_ptr<CJsonPlayer> cached;
    std::shared_ptr<CJsonPlayer> CachedPlayerData() override { return cached; }
};

class BattleEditorStateTest : public ::testing::Test {
protected:
    // The ports, the host's answer and the player record are in place before any state is entered,
    // because entering a state already calls them. The machine is created after the fakes for the
    // same reason.
    void SetUp() override {
        DialogsPort::Install(dialogs_);
        MapDefinePort::Install(map_);
        SceneMgrPort::Install(std::make_shared<FakeScene>(log_));
        PlayerModelPort::Install(player_);
        eng::Host::Install(h_.GetEngine(), host_);
        host_->Respond("addCustomEvent", eng::HostResult::Ok());
        CEventManager::RegEventHandler<CEvent::CloseMapSceneUI>(
            &owner_, [this](const EventSender&, const CEvent::CloseMapSceneUI&) { ++closeMapUI_; });
        online_ = CreateOnlineSubFsm();
        player_->cached = std::make_shared<CJsonPlayer>();
        player_->cached->player_id = 3;
        player_->cached->base2 = std::make_shared<CJsonBase>();
        // This value reappears as the second number of "switch 0 9" in the entry test, which shows
        // that the background comes from the player's own record.
        player_->cached->base2->bgPic = 9;
    }
    void TearDown() override {
        // The machine goes first, while the ports still hold the fakes, since a state being torn
        // down may call them. The ports are emptied afterwards because they are installed globally
        // and would otherwise carry over into the next test.
        online_.reset();
        CEventManager::UnregEventHandler(&owner_);
        DialogsPort::Install(nullptr);
        MapDefinePort::Install(nullptr);
        SceneMgrPort::Install(nullptr);
        PlayerModelPort::Install(nullptr);
    }
    // Joins the kind with the first text, as in "open MapSceneUI"; a call without texts gives the
    // bare kind, as in "clouds".
    std::vector<std::string> Kinds() const {
        std::vector<std::string> out;
        for (const auto& c : dialogs_->calls) {
            out.push_back(c.kind + (c.texts.empty() ? "" : " " + c.texts[0]));
        }
        return out;
    }
    /// The hall's editor event, from the hall; the calls of the hall's own leave are checked and forgotten.
    void EnterFromHall() {
        online_->EnterState(HallState::Name());
        log_->lines.clear();
        dialogs_->calls.clear();
        // The event is handled within this call: the editor is expected to be active on the next
        // line, with no frame in between.
        CEventManager::FireEvent(EventSender(this), CEvent::GoBattleEditorMap{});
        ASSERT_TRUE(BattleEditorState::IsInstanceActive());
        // The hall's leave disposes its own map and screen first; the editor's entry then closes the clouds.
        ASSERT_EQ(log_->lines, std::vector<std::string>{"dispose map"});
        ASSERT_EQ(Kinds(), (std::vector<std::string>{"dispose UIHallMain", "clouds"}));
        log_->lines.clear();
        // Drops the hall's "dispose UIHallMain" and leaves "clouds" as the first call. The tests
        // rely on this, because they go on to close exactly that request.
        dialogs_->calls.erase(dialogs_->calls.begin());
    }
    // Plays the part of the cloud animation's end. The entry stays held until this callback runs;
    // the size check guarantees that index 0 exists.
    void CloseClouds() {
        ASSERT_EQ(dialogs_->Of("clouds").size(), 1u);
        dialogs_->Of("clouds")[0].done();
    }

    eng::test::EngineHarness h_;
    // Declared before the map fake, whose initializer copies this pointer; the order of the two
    // must stay.
    std::shared_ptr<Log> log_ = std::make_shared<Log>();
    std::shared_ptr<FakeDialogs> dialogs_ = std::make_shared<FakeDialogs>();
    std::shared_ptr<FakeMap> map_ = std::make_shared<FakeMap>(log_);
    std::shared_ptr<FakePlayer> player_ = std::make_shared<FakePlayer>();
    std::shared_ptr<eng::FakeHost> host_ = std::make_shared<eng::FakeHost>();
    CEventOwner owner_;
    int closeMapUI_ = 0;
    std::unique_ptr<StackFsm> online_;
};

TEST_F(BattleEditorStateTest, EnteringDisposesTheMapBuildsTheEditorBaseAndOpensTheDeployDialogInThatOrder) {
    EnterFromHall();
    h_.RunFrames(3);
    ASSERT_EQ(Kinds(), std::vector<std::string>{"clouds"});
    EXPECT_TRUE(log_->lines.empty()) << "nothing before the clouds have closed";

    CloseClouds();
    // The dialog appears a few frames after it was asked for; the clouds wait for it.
    ASSERT_TRUE(h_.RunUntil([this] { return !dialogs_->Of("open").empty(); }, 10));
    h_.RunFrames(3);
    EXPECT_TRUE(dialogs_->Of("cloudsOpen").empty()) << "the deploy dialog does not exist yet";
    // From here on the fake reports the deploy dialog as open, which is the condition the clouds
    // have been waiting for.
    dialogs_->openUI.insert("UIBattleDeploy");
    ASSERT_TRUE(h_.RunUntil([this] { return !dialogs_->Of("cloudsOpen").empty(); }, 10));

    EXPECT_EQ(log_->lines, (std::vector<std::string>{"dispose map", "switch 0 9", "editor map", "grid"}));
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"clouds", "open MapSceneUI", "open UIBattleDeploy", "cloudsOpen"}));
    ASSERT_EQ(map_->players.size(), 1u);
    EXPECT_EQ(map_->players[0], player_->cached) << "the own cached record";
    EXPECT_EQ(BattleEditorState::Instance()->PlayerData(), player_->cached);
    const FakeDialogs::Call deploy = dialogs_->Of("open").at(1);
    ASSERT_TRUE(deploy.context.has_value());
    // The cast names the exact stored type, since any_cast throws for any other, even a related
    // pointer type.
    EXPECT_EQ(std::any_cast<std::shared_ptr<CJsonPlayer>>(deploy.context->customContex), player_->cached);
}

TEST_F(BattleEditorStateTest, ADeployDialogThatNeverOpensKeepsNobodyBehindTheClouds) {
    EnterFromHall();
    CloseClouds();
    // The deploy dialog is never put into openUI here, so only the state's own limit on waiting
    // can open the clouds; it must fall within 200 frames.
    ASSERT_TRUE(h_.RunUntil([this] { return !dialogs_->Of("cloudsOpen").empty(); }, 200));
    EXPECT_EQ(Kinds().back(), "cloudsOpen");
}

TEST_F(BattleEditorStateTest, GoHostMapEntersTheHallAndTheLeaveDisposesTheEditor) {
    EnterFromHall();
    CloseClouds();
    dialogs_->openUI.insert("UIBattleDeploy");
    ASSERT_TRUE(h_.RunUntil([this] { return !dialogs_->Of("cloudsOpen").empty(); }, 10));
    // What the entry recorded is cleared, so that index 0 below is the first thing the leave does.
    log_->lines.clear();
    dialogs_->calls.clear();
    closeMapUI_ = 0;

    CEventManager::FireEvent(EventSender(this), CEvent::GoHostMap{});
    EXPECT_TRUE(HallState::IsInstanceActive());
    EXPECT_FALSE(BattleEditorState::IsInstanceActive());
    ASSERT_FALSE(log_->lines.empty());
    EXPECT_EQ(log_->lines[0], "dispose map") << "the editor's map goes first";
    ASSERT_FALSE(dialogs_->calls.empty());
    // Only the first call is compared, because the hall is entered in the same step and may add
    // calls of its own after it.
    EXPECT_EQ(Kinds()[0], "dispose UIBattleDeploy");
    EXPECT_EQ(closeMapUI_, 1);

    // Away from the editor the event is not the editor's any more.
    online_->EnterState(HallState::Name());
    log_->lines.clear();
    CEventManager::FireEvent(EventSender(this), CEvent::GoHostMap{});
    EXPECT_TRUE(std::find(log_->lines.begin(), log_->lines.end(), "editor map") == log_->lines.end());
}

TEST_F(BattleEditorStateTest, LeavingBehindTheCloudsStopsTheEntryBeforeItBuildsTheEditor) {
    EnterFromHall();
    online_->EnterState(HallState::Name());
    ASSERT_FALSE(BattleEditorState::IsInstanceActive());
    // The callback of the abandoned entry is still run, as a late animation would do. It may
    // neither fail nor resume the stopped routine.
    dialogs_->Of("clouds")[0].done();
    h_.RunFrames(5);
    EXPECT_TRUE(map_->players.empty()) << "the stopped entry builds no editor map";
    // The hall may open dialogs of its own, so the deploy dialog is ruled out by name instead of
    // expecting an empty list.
    for (const auto& open : dialogs_->Of("open")) {
        EXPECT_NE(open.texts.at(0), "UIBattleDeploy");
    }
}

}  // namespace
}  // namespace wendle::test
