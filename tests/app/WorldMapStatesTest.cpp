// The world-map, alliance-city and visit states on the online sub-machine.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/AllianceCityState.h"
#include "app/BattleEditorState.h"
#include "app/GameStates.h"
#include "app/HallState.h"
#include "app/ports/AudioPort.h"
#include "app/ports/PlayerModelPort.h"
#include "app/ports/SessionMgrPorts.h"
#include "app/ports/SlgMapPort.h"
#include "app/SLGState.h"
#include "app/VisitPlayerState.h"
#include "engine/host/HostBridge.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "events/CEventOwner.h"
#include "net/records/AllianceRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/EngineHarness.h"
#include "support/ports/FakeDialogs.h"

namespace wendle::test {
namespace {

/// Every call of the maps, the scene and the music, in order.
struct Log {
    // One list shared by the map, map-definition and scene fakes, so a single comparison checks
    // the order of calls across all three. Music is recorded separately in FakeAudio.
    std::vector<std::string> lines;
};

struct FakeSlg final : SlgMapPort {
    explicit FakeSlg(std::shared_ptr<Log> l) : log(std::move(l)) {}
    void InitMap() override { log->lines.push_back("init map"); }
    // Remembers the flag for IsEnterMap(), so a state that asks later sees the result of its own
    // call.
    void EnterMap(bool enter) override {
        entered = enter;
        log->lines.push_back(enter ? "enter map" : "hide map");
    }
    bool IsLoadedMap() override { return loaded; }
    bool IsEnterMap() override { return entered; }
    // Writes the pool as its number, which lets a test check both which pools were cleared and
    // their order, as in "clear 0" to "clear 4".
    void ClearPool(Pool pool) override { log->lines.push_back("clear " + std::to_string(static_cast<int>(pool))); }
    void SetPanning(bool panning) override { log->lines.push_back(panning ? "panning" : "not panning"); }
    void GetEarlyWarningPaths() override { log->lines.push_back("warnings"); }
    void MsgReqSlgState() override { log->lines.push_back("slg state"); }
    std::shared_ptr<Log> log;
    // Changed by the tests alone. While it is false, the entry of the world-map state keeps
    // waiting for its scene.
    bool loaded = false;
    bool entered = false;
};

struct FakeMap final : MapDefinePort {
    explicit FakeMap(std::shared_ptr<Log> l) : log(std::move(l)) {}
    void Dispose() override { log->lines.push_back("dispose map"); }
    void SetNavGrid() override { log->lines.push_back("grid"); }
    void InitAllianceMap(const std::shared_ptr<CJsonAllianceInfo>& cityInfo) override {
        // A missing city gets a line of its own, so a state that lost its argument fails the
        // comparison and does not crash the fake.
        log->lines.push_back(cityInfo ? "alliance map" : "alliance map none");
    }
    void InitObserverMap(const std::shared_ptr<CJsonPlayer>& player) override {
        // Writes 0 for a null player, so an id used in a test should not be 0.
        log->lines.push_back("observer map " + std::to_string(player ? player->player_id : 0));
    }
    std::shared_ptr<Log> log;
};

struct FakeScene final : SceneMgrPort {
    explicit FakeScene(std::shared_ptr<Log> l) : log(std::move(l)) {}
    void SwitchBackground(int32_t scene, int32_t mapId) override {
        // Scene first, then map: "switch 1 -1" is the alliance city, "switch 0 42" the return to
        // the own base, and "switch 0 5" a visited base whose bgPic is 5.
        log->lines.push_back("switch " + std::to_string(scene) + " " + std::to_string(mapId));
    }
    std::shared_ptr<Log> log;
};

struct FakePlayer final : PlayerModelPort {
    // A value used nowhere else in these tests, so "switch 0 42" shows that the map id was taken
    // from the player model.
    int32_t BaseMapId() override { return 42; }
};

struct FakeAudio final : AudioPort {
    std::vector<std::string> bgms;
    void SetBgm(const std::string& key) override { bgms.push_back(key); }
};

class WorldMapStatesTest : public ::testing::Test {
protected:
    // Installs every fake before the state machine is created at the end, so states find their
    // ports from the start. The handlers are registered before it too, and no event of a test is
    // missed.
    void SetUp() override {
        DialogsPort::Install(dialogs_);
        SlgMapPort::Install(slg_);
        MapDefinePort::Install(std::make_shared<FakeMap>(log_));
        SceneMgrPort::Install(std::make_shared<FakeScene>(log_));
        PlayerModelPort::Install(std::make_shared<FakePlayer>());
        AudioPort::Install(audio_);
        eng::Host::Install(h_.GetEngine(), host_);
        host_->Respond("addCustomEvent", eng::HostResult::Ok());
        CEventManager::RegEventHandler<CEvent::ChangeHallState>(
            &owner_, [this](const EventSender&, const CEvent::ChangeHallState&) {
                // Stores how many calls the log held when the event came. This ties the separate
                // event list to the call order: "after 2 calls" puts the event between the second
                // and third log lines.
                events_.push_back("hall view " + std::to_string(static_cast<int>(HallState::Instance()->CurState)) +
                                  " after " + std::to_string(log_->lines.size()) + " calls");
            });
        CEventManager::RegEventHandler<CEvent::CloseMapSceneUI>(
            &owner_, [this](const EventSender&, const CEvent::CloseMapSceneUI&) { events_.push_back("close map ui"); });
        online_ = CreateOnlineSubFsm();
    }
    void TearDown() override {
        // The machine goes first, while the ports are still installed, so anything its states call
        // on the way out still finds them. The handlers capture this fixture and are removed next.
        online_.reset();
        CEventManager::UnregEventHandler(&owner_);
        DialogsPort::Install(nullptr);
        SlgMapPort::Install(nullptr);
        MapDefinePort::Install(nullptr);
        SceneMgrPort::Install(nullptr);
        PlayerModelPort::Install(nullptr);
        AudioPort::Install(nullptr);
    }
    void Fire(const auto& e) { CEventManager::FireEvent(EventSender(this), e); }
    // Reduces each dialog call to its kind and first text, so an "open" call with the text
    // UISlgMain becomes "open UISlgMain", and a call without texts is the kind alone.
    std::vector<std::string> Kinds() const {
        std::vector<std::string> out;
        for (const auto& c : dialogs_->calls) {
            out.push_back(c.kind + (c.texts.empty() ? "" : " " + c.texts[0]));
        }
        return out;
    }

