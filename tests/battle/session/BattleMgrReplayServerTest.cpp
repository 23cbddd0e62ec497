// The input log and the replay entry against the local server's replay store: the leave of a
// battle fought in the battle world carries its log, the server lists the replay it stored, and
// the replay downloaded from that list enters the battle again; the failures of a download.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/session/BattleMgr.h"
#include "battle/systems/BattleFrameSystems.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/LogRecording.h"
#include "battle/world/PlaybackCodec.h"
#include "BattleSessionBench.h"
#include "devserver/server/FileServer.h"
#include "engine/codec/Base64.h"
#include "engine/json/RecordMapper.h"
#include "events/catalog/BattleEvents.gen.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "net/messages/BattleMessages.gen.h"
#include "net/messages/PushMessages.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/BattleLogRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/EventTap.h"
#include "support/NetPump.h"
#include "support/PopupMessages.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle {
namespace {

namespace fs = std::filesystem;
using namespace test::battle_session;
using Mode = EBattleGroupType;
using test::EventTap;
using Fight = CEvent::BattleEvt::GoFightEvent;

// The defender's buildings carry hit points, so a replay shows that it starts them from 0.
constexpr const char* kStore = R"({"replayStore": true, "commands": {
  "game.enterBattle": {"data": {"attacker": {"player_id": 1},
    "defender": {"player_id": 2, "building": {"5": {"id": 5, "type": 1, "level": 1, "hit_point": 700},
                                              "6": {"id": 6, "type": 2, "level": 1, "hit_point": 300}}}}},
  "game.leaveBattle": [{"code": 0}, {"action": "push", "command": "ntf.battleState",
    "data": {"state": 3, "result": {"id": "b1", "winner": 1, "star": 1}}}]
}})";

void StateNotice(int32_t state) {
    auto rsp = std::make_shared<MsgNtfRspBattleState>();
    rsp->data = std::make_shared<MsgNtfRspBattleState_Data>();
    rsp->data->state = state;
    rsp->data->result = std::make_shared<CJsonBattleResult>();
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Rsp = rsp;
    CEventManager::FireEvent(EventSender(), CMessageEvent::MsgNtfEventBattleState(msg));
}

PlaybackInput Decoded(const std::string& wire) {
    PlaybackInput record;
    auto bytes = eng::codec::Base64Decode(wire);
    EXPECT_TRUE(bytes) << wire;
    if (bytes) {
        EXPECT_TRUE(eng::json::FromJson(eng::codec::AsText(*bytes), record));
    }
    return record;
}

PlaceUnitInput_Data Drop(int32_t type, int16_t x) {
    PlaceUnitInput_Data d;
    d.unitType = type;
    d.unitLv = 1;
    d.x = x;
    d.y = -200;
    return d;
}

// A client logged in to a local server whose replays go to a folder of the test's own, served
// by the file endpoint beside it.
struct StoreBench {
    Online o;
    std::string root = (fs::temp_directory_path() / ("wendle-replay-store-" + std::to_string(::getpid()))).string();
    std::unique_ptr<devserver::FileServer> files;
    BattleMgr::Settings saved = BattleMgr::Settings::Current();

