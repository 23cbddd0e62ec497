// The input log of a recorded battle, reading and entering a downloaded replay, the replay
// address rule and the replay download against the local file endpoint.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/BattleMgrPort.h"
#include "battle/session/BattleMgr.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/LogRecording.h"
#include "battle/world/PlaybackCodec.h"
#include "battle/world/ports/BattleSessionPort.h"
#include "BattleSessionBench.h"
#include "devserver/server/FileServer.h"
#include "engine/codec/Base64.h"
#include "engine/json/RecordMapper.h"
#include "events/catalog/BattleEvents.gen.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "net/messages/PushMessages.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/BattleLogRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/EchoTexts.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/NetPump.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle {
namespace {

using namespace test::battle_session;
using Mode = EBattleGroupType;
using test::EventTap;

// Building ids are `id * 100 + 11` and `+ 12`, so player 1 owns 111 and 112 and player 2 owns 211
// and 212. The two sides of a battle therefore share no building id. One hit point value goes to
// both buildings, which lets a test tell the sides apart by that number.
std::shared_ptr<CJsonPlayer> Player(int64_t id, int buildingHp) {
    auto p = std::make_shared<CJsonPlayer>();
    p->player_id = id;
    for (int64_t b : {11, 12}) {
        auto building = std::make_shared<CJsonBuilding>();
        building->id = id * 100 + b;
        building->type = 1;
        building->hit_point = buildingHp;
        p->building[building->id] = building;
    }
    return p;
}

// The wire text of an input log of `version` for a battle of mode 20002.
std::string LogText(const std::string& version, uint32_t seed = 777) {
    // The record goes through the game's own encoder, so a text with another `version` is still
    // well formed and differs from the accepted one in that field alone. Tests rely on the fixed
    // contents: mode 20002, seed 777, 90 frames.
    auto record = NewPlaybackInput(20002, seed);
    record->version = version;
    record->frameTotal = 90;
    PlaceUnitInput input;
    input.frameCount = 5;
    input.data.unitType = 302;
    record->placeUnitInputs.push_back(input);
    // The count has to agree with the list above: one input of type 302, so 302 maps to 1.
    record->placeUnitCounts[302] = 1;
    return EncodePlaybackInput(*record);
}

// Turns a text into a JSON string literal, so that JSON can be nested inside JSON: `{"a":1}`
// becomes `"{\"a\":1}"`. Quotes and backslashes are escaped, but control characters pass through
// as they are, so the text must not contain line breaks or tabs.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return out + "\"";
}

// Builds the text of a replay record with chosen parts present, absent or spoiled. Tests fill it
// by position, as in `{true, false, "1.0"}`, so the order of the fields is part of its use: a
// field inserted in the middle would shift the later values.
struct ReplayText {
    bool players = true;       // attacker and defenser as objects
    bool playerTexts = false;  // attackerStr and defenserStr
    std::string version = "1.1";
    std::string data = {};  // empty: the log of `version`

    [[nodiscard]] std::string Build() const {
        std::string out = "{\"battleGroup\":20002,\"result\":{\"id\":\"b1\",\"star\":2}";
        // The log is a string inside the record, not a nested object. A non-empty `data` replaces
        // it whole, and `version` then has no effect on the result.
        out += ",\"data\":" + Quoted(data.empty() ? LogText(version) : data);
        if (players) {
            // The objects carry the ids 1 and 2 and the texts below 3 and 4, so the attacker's id
            // shows which of the two forms a reader took. The two blocks are independent, and a
            // record may hold both forms.
            out += ",\"attacker\":" + eng::json::ToJson(*Player(1, 500));
            out += ",\"defenser\":" + eng::json::ToJson(*Player(2, 900));
        }
        if (playerTexts) {
            out += ",\"attackerStr\":" + Quoted(eng::json::ToJson(*Player(3, 500)));
            out += ",\"defenserStr\":" + Quoted(eng::json::ToJson(*Player(4, 900)));
        }
        return out + "}";
    }
};