    // Declared first so that the engine outlives the other members. Order matters further down as
    // well: slg_ is built from log_, which must already exist.
    eng::test::EngineHarness h_;
    std::shared_ptr<Log> log_ = std::make_shared<Log>();
    std::shared_ptr<FakeDialogs> dialogs_ = std::make_shared<FakeDialogs>();
    std::shared_ptr<FakeSlg> slg_ = std::make_shared<FakeSlg>(log_);
    std::shared_ptr<FakeAudio> audio_ = std::make_shared<FakeAudio>();
    std::shared_ptr<eng::FakeHost> host_ = std::make_shared<eng::FakeHost>();
    // The key for both handlers, so one call in TearDown() removes them together.
    CEventOwner owner_;
    std::vector<std::string> events_;
    std::unique_ptr<StackFsm> online_;
};

TEST_F(WorldMapStatesTest, TheWorldMapOpensTheCloudsOnlyOnceItsSceneHasLoaded) {
    online_->EnterState(SLGState::Name());
    h_.Frame();
    EXPECT_EQ(HallState::Instance()->CurState, EMainState::SlgMap) << "set before the scene has loaded";
    EXPECT_EQ(log_->lines, (std::vector<std::string>{"init map", "enter map"}));
    EXPECT_EQ(Kinds(), std::vector<std::string>{"open UISlgMain"});
    ASSERT_TRUE(dialogs_->calls[0].context.has_value()) << "an empty context";
    EXPECT_EQ(audio_->bgms, std::vector<std::string>{"background_music_1"});
    // A whole second with the scene not loaded shows that the entry waits for the flag and not for
    // a fixed time.
    h_.RunFor(1.0);
    EXPECT_TRUE(dialogs_->Of("cloudsOpen").empty()) << "still loading";

    slg_->loaded = true;
    ASSERT_TRUE(h_.RunUntil([this] { return !events_.empty(); }, 10));
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"open UISlgMain", "cloudsOpen"}));
    // The hall view changes after the map was entered but before the warnings and the map state
    // are requested. The 3 is the number of EMainState::SlgMap.
    EXPECT_EQ(events_, std::vector<std::string>{"hall view 3 after 2 calls"});
    EXPECT_EQ(log_->lines, (std::vector<std::string>{"init map", "enter map", "warnings", "slg state"}));
}