    bool Start(const char* scenario) {
        fs::create_directories(root);
        files = std::make_unique<devserver::FileServer>(root);
        if (!files->Start() || !o.Start(scenario)) {
            return false;
        }
        o.server->SetReplayFiles(root, files->Url(""));
        BattleMgr::InstallPorts();
        BattleMgr::Settings::Current().replayAllowHttp = true;
        return true;
    }
    ~StoreBench() {
        BattleMgr::Settings::Current() = saved;
        BattleWorld::Destroy();
        o.server.reset();
        files.reset();
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    // Enters a battle of `mode` through the server and builds its world; its creation record.
    std::shared_ptr<BattleCreateInfo> Enter(Mode mode, EventTap<Fight>& tap) {
        const size_t before = tap.Count<Fight>();
        BattleMgr::Instance()->ReqEnterBattle(1001, mode, true, "", 0, 0);
        if (!eng::test::PumpUntil(
                o.h, [&] { return tap.Count<Fight>() > before; }, 400)) {
            ADD_FAILURE() << "no battle of mode " << static_cast<int>(mode);
            return nullptr;
        }
        auto info = tap.Of<Fight>().back().createInfo;
        BattleWorld::Create(info);
        BattleWorld::Launch();
        o.battle.KeepBothSidesStanding();
        return info;
    }
};

TEST(BattleMgrReplayServerTest, AFoughtArenaBattlesLogIsStoredAndItsReplayEntersWithTheLogsSeedAndEmptiedBuildings) {
    StoreBench b;
    ASSERT_TRUE(b.Start(kStore));
    EventTap<Fight> tap;
    BattleMgr& mgr = *BattleMgr::Instance();
    const auto info = b.Enter(Mode::BattleGroupArena, tap);
    ASSERT_TRUE(info);

    // A drop while observing is applied and not recorded.
    StateNotice(1);
    BattleCommandSystem::Instance()->PushInputData(Drop(302, 50));
    b.o.battle.Step(2);
    StateNotice(2);
    ASSERT_EQ(mgr.CurrentPhase(), BattlePhase::Fighting);
    b.o.battle.Step(5);
    // Two drops of one type in one step, and one later: every fighting one is recorded at its frame.
    BattleCommandSystem::Instance()->PushInputData(Drop(302, 100));
    BattleCommandSystem::Instance()->PushInputData(Drop(302, 110));
    b.o.battle.Step(10);
    BattleCommandSystem::Instance()->PushInputData(Drop(302, 120));
    b.o.battle.Step(20);
    const int frames = BattleWorld::Instance()->FrameCount();
    ASSERT_GT(frames, 30);
    mgr.ReqBeFinish(false);
    ASSERT_TRUE(eng::test::PumpUntil(
        b.o.h, [&] { return b.o.server->StoredReplays().size() == 1; }, 400));

    const auto leaves = b.o.server->RequestBodies("game.leaveBattle");
    ASSERT_EQ(leaves.size(), 1u);
    const PlaybackInput log = Decoded(leaves[0].Root()["data"].GetString());
    EXPECT_EQ(log.version, "1.1");
    EXPECT_EQ(log.seed, info->randomSeed);
    EXPECT_EQ(log.mode, 20002);
    EXPECT_EQ(log.frameTotal, frames);
    EXPECT_EQ(log.md5, LogRecording::Md5());
    EXPECT_EQ(log.md5.size(), 32u);
    ASSERT_EQ(log.placeUnitInputs.size(), 3u);
    EXPECT_EQ(log.placeUnitInputs[0].frameCount, log.placeUnitInputs[1].frameCount);
    EXPECT_LT(log.placeUnitInputs[1].frameCount, log.placeUnitInputs[2].frameCount);
    EXPECT_EQ(log.placeUnitInputs[0].data.x, 100);
    ASSERT_TRUE(log.placeUnitCounts.Find(302));
    EXPECT_EQ(*log.placeUnitCounts.Find(302), 3);
    EXPECT_EQ(log.placeUnitCounts.size(), 1u);
    BattleWorld::Destroy();

    // The list points at the stored replay; the replay enters the battle again within the download's time.
    std::shared_ptr<MsgRspGetBattleLogHandler> list;
    mgr.RequseGetBattleLogHandler(
        20002, 1, [&](const std::shared_ptr<CSTcpMsg>& msg) { list = msg->RspAs<MsgRspGetBattleLogHandler>(); });
    ASSERT_TRUE(eng::test::PumpUntil(
        b.o.h, [&] { return list != nullptr; }, 400));
    ASSERT_TRUE(list->data);
    ASSERT_EQ(list->data->battle_logs.size(), 1u);
    const std::string url = list->data->battle_logs[0]->replayUrl;
    EXPECT_EQ(url, b.files->Url(b.o.server->StoredReplays()[0].path));
    mgr.ReqEnterPlayback(url);
    ASSERT_TRUE(eng::test::PumpUntil(
        b.o.h, [&] { return !mgr.LoadingPlaybackData(); }, 30 * 20));
    ASSERT_EQ(tap.Count<Fight>(), 2u);
    const auto replay = tap.Of<Fight>().back().createInfo;
    EXPECT_EQ(replay->mode, Mode::Playback);
    EXPECT_EQ(replay->subMode, Mode::BattleGroupArena);
    EXPECT_EQ(replay->randomSeed, log.seed);
    ASSERT_TRUE(replay->playbackInput);
    EXPECT_EQ(replay->playbackInput->frameTotal, frames);
    EXPECT_EQ(replay->playbackInput->placeUnitInputs.size(), 3u);
    ASSERT_TRUE(replay->playbackData && replay->playbackData->result);
    EXPECT_EQ(replay->playbackData->result->winner, 1);
    const auto& defender = replay->playerDefense.PlayerData;
    ASSERT_TRUE(defender);
    EXPECT_EQ(defender->player_id, 2);
    ASSERT_EQ(defender->building.size(), 2u);
    for (const auto& [id, building] : defender->building) {
        EXPECT_EQ(building->hit_point, 0) << id;
    }
}

TEST(BattleMgrReplayServerTest, TheModesThatKeepNoLogLeaveWithoutOneAndTheServerStoresNothing) {
    StoreBench b;
    ASSERT_TRUE(b.Start(kStore));
    EventTap<Fight> tap;
    BattleMgr& mgr = *BattleMgr::Instance();
    for (Mode mode : {Mode::BattleGroupHeroArena, Mode::CampaignBoss, Mode::BattleGroupPolishDefense}) {
        SCOPED_TRACE(static_cast<int>(mode));
        // Counted before the battle steps: a battle whose drop is refused may end, and send its
        // leave, within those steps, and the leave of `ReqBeFinish` is then that one.
        const size_t before = b.o.server->RequestBodies("game.leaveBattle").size();
        ASSERT_TRUE(b.Enter(mode, tap));
        StateNotice(2);
        BattleCommandSystem::Instance()->PushInputData(Drop(302, 100));
        b.o.battle.Step(5);
        mgr.ReqBeFinish(false);
        // The leave has reached the server and been answered, and the server's end notice has come.
        // A slow reply lets the session send the leave again, so the server may hold more than one
        // leave of this battle: each of them counts, none carries a log. The next battle waits for
        // the end notice, which would otherwise end that battle if it came after its enter request.
        ASSERT_TRUE(eng::test::PumpUntil(
            b.o.h,
            [&] {
                return b.o.server->RequestBodies("game.leaveBattle").size() > before && !mgr.WaitFinishRsp() &&
                       mgr.CurrentPhase() == BattlePhase::Over;
            },
            400));
        const auto bodies = b.o.server->RequestBodies("game.leaveBattle");
        for (size_t i = before; i < bodies.size(); ++i) {
            ASSERT_TRUE(bodies[i].Root().HasMember("data")) << i;
            EXPECT_TRUE(bodies[i].Root()["data"].IsNull()) << i;
        }
        BattleWorld::Destroy();
    }
    EXPECT_TRUE(b.o.server->StoredReplays().empty());
}

// The replay records the file endpoint serves by path, beside what the store writes.
std::string ReplayFile(bool objects, const std::string& version) {
    auto log = NewPlaybackInput(20002, 4321);
    log->version = version;
    log->frameTotal = 60;
    const std::string data = EncodePlaybackInput(*log);
    std::string out = R"({"battleGroup":20002,"result":{"id":"r","star":1},"data":")" + data + "\"";
    const std::string attacker = R"({"player_id":31,"building":{"1":{"id":1,"type":1,"hit_point":90}}})";
    const std::string defender = R"({"player_id":32,"building":{"1":{"id":1,"type":1,"hit_point":90}}})";
    if (objects) {
        return out + ",\"attacker\":" + attacker + ",\"defenser\":" + defender + "}";
    }
    const auto quoted = [](const std::string& text) {
        std::string q = "\"";
        for (char c : text) {
            q += c == '"' ? std::string("\\\"") : std::string(1, c);
        }
        return q + "\"";
    };
    return out + ",\"attackerStr\":" + quoted(attacker) + ",\"defenserStr\":" + quoted(defender) + "}";
}