// The JSON of a wire text, read back without the decoder's checks.
PlaybackInput Decoded(const std::string& wire) {
    PlaybackInput record;
    auto bytes = eng::codec::Base64Decode(wire);
    EXPECT_TRUE(bytes) << wire;
    // A failed decode is already reported by the check above. The guard keeps the empty result
    // from being read, and the caller then gets a default record, whose fields fail its own
    // checks.
    if (bytes) {
        EXPECT_TRUE(eng::json::FromJson(eng::codec::AsText(*bytes), record));
    }
    return record;
}

TEST(BattleMgrPlaybackTest, ARecordedBattleLogsItsInputsAndCountsReinforcementsByType) {
    eng::test::EngineHarness h;
    auto attacker = Player(1, 500);
    // Two units with different ids but one type. They make the test able to tell a count by type,
    // 305 twice, from a count by unit or by input.
    for (int64_t id : {71, 72}) {
        auto unit = std::make_shared<CJsonUnit>();
        unit->id = id;
        unit->type = 305;
        attacker->reinforcements[id] = unit;
    }
    BattleMgr& mgr = *BattleMgr::Instance();
    mgr.ReqEnterBattle(1, Mode::BattleGroupArena, true, "", 0, 0);
    BattleCreateInfo info;
    info.mode = Mode::BattleGroupArena;
    info.randomSeed = 4242;
    info.playerAttack.PlayerData = attacker;
    info.playerDefense.PlayerData = Player(2, 900);
    mgr.InitializeBattleInfo(info);
    // The log must exist before inputs are pushed. Stopping here points at the set-up instead of
    // at the missing inputs further down.
    ASSERT_TRUE(mgr.PlayInput());

    mgr.PushInput(InputKind::PlaceUnit, R"({"instanceId":0,"unitType":302,"unitLv":1,"x":100,"y":-200})", 3);
    mgr.PushInput(InputKind::PlaceUnit, R"({"instanceId":0,"unitType":302,"unitLv":1,"x":110,"y":-200})", 4);
    // A reinforcement input names a place but no unit type. The 2 expected for type 305 matches
    // the attacker's two units of that type, although this input is pushed once.
    mgr.PushInput(InputKind::PlaceReinforce, R"({"x":5,"y":6})", 7);
    mgr.PushInput(InputKind::SwitchAuto, R"({"isAuto":true})", 8);
    mgr.PushInput(InputKind::MoveTo, R"({"isAttacker":true,"x":1,"y":2,"uniqueId":3})", 9);
    mgr.PushInput(InputKind::AttackTo, R"({"attackeId":3,"targetId":4})", 9);
    mgr.PushInput(InputKind::PlaceWeapon, R"({"weaponType":8,"x":1,"y":2})", 10);
    // Neither a known kind nor the kind's record: dropped.
    mgr.PushInput("Teleport", "{}", 11);
    // Right kind, wrong field type: a text where a number is expected. If it were kept, the list
    // of placed units would hold 3 entries instead of 2.
    mgr.PushInput(InputKind::PlaceUnit, R"({"unitType":"many"})", 11);
    mgr.PushInput(InputKind::MoveTo, "not json", 11);

    const PlaybackInput r = Decoded(mgr.TrySavePlaybackToBytes());
    EXPECT_EQ(r.version, "1.1");
    EXPECT_EQ(r.seed, 4242u);
    EXPECT_EQ(r.mode, 20002);
    EXPECT_EQ(r.md5, LogRecording::Md5());
    // Two of the three `PlaceUnit` pushes remain. The size is asserted, not just expected, because
    // the next lines index into the list.
    ASSERT_EQ(r.placeUnitInputs.size(), 2u);
    EXPECT_EQ(r.placeUnitInputs[1].frameCount, 4);
    EXPECT_EQ(r.placeUnitInputs[1].data.x, 110);
    EXPECT_EQ(r.placeUnitInputs[0].data.y, -200);
    EXPECT_EQ(r.placeReinforceInputs.size(), 1u);
    EXPECT_EQ(r.switchAutoInputs.size(), 1u);
    EXPECT_EQ(r.moveToInputs.size(), 1u);
    EXPECT_EQ(r.attackToInputs.size(), 1u);
    EXPECT_EQ(r.placeWeaponInputs.size(), 1u);
    using Counts = std::map<int32_t, int32_t>;
    // Type 302 was dropped at frames 3 and 4, which gives 2, and 305 gets 2 from the
    // reinforcements. Copying the logged counts into a `std::map` makes the comparison independent
    // of the order the log's container keeps.
    const Counts counts{{302, 2}, {305, 2}};
    EXPECT_EQ(Counts(r.placeUnitCounts.begin(), r.placeUnitCounts.end()), counts);
}

