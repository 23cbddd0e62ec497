// The level-editing state on the online sub-machine: the blank level, a loaded level, the way home and the leave.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameStates.h"
#include "app/HallState.h"
#include "app/LevelEditingState.h"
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

struct Log {
    std::vector<std::string> lines;
};

struct FakeMap final : MapDefinePort {
    explicit FakeMap(std::shared_ptr<Log> l) : log(std::move(l)) {}
    void Dispose() override { log->lines.push_back("dispose map"); }
    void SetNavGrid() override { log->lines.push_back("grid"); }
    void InitLevelEditingMap(const std::shared_ptr<CJsonPlayer>& level) override {
        levels.push_back(level);
        log->lines.push_back("level map");
    }
    std::shared_ptr<CJsonPlayer> ResetLevelPlayerInfo(const CJsonPlayer& player) override {
        resetOf.push_back(player.player_id);
        return reset;
    }
    std::shared_ptr<Log> log;
    std::vector<std::shared_ptr<CJsonPlayer>> levels;
    std::shared_ptr<CJsonPlayer> reset;  ///< the map subsystem's blank level; none: no reset installed
    std::vector<int64_t> resetOf;        ///< the players whose records were reset
};

struct FakeScene final : SceneMgrPort {
    explicit FakeScene(std::shared_ptr<Log> l) : log(std::move(l)) {}
    void SwitchBackground(int32_t scene, int32_t mapId) override {
        log->lines.push_back("switch " + std::to_string(scene) + " " + std::to_string(mapId));
    }
    std::shared_ptr<Log> log;
};

struct FakePlayer final : PlayerModelPort {
    std::shared_ptr<CJsonPlayer> cached;
    std::shared_ptr<CJsonPlayer> CachedPlayerData() override { return cached; }
};

/// A player record with something in every list the blank level empties.
std::shared_ptr<CJsonPlayer> FullPlayer() {
    auto p = std::make_shared<CJsonPlayer>();
    p->player_id = 3;
    p->base2 = std::make_shared<CJsonBase>();
    p->base2->bgPic = 9;
    p->base2->level = 12;
    p->building[1] = std::make_shared<CJsonBuilding>();
    p->units[2] = std::make_shared<CJsonUnit>();
    p->hero[3] = std::make_shared<CJsonHero>();
    p->medals[4] = std::make_shared<CJsonMedal>();
    p->vars["a"] = 1;
    p->reinforcements[5] = std::make_shared<CJsonUnit>();
    return p;
}

class LevelEditingStateTest : public ::testing::Test {
protected:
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
    }
    void TearDown() override {
        online_.reset();
        CEventManager::UnregEventHandler(&owner_);
        DialogsPort::Install(nullptr);
        MapDefinePort::Install(nullptr);
        SceneMgrPort::Install(nullptr);
        PlayerModelPort::Install(nullptr);
    }
    std::vector<std::string> Kinds() const {
        std::vector<std::string> out;
        for (const auto& c : dialogs_->calls) {
            out.push_back(c.kind + (c.texts.empty() ? "" : " " + c.texts[0]));
        }
        return out;
    }
    /// Closes the clouds the last routine waits for, lets the editor open once it is asked for and runs until the
    /// clouds open again: not before the editor exists (an editor still open from before is there at once).
    void Finish() {
        ASSERT_FALSE(dialogs_->Of("clouds").empty());
        dialogs_->Of("clouds").back().done();
        const size_t opened = dialogs_->Of("cloudsOpen").size();
        const size_t asked = dialogs_->Of("open").size();
        ASSERT_TRUE(h_.RunUntil([&] { return dialogs_->Of("open").size() >= asked + 2; }, 10));
        EXPECT_TRUE(dialogs_->Of("open").back().needwait) << "the editor opens behind the waiting screen";
        if (!dialogs_->openUI.contains("UILevelEditing")) {
            h_.RunFrames(2);
            EXPECT_EQ(dialogs_->Of("cloudsOpen").size(), opened) << "the clouds wait for the editor";
        }
        dialogs_->openUI.insert("UILevelEditing");
        dialogs_->loadingUI.erase("UILevelEditing");
        ASSERT_TRUE(h_.RunUntil([&] { return dialogs_->Of("cloudsOpen").size() > opened; }, 10));
    }

    eng::test::EngineHarness h_;
    std::shared_ptr<Log> log_ = std::make_shared<Log>();
    std::shared_ptr<FakeDialogs> dialogs_ = std::make_shared<FakeDialogs>();
    std::shared_ptr<FakeMap> map_ = std::make_shared<FakeMap>(log_);
    std::shared_ptr<FakePlayer> player_ = std::make_shared<FakePlayer>();
    std::shared_ptr<eng::FakeHost> host_ = std::make_shared<eng::FakeHost>();
    CEventOwner owner_;
    int closeMapUI_ = 0;
    std::unique_ptr<StackFsm> online_;
};