TEST_F(WorldMapStatesTest, LeavingTheWorldMapReturnsItsVisualsBeforeTheCloudsOpen) {
    slg_->loaded = true;
    online_->EnterState(SLGState::Name());
    ASSERT_TRUE(h_.RunUntil([this] { return !events_.empty(); }, 10));
    // Marks the window as open in the fake, so that the leave finds one to dispose of. The lists
    // are then emptied, and what follows holds the leave and the editor's entry alone.
    dialogs_->openUI.insert("UISlgMain");
    dialogs_->calls.clear();
    log_->lines.clear();
    events_.clear();
    audio_->bgms.clear();

    online_->EnterState(BattleEditorState::Name());
    EXPECT_EQ(log_->lines, (std::vector<std::string>{"hide map", "clear 0", "clear 1", "clear 2", "clear 3", "clear 4",
                                                     "not panning"}));
    // The leave's own calls come before the editor's entry closes the clouds.
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"dispose UISlgMain", "cloudsOpen", "clouds"}));
    // Seven calls are the hidden map, five cleared pools and the end of panning, so the view
    // changes when all visuals have been returned.
    EXPECT_EQ(events_, std::vector<std::string>{"hall view 0 after 7 calls"});
    EXPECT_EQ(HallState::Instance()->CurState, EMainState::Home);
    EXPECT_EQ(audio_->bgms, std::vector<std::string>{""});

    // Left before it was shown: nothing to hide, and the waiting entry stops.
    slg_->loaded = false;
    slg_->entered = false;
    online_->EnterState(SLGState::Name());
    h_.Frame();
    online_->EnterState(BattleEditorState::Name());
    // Cleared after the leave, so its own calls and the editor's clouds do not count below.
    dialogs_->calls.clear();
    // Meets the condition the abandoned entry was waiting for. If it were still running, it would
    // open the clouds within the next half second.
    slg_->loaded = true;
    h_.RunFor(0.5);
    EXPECT_TRUE(dialogs_->calls.empty()) << "the stopped entry opens no clouds";
}

TEST_F(WorldMapStatesTest, OutEventsTakeThePlayerToTheHallWhateverStateIsCurrent) {
    online_->EnterState(BattleEditorState::Name());
    CEvent::GoSLGMapEvent slg;
    slg.type = CEvent::GoSLGMapEvent::eType::Out;
    Fire(slg);
    // The event has asked for the hall, but the change is tied to the clouds' callback, which the
    // fake holds back until the test runs it.
    EXPECT_TRUE(BattleEditorState::IsInstanceActive()) << "behind the clouds";
    // The first clouds are the editor's own entry; the second the way out.
    ASSERT_EQ(dialogs_->Of("clouds").size(), 2u);
    // Runs the second callback by hand, as if those clouds had closed. Index 0 belongs to the
    // editor's entry and would not lead to the hall.
    dialogs_->Of("clouds")[1].done();
    EXPECT_TRUE(HallState::IsInstanceActive());

    online_->EnterState(BattleEditorState::Name());
    // Drops the clouds of the editor's entry, so that any found afterwards would come from leaving
    // the city.
    dialogs_->calls.clear();
    CEvent::GoAllianceCityEvent city;
    city.type = CEvent::GoAllianceCityEvent::eType::Out;
    Fire(city);
    // Checked right after the event with no frame in between, so the change takes place inside the
    // event call.
    EXPECT_TRUE(HallState::IsInstanceActive()) << "the city is left without clouds";
    EXPECT_TRUE(dialogs_->Of("clouds").empty());
}