TEST(BattleMgrPlaybackTest, ModesThatRecordNoLogSaveNothing) {
    eng::test::EngineHarness h;
    for (Mode mode : {Mode::BattleGroupHeroArena, Mode::CampaignBoss, Mode::BattleGroupPolishDefense}) {
        SCOPED_TRACE(static_cast<int>(mode));
        BattleMgr& mgr = Prepared(mode, Player(1, 500), Player(2, 900));
        EXPECT_EQ(mgr.TrySavePlaybackToBytes(), "");
    }
}

TEST(BattleMgrPlaybackTest, ReadingAReplayTakesItsPlayersAndZeroesTheDefendersBuildings) {
    using Kind = PlaybackRefusal::Kind;
    // `kind` is compared for refused rows and `attackerId` for accepted ones, so the
    // `Kind::Record` in the accepted rows is just a filler.
    struct Row {
        const char* name;
        std::string text;
        bool ok;
        Kind kind;
        int64_t attackerId;
    };
    // A refused row spoils one stage of the reading, and its kind names that stage. The row with
    // `[1]` and `"x"` holds valid JSON and a valid log, so what refuses it is that neither player
    // text is an object.
    const std::vector<Row> rows{
        {"objects", ReplayText{}.Build(), true, Kind::Record, 1},
        {"objects win over texts", ReplayText{true, true}.Build(), true, Kind::Record, 1},
        {"only texts", ReplayText{false, true}.Build(), true, Kind::Record, 3},
        {"no players", ReplayText{false, false}.Build(), false, Kind::Players, 0},
        {"texts that are no objects",
         R"({"data":)" + Quoted(LogText("1.1")) + R"(,"attackerStr":"[1]","defenserStr":"\"x\""})", false,
         Kind::Players, 0},
        {"version 1.0", ReplayText{true, false, "1.0"}.Build(), false, Kind::Version, 0},
        {"log not Base64", ReplayText{true, false, "1.1", "***"}.Build(), false, Kind::Log, 0},
        {"record not JSON", "{\"battleGroup\":", false, Kind::Record, 0},
        {"record a list", "[1,2]", false, Kind::Record, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto entry = ReadPlayback(row.text);
        // This has to stop the test on a mismatch: the lines below read either the error or the
        // value, and reading the one that is not there is not allowed. The reason is printed when
        // a row that should pass is refused.
        ASSERT_EQ(static_cast<bool>(entry), row.ok) << (entry ? "" : entry.error().reason);
        if (!row.ok) {
            EXPECT_EQ(entry.error().kind, row.kind);
            EXPECT_FALSE(entry.error().reason.empty());
            continue;
        }
        EXPECT_EQ(entry->attacker->player_id, row.attackerId);
        EXPECT_EQ(entry->input->seed, 777u);
        EXPECT_EQ(entry->data->battleGroup, 20002);
        ASSERT_TRUE(entry->data->result);
        EXPECT_EQ(entry->data->result->star, 2);
        // Without the size check, the loop below would pass on an empty table and prove nothing.
        ASSERT_EQ(entry->defender->building.size(), 2u);
        // The defender was written with 900 hit points per building and must read 0. The
        // attacker's 500 must survive, which shows that the zeroing touches one side.
        for (const auto& [id, b] : entry->defender->building) {
            EXPECT_EQ(b->hit_point, 0) << id;
        }
        for (const auto& [id, b] : entry->attacker->building) {
            EXPECT_EQ(b->hit_point, 500) << id;
        }
    }
}