TEST(BattleMgrReplayServerTest, DownloadedReplaysOfAnotherVersionOrWithPlayerTextsAndAddressesWithoutAScheme) {
    Online o;
    devserver::FileServer files("");
    for (const auto& [path, body] :
         {std::pair<std::string, std::string>{"/replay/old.json", ReplayFile(true, "1.0")},
          std::pair<std::string, std::string>{"/replay/texts.json", ReplayFile(false, "1.1")}}) {
        files.SetRoute(path, [body = body](const devserver::FileRequestRecord&) {
            devserver::RouteAnswer a;
            a.body = body;
            return a;
        });
    }
    ASSERT_TRUE(files.Start());
    const BattleMgr::Settings saved = BattleMgr::Settings::Current();
    BattleMgr::Settings::Current().replayAllowHttp = true;
    BattleMgr::Settings::Current().replayTimeoutSeconds = 2;
    EventTap<Fight> tap;
    BattleMgr& mgr = *BattleMgr::Instance();
    const auto finished = [&] {
        return eng::test::PumpUntil(
            o.h, [&] { return !mgr.LoadingPlaybackData(); }, 2000);
    };

    // Another version: the error message, and no battle.
    UIPopupMessage::Clear(true);
    mgr.ReqEnterPlayback(files.Url("/replay/old.json"));
    ASSERT_TRUE(finished());
    EXPECT_EQ(tap.Count<Fight>(), 0u);
    ASSERT_FALSE(test::PopupMessages().empty());
    EXPECT_EQ(test::PopupMessages().back().first, "数据格式不兼容！不能回放");
    EXPECT_EQ(test::PopupMessages().back().second, EMessageTipsStyle::ERROR);

    // Only the players' texts: they are the battle's players.
    mgr.ReqEnterPlayback(files.Url("/replay/texts.json"));
    ASSERT_TRUE(finished());
    ASSERT_EQ(tap.Count<Fight>(), 1u);
    const auto info = tap.Of<Fight>()[0].createInfo;
    EXPECT_EQ(info->playerAttack.PlayerData->player_id, 31);
    EXPECT_EQ(info->playerDefense.PlayerData->player_id, 32);
    EXPECT_EQ(info->playerDefense.PlayerData->building.begin()->second->hit_point, 0);
    EXPECT_EQ(info->playerAttack.PlayerData->building.begin()->second->hit_point, 90);
    EXPECT_EQ(info->randomSeed, 4321u);

    // Without a scheme the address is fetched over https: the plain endpoint reads no request of it, and the
    // download fails with the red tip.
    UIPopupTips::Show("", 0);
    const std::string schemeless = files.Url("/replay/texts.json").substr(std::string("http://").size());
    mgr.ReqEnterPlayback(schemeless);
    ASSERT_TRUE(finished());
    EXPECT_EQ(UIPopupTips::tips(), "[load_detail_error]");
    const eng::Color red{1, 0, 0, 1};
    EXPECT_EQ(UIPopupTips::color().r, red.r);
    EXPECT_EQ(UIPopupTips::color().g, red.g);
    EXPECT_EQ(UIPopupTips::color().b, red.b);
    EXPECT_EQ(files.RequestsOf("/replay/texts.json").size(), 1u);
    EXPECT_EQ(tap.Count<Fight>(), 1u);
    BattleMgr::Settings::Current() = saved;
}

}  // namespace
}  // namespace wendle