TEST_F(LevelEditingStateTest, WithoutTheMapSubsystemsResetTheOwnRecordIsNeverEditedAsItIs) {
    player_->cached = FullPlayer();
    online_->EnterState(HallState::Name());
    HallState::Instance()->_OnGoLevelEditingMap();
    ASSERT_TRUE(LevelEditingState::IsInstanceActive());
    log_->lines.clear();
    h_.Frame();
    Finish();
    EXPECT_EQ(map_->resetOf, std::vector<int64_t>{3});
    ASSERT_EQ(map_->levels.size(), 1u);
    EXPECT_EQ(map_->levels[0], nullptr) << "no level rather than the own base with its content";
    EXPECT_EQ(log_->lines, (std::vector<std::string>{"dispose map", "switch 0 0", "level map", "grid"}));
    EXPECT_EQ(player_->cached->building.size(), 1u) << "the cached record is untouched";
}

TEST_F(LevelEditingStateTest, TheBlankLevelIsTheMapSubsystemsResetWhenOneIsInstalled) {
    player_->cached = FullPlayer();
    map_->reset = std::make_shared<CJsonPlayer>();
    map_->reset->base2 = std::make_shared<CJsonBase>();
    map_->reset->base2->bgPic = 1;
    online_->EnterState(HallState::Name());
    HallState::Instance()->_OnGoLevelEditingMap();
    ASSERT_TRUE(LevelEditingState::IsInstanceActive());
    log_->lines.clear();
    h_.Frame();
    Finish();
    EXPECT_EQ(map_->resetOf, std::vector<int64_t>{3}) << "the cached own record is the one reset";
    ASSERT_EQ(map_->levels.size(), 1u);
    EXPECT_EQ(map_->levels[0], map_->reset);
    EXPECT_EQ(log_->lines, (std::vector<std::string>{"dispose map", "switch 0 1", "level map", "grid"}));
}

TEST_F(LevelEditingStateTest, TheEditorOpensBehindTheCloudsAndGoesHomeOnRequest) {
    player_->cached = FullPlayer();
    map_->reset = std::make_shared<CJsonPlayer>();
    map_->reset->base2 = std::make_shared<CJsonBase>();
    map_->reset->base2->bgPic = 1;
    online_->EnterState(HallState::Name());
    log_->lines.clear();
    dialogs_->calls.clear();
    HallState::Instance()->_OnGoLevelEditingMap();
    ASSERT_TRUE(LevelEditingState::IsInstanceActive());
    // The hall's leave disposes its own map and screen first.
    ASSERT_EQ(log_->lines, std::vector<std::string>{"dispose map"});
    ASSERT_EQ(Kinds(), (std::vector<std::string>{"dispose UIHallMain", "clouds"}));
    log_->lines.clear();
    dialogs_->calls.erase(dialogs_->calls.begin());
    h_.Frame();
    EXPECT_EQ(Kinds(), std::vector<std::string>{"clouds"});
    Finish();
    EXPECT_EQ(log_->lines, (std::vector<std::string>{"dispose map", "switch 0 1", "level map", "grid"}));
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"clouds", "open MapSceneUI", "open UILevelEditing", "cloudsOpen"}));
    ASSERT_EQ(map_->levels.size(), 1u);
    EXPECT_EQ(map_->levels[0], map_->reset) << "the blank level of the map subsystem";
    EXPECT_EQ(std::any_cast<std::shared_ptr<CJsonPlayer>>(dialogs_->Of("open")[1].context->customContex),
              map_->levels[0]);

    // A level to load goes through the same steps with its own record.
    auto loaded = FullPlayer();
    loaded->base2->bgPic = 4;
    CEvent::LoadEditingLevel load;
    load.player = loaded;
    CEventManager::FireEvent(EventSender(this), load);
    h_.Frame();
    Finish();
    ASSERT_EQ(map_->levels.size(), 2u);
    EXPECT_EQ(map_->levels[1], loaded);
    EXPECT_EQ(log_->lines.at(5), "switch 0 4");

    dialogs_->openUI.insert("UILevelEditing");
    log_->lines.clear();
    dialogs_->calls.clear();
    closeMapUI_ = 0;
    CEventManager::FireEvent(EventSender(this), CEvent::GoHostMap{});
    EXPECT_TRUE(HallState::IsInstanceActive());
    ASSERT_FALSE(log_->lines.empty());
    EXPECT_EQ(log_->lines[0], "dispose map") << "the editor's map goes first";
    ASSERT_FALSE(dialogs_->calls.empty());
    EXPECT_EQ(Kinds()[0], "dispose UILevelEditing");
    EXPECT_GE(closeMapUI_, 1);

    // Once left, its handlers are gone.
    online_->EnterState(LevelEditingState::Name());
    online_->EnterState(HallState::Name());
    CEventManager::FireEvent(EventSender(this), load);
    h_.RunFrames(3);
    dialogs_->calls.clear();
    h_.RunFrames(3);
    EXPECT_TRUE(dialogs_->calls.empty());
}

}  // namespace
}  // namespace wendle::test