TEST(BattleMgrPlaybackTest, TheReplayAddressIsHttpsUnlessCleartextIsAllowed) {
    struct Row {
        const char* url;
        bool allowHttp;
        const char* expected;  // null: refused
    };
    const std::vector<Row> rows{
        {"cdn.example/r/1.json", false, "https://cdn.example/r/1.json"},
        {"cdn.example/r?from=http://x", false, "https://cdn.example/r?from=http://x"},
        {"https://cdn.example/r/1.json", false, "https://cdn.example/r/1.json"},
        {"http://127.0.0.1:9/r.json", true, "http://127.0.0.1:9/r.json"},
        {"http://127.0.0.1:9/r.json", false, nullptr},
        {"httpx://h", false, nullptr},
        {"httpx://h", true, nullptr},
        {"ws://h/r", true, nullptr},
        {"https://user@h/r", false, nullptr},
        {"", false, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.url);
        auto url = ReplayUrl(row.url, row.allowHttp);
        if (!row.expected) {
            EXPECT_FALSE(url);
            continue;
        }
        ASSERT_TRUE(url) << url.error();
        EXPECT_EQ(*url, row.expected);
    }
}

TEST(BattleMgrPlaybackTest, EnteringAReplayFiresTheFightWithTheLogsModeAndSeed) {
    eng::test::EngineHarness h;
    // The tap lives through the whole test, so its count covers the accepted replay and the three
    // refused ones after it.
    EventTap<CEvent::BattleEvt::GoFightEvent> tap;
    BattleMgr& mgr = *BattleMgr::Instance();
    mgr.EnterPlayback(ReplayText{}.Build());
    ASSERT_EQ(tap.Count<CEvent::BattleEvt::GoFightEvent>(), 1u);
    const auto info = tap.Of<CEvent::BattleEvt::GoFightEvent>().front().createInfo;
    ASSERT_TRUE(info);
    // The two modes differ on purpose: `mode` says that a replay is running, while `subMode` keeps
    // the mode of the recorded battle, here 20002.
    EXPECT_EQ(info->mode, Mode::Playback);
    EXPECT_EQ(info->subMode, Mode::BattleGroupArena);
    EXPECT_EQ(info->randomSeed, 777u);
    ASSERT_TRUE(info->playbackInput && info->playbackData);
    EXPECT_EQ(info->playbackInput->frameTotal, 90);
    for (const auto& [id, b] : info->playerDefense.PlayerData->building) {
        EXPECT_EQ(b->hit_point, 0) << id;
    }
    EXPECT_EQ(mgr.BattleMode(), Mode::Playback);
    // Compares pointers: the manager and the fired event share one player record, so a change made
    // through one shows in the other.
    EXPECT_EQ(mgr.PlayerDefender().PlayerData, info->playerDefense.PlayerData);
    // The defender's buildings start at full hit points in the manager's table as well.
    EXPECT_EQ(mgr.DefenderBuildingHp().size(), 2u);

    // Refused replays start no battle; the manager is left cleared in the replay mode.
    for (const std::string& text :
         {ReplayText{true, false, "1.0"}.Build(), ReplayText{false}.Build(), std::string("garbage")}) {
        // The first refused text arrives while the manager still holds the players of the accepted
        // replay. The null defender afterwards shows that a refusal also drops what an earlier
        // replay left behind.
        mgr.EnterPlayback(text);
        EXPECT_EQ(mgr.BattleMode(), Mode::Playback);
        EXPECT_FALSE(mgr.PlayerDefender().PlayerData);
    }
    EXPECT_EQ(tap.Count<CEvent::BattleEvt::GoFightEvent>(), 1u);
}

// Serves replays over a local endpoint, one path per outcome: a prompt answer, an oversized one, a
// late one and none at all. It changes the manager's shared settings for its lifetime and puts
// them back at the end, so that later tests see the former values.
struct Downloads {
    eng::test::EngineHarness h;
    devserver::FileServer files{""};
    std::string body = ReplayText{}.Build();
    test::EchoTexts texts{"[", "]"};
    BattleMgr::Settings saved = BattleMgr::Settings::Current();