TEST_F(WorldMapStatesTest, TheAllianceCityShowsItsMapAndGoesBackToTheOwnBase) {
    auto info = std::make_shared<CJsonAllianceInfo>();
    online_->EnterState(AllianceCityState::Name(), AnyRef(info));
    EXPECT_EQ(AllianceCityState::Instance()->cityInfo, info);
    EXPECT_EQ(log_->lines, (std::vector<std::string>{"alliance map", "grid", "switch 1 -1"}));
    ASSERT_EQ(Kinds(), std::vector<std::string>{"open UIAllianceCityMain"});
    // The cast throws unless the context holds exactly this shared pointer type, so the check
    // covers the stored type as well as the identity of the object.
    EXPECT_EQ(std::any_cast<std::shared_ptr<CJsonAllianceInfo>>(dialogs_->calls[0].context->customContex), info);
    EXPECT_EQ(audio_->bgms, std::vector<std::string>{"background_music_1"});
    // Stops a tenth of a second before the overlay is due; the single dialog call is still the
    // city's main window.
    h_.RunFor(AllianceCityState::kMapSceneUIDelay - 0.1);
    EXPECT_EQ(Kinds().size(), 1u);
    ASSERT_TRUE(h_.RunUntil([this] { return Kinds().size() == 2; }, 30));
    EXPECT_EQ(Kinds().back(), "open MapSceneUI");

    dialogs_->openUI.insert("UIAllianceCityMain");
    log_->lines.clear();
    dialogs_->calls.clear();
    online_->EnterState(BattleEditorState::Name());
    // The city's map is disposed of before the background goes back, and 42 is the base map id
    // from FakePlayer.
    EXPECT_EQ(log_->lines, (std::vector<std::string>{"dispose map", "switch 0 42"}));
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"dispose UIAllianceCityMain", "clouds"})) << "then the editor's entry";
    EXPECT_EQ(events_, std::vector<std::string>{"close map ui"});

    // Left before the overlay's time: it never opens.
    online_->EnterState(AllianceCityState::Name(), AnyRef(info));
    online_->EnterState(BattleEditorState::Name());
    dialogs_->calls.clear();
    // Runs past the full delay, so an overlay timer that survived the leave would have fired by
    // now.
    h_.RunFor(AllianceCityState::kMapSceneUIDelay + 0.5);
    EXPECT_TRUE(dialogs_->Of("open").empty());
}

TEST_F(WorldMapStatesTest, AVisitSwitchesToTheVisitedBaseBehindTheCloudsAndARepeatChangesNothing) {
    auto player = std::make_shared<CJsonPlayer>();
    player->player_id = 7;
    player->base2 = std::make_shared<CJsonBase>();
    // Becomes the map id of the background switch, expected below as "switch 0 5".
    player->base2->bgPic = 5;
    online_->EnterState(VisitPlayerState::Name(), AnyRef(player));
    h_.Frame();
    EXPECT_EQ(Kinds(), std::vector<std::string>{"clouds"});
    EXPECT_TRUE(log_->lines.empty()) << "nothing before the clouds have closed";
    // Runs the callback that the clouds would call once closed. The map work and the header window
    // follow from it.
    dialogs_->Of("clouds")[0].done();
    ASSERT_TRUE(h_.RunUntil([this] { return !dialogs_->Of("open").empty(); }, 10));
    EXPECT_TRUE(dialogs_->Of("open")[0].needwait) << "the header opens behind the waiting screen";
    h_.RunFrames(2);
    EXPECT_TRUE(dialogs_->Of("cloudsOpen").empty()) << "the clouds wait for the header";
    // Plays the end of loading by hand: the header is now open and no longer loading, and with
    // that the entry goes on to open the clouds.
    dialogs_->openUI.insert("UIVisitPlayer");
    dialogs_->loadingUI.erase("UIVisitPlayer");
    ASSERT_TRUE(h_.RunUntil([this] { return !dialogs_->Of("cloudsOpen").empty(); }, 10));
    // The old map is disposed of and the background switched before the visited player's map is
    // built, and the grid is set last, on the new map.
    EXPECT_EQ(log_->lines, (std::vector<std::string>{"dispose map", "switch 0 5", "observer map 7", "grid"}));
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"clouds", "open UIVisitPlayer", "cloudsOpen"}));
    EXPECT_EQ(std::any_cast<std::shared_ptr<CJsonPlayer>>(dialogs_->Of("open")[0].context->customContex), player);

    auto other = std::make_shared<CJsonPlayer>();
    other->player_id = 8;
    // Taken before the repeat, so that any further dialog call would show as a larger count.
    const size_t calls = dialogs_->calls.size();
    online_->EnterState(VisitPlayerState::Name(), AnyRef(other));
    h_.RunFrames(5);
    EXPECT_EQ(dialogs_->calls.size(), calls);
    EXPECT_EQ(log_->lines.size(), 4u);
    // The first player stays the visited one: entering the state again while it is current does
    // not take over the new argument.
    EXPECT_EQ(VisitPlayerState::Instance()->VisitPlayer(), player);
}

}  // namespace
}  // namespace wendle::test