    Downloads() {
        // The handler holds `this` and reads `body` when a request comes in, so the object has to
        // stay where it was built.
        files.SetRoute("/replay/1.json", [this](const devserver::FileRequestRecord&) {
            devserver::RouteAnswer a;
            a.body = body;
            return a;
        });
        files.SetRoute("/replay/big.json", [](const devserver::FileRequestRecord&) {
            devserver::RouteAnswer a;
            // 9 << 20 is 9 * 1,048,576 = 9,437,184 bytes. The download test expects this body to
            // end like a missing file.
            a.body = std::string(size_t{9} << 20, ' ');
            return a;
        });
        files.SetRoute("/replay/slow.json", [this](const devserver::FileRequestRecord&) {
            devserver::RouteAnswer a;
            a.body = body;
            // Longer than a prompt answer but below the timeout of 1 second set below: the
            // download stays open long enough for a second request and still succeeds.
            a.delaySeconds = 0.3;
            return a;
        });
        devserver::FileFault silent;
        // With no answer coming, the timeout is what ends this download.
        silent.noAnswer = true;
        files.SetFault("/replay/silent.json", silent);
        // `ASSERT_TRUE` returns from the function it stands in and cannot be used in a
        // constructor, hence the non-stopping check.
        EXPECT_TRUE(files.Start());
        // The endpoint's addresses are plain http, which the address rule refuses without this
        // setting.
        BattleMgr::Settings::Current().replayAllowHttp = true;
        BattleMgr::Settings::Current().replayTimeoutSeconds = 1;
    }
    ~Downloads() { BattleMgr::Settings::Current() = saved; }

    // Runs the engine until the loading flag is down or the limit is reached. A true result says
    // that the download is over, not that it succeeded, and it comes at once if no download was
    // started.
    bool Finished() {
        return eng::test::PumpUntil(
            h, [] { return !BattleMgr::Instance()->LoadingPlaybackData(); }, 2000);
    }
};

TEST(BattleMgrPlaybackTest, ADownloadedReplayEntersTheBattleAndFailuresShowTheRedTip) {
    Downloads d;
    EventTap<CEvent::BattleEvt::GoFightEvent> tap;
    BattleMgr& mgr = *BattleMgr::Instance();

    mgr.ReqEnterPlayback(d.files.Url("/replay/1.json"));
    // The flag must be up right after the call. Otherwise `Finished` would return true without
    // waiting for anything.
    EXPECT_TRUE(mgr.LoadingPlaybackData());
    ASSERT_TRUE(d.Finished());
    ASSERT_EQ(tap.Count<CEvent::BattleEvt::GoFightEvent>(), 1u);
    EXPECT_EQ(tap.Of<CEvent::BattleEvt::GoFightEvent>().front().createInfo->subMode, Mode::BattleGroupArena);

    for (const char* path : {"/replay/missing.json", "/replay/big.json", "/replay/silent.json"}) {
        SCOPED_TRACE(path);
        // Replaces the tip of the previous round. All three paths expect the same text, so a
        // leftover tip would hide a failure that showed none.
        UIPopupTips::Show("", 0);
        mgr.ReqEnterPlayback(d.files.Url(path));
        ASSERT_TRUE(d.Finished());
        // The fixture's `EchoTexts` is built with `[` and `]`, and the expected tip is the text
        // key between them, so the check does not depend on a translation.
        EXPECT_EQ(UIPopupTips::tips(), "[load_detail_error]");
    }
    EXPECT_EQ(tap.Count<CEvent::BattleEvt::GoFightEvent>(), 1u);
}

TEST(BattleMgrPlaybackTest, ASecondRequestDuringADownloadAndRefusedAddressesSendNothing) {
    Downloads d;
    EventTap<CEvent::BattleEvt::GoFightEvent> tap;
    BattleMgr& mgr = *BattleMgr::Instance();

    mgr.ReqEnterPlayback(d.files.Url("/replay/slow.json"));
    // Issued before the engine runs again, while the slow download is still open. The request is
    // dropped, not queued: its path sees 0 requests even after the first download has finished.
    mgr.ReqEnterPlayback(d.files.Url("/replay/1.json"));
    ASSERT_TRUE(d.Finished());
    EXPECT_EQ(tap.Count<CEvent::BattleEvt::GoFightEvent>(), 1u);
    EXPECT_EQ(d.files.RequestsOf("/replay/1.json").size(), 0u);
    EXPECT_EQ(d.files.RequestsOf("/replay/slow.json").size(), 1u);

    const std::string httpx = "httpx" + d.files.Url("/replay/1.json").substr(4);
    // Set after the slow download, which needed cleartext. From here the plain http address is
    // refused as well, and the fixture's destructor restores the setting.
    BattleMgr::Settings::Current().replayAllowHttp = false;
    for (const std::string& url : {httpx, d.files.Url("/replay/1.json")}) {
        SCOPED_TRACE(url);
        UIPopupTips::Show("", 0);
        mgr.ReqEnterPlayback(url);
        // Checked without running the engine: the refusal happens inside the call and leaves no
        // download open.
        EXPECT_FALSE(mgr.LoadingPlaybackData());
        EXPECT_EQ(UIPopupTips::tips(), "[load_detail_error]");
    }
    // The one request is that of the slow replay, so neither refused address reached the endpoint.
    EXPECT_EQ(d.files.Requests().size(), 1u);
}

constexpr const char* kArena = R"({"commands": {
  "game.enterBattle": {"turns": [{"data": {"defender": {"player_id": 2}, "attacker": {"player_id": 1}}}]},
  "game.leaveBattle": {"turns": [{"code": 0}]},
  "game.getBattleLogHandler": {"turns": [{"data": {"battle_logs": []}}]}
}})";

// Fires the battle state message on the event manager directly, as if the server had pushed it.
// State 2 puts the battle into its fighting phase. The result is present but holds default values.
void FightingNotice() {
    auto rsp = std::make_shared<MsgNtfRspBattleState>();
    rsp->data = std::make_shared<MsgNtfRspBattleState_Data>();
    rsp->data->state = 2;
    rsp->data->result = std::make_shared<CJsonBattleResult>();
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Rsp = rsp;
    CEventManager::FireEvent(EventSender(), CMessageEvent::MsgNtfEventBattleState(msg));
}

TEST(BattleMgrPlaybackServerTest, TheLeaveCarriesTheLogOfTheInputsTheBattlePushedAndTheListGoesToTheHandler) {
    Online o;
    ASSERT_TRUE(o.Start(kArena));
    // Installs the ports that the test later reaches through `Current()`, so it has to come before
    // the first use of them.
    BattleMgr::InstallPorts();
    EventTap<CEvent::BattleEvt::GoFightEvent> tap;
    BattleMgr& mgr = *BattleMgr::Instance();
    mgr.ReqEnterBattle(1001, Mode::BattleGroupArena, true, "", 0, 0);
    ASSERT_TRUE(eng::test::PumpUntil(
        o.h, [&] { return tap.Count<CEvent::BattleEvt::GoFightEvent>() == 1; }, 400));
    // The test does not choose this seed. It is taken from the fired event and compared with the
    // one in the log, which ties the log to this very battle.
    const uint32_t seed = tap.Of<CEvent::BattleEvt::GoFightEvent>()[0].createInfo->randomSeed;
    FightingNotice();
    // The input goes in through the port, as the battle world's code would send it, and not
    // through the manager. It leaves out `unitLv` and is recorded all the same.
    BattleSessionPort::Current()->PushInput(InputKind::PlaceUnit, R"({"unitType":302,"x":1,"y":2})", 12);
    mgr.ReqBeFinish(false);
    // Waits for at least one leave, not exactly one, since a slow reply can make the session send
    // it again. The first one is then read.
    ASSERT_TRUE(eng::test::PumpUntil(
        o.h, [&] { return o.server->RequestBodies("game.leaveBattle").size() >= 1; }, 400));
    const auto leaves = o.server->RequestBodies("game.leaveBattle");
    const PlaybackInput log = Decoded(leaves[0].Root()["data"].GetString());
    EXPECT_EQ(log.version, "1.1");
    EXPECT_EQ(log.seed, seed);
    EXPECT_EQ(log.mode, 20002);
    ASSERT_EQ(log.placeUnitInputs.size(), 1u);
    EXPECT_EQ(log.placeUnitInputs[0].frameCount, 12);
    // `Find` yields a pointer, so a missing type has to stop the test before the next line reads
    // through it.
    ASSERT_TRUE(log.placeUnitCounts.Find(302));
    EXPECT_EQ(*log.placeUnitCounts.Find(302), 1);
    EXPECT_EQ(log.md5, LogRecording::Md5());

    bool answered = false;
    // The callback writes to a local variable by reference, so the test has to wait for the answer
    // before it returns. The arguments 1 and 3 must reach the server as `group` and `type`.
    BattleMgrPort::Current()->RequseGetBattleLogHandler(1, 3,
                                                        [&](const std::shared_ptr<CSTcpMsg>&) { answered = true; });
    ASSERT_TRUE(eng::test::PumpUntil(
        o.h, [&] { return answered; }, 400));
    const auto asks = o.server->RequestBodies("game.getBattleLogHandler");
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(asks[0].Root()["group"].GetInt(), 1);
    EXPECT_EQ(asks[0].Root()["type"].GetInt(), 3);
}

TEST(BattleMgrPlaybackServerTest, ALeaveOfAModeThatRecordsNothingCarriesNoLog) {
    Online o;
    ASSERT_TRUE(o.Start(kArena));
    BattleMgr::InstallPorts();
    EventTap<CEvent::BattleEvt::GoFightEvent> tap;
    BattleMgr& mgr = *BattleMgr::Instance();
    // The notice, the input and the finish are the same as in the arena test above, so the mode is
    // what makes the log disappear.
    mgr.ReqEnterBattle(1001, Mode::CampaignBoss, true, "", 0, 0);
    ASSERT_TRUE(eng::test::PumpUntil(
        o.h, [&] { return tap.Count<CEvent::BattleEvt::GoFightEvent>() == 1; }, 400));
    FightingNotice();
    BattleSessionPort::Current()->PushInput(InputKind::PlaceUnit, R"({"unitType":302,"x":1,"y":2})", 12);
    mgr.ReqBeFinish(false);
    ASSERT_TRUE(eng::test::PumpUntil(
        o.h, [&] { return o.server->RequestBodies("game.leaveBattle").size() >= 1; }, 400));
    const auto leaves = o.server->RequestBodies("game.leaveBattle");
    const auto& body = leaves[0].Root();
    // An empty log is written as null: the server reads no input log.
    ASSERT_TRUE(body.HasMember("data"));
    // The field is present and null, which is different from being left out, so both conditions
    // are checked.
    EXPECT_TRUE(body["data"].IsNull());
}

TEST(BattleMgrPlaybackTest, RestartingAReplayDestroysTheWorldAndTakesTheKeptRecordAfterTheWaits) {
    test::BattleHarness battle;
    BattleMgr& mgr = *BattleMgr::Instance();
    EventTap<CEvent::BattleEvt::GoFightEvent> tap;
    mgr.EnterPlayback(ReplayText{}.Build());
    ASSERT_EQ(tap.Count<CEvent::BattleEvt::GoFightEvent>(), 1u);
    const auto info = tap.Of<CEvent::BattleEvt::GoFightEvent>()[0].createInfo;
    battle.Create(info);
    ASSERT_TRUE(BattleWorld::Instance());

    // The world goes at once and the mode stays, but the players come back after a wait, so code
    // that runs straight after this call must not rely on them.
    mgr.Replayback();
    EXPECT_FALSE(BattleWorld::Instance());
    EXPECT_EQ(mgr.BattleMode(), Mode::Playback);
    EXPECT_FALSE(mgr.PlayerDefender().PlayerData) << "cleared until the first wait is over";
    ASSERT_TRUE(battle.Engine().RunUntil([&] { return mgr.PlayerDefender().PlayerData != nullptr; }, 100, 0.05));
    EXPECT_EQ(mgr.PlayerDefender().PlayerData->player_id, 2);
    // The same pointer as in the first entry: the restart takes the record already read and does
    // not build the players anew from the text.
    EXPECT_EQ(mgr.PlayerAttacker().PlayerData, info->playerAttack.PlayerData);
}

}  // namespace
}  // namespace wendle
