// The local server's replay store: the leave's input log check, the replay files it writes and
// the battle-log list that points at them.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devserver/server/DevServer.h"
#include "devserver/server/ReplayStore.h"
#include "engine/codec/Base64.h"
#include "engine/json/JsonTree.h"
#include "ProtocolClient.h"
#include "support/EngineHarness.h"
#include "support/NetPump.h"

namespace {

namespace fs = std::filesystem;
using wendle::devserver::CheckBattleLog;
using wendle::devserver::DevServer;
using wendle::test::ProtocolClient;

// Brings a log into the form the leave request carries it in: the JSON text's bytes as Base64.
std::string Wire(const std::string& json) { return eng::codec::Base64Encode(eng::codec::AsBytes(json)); }

// The good log of these tests. Its frame counts run 2, 2, 5, so it also shows that equal
// neighbours are accepted and only a step down is refused.
const std::string kLog =
    R"({"version":"1.1","seed":7,"mode":20002,"frameTotal":90,"placeUnitInputs":[{"frameCount":2,"data":{}},)"
    R"({"frameCount":2,"data":{}},{"frameCount":5,"data":{}}],"moveToInputs":[],"placeUnitCounts":{"301":3},"md5":""})";

TEST(ReplayStoreTest, ALogIsBase64OfUtf8JsonOfVersion11WhoseFrameCountsNeverDecrease) {
    struct Row {
        const char* name;
        std::string data;
        bool taken;
    };
    // Each refused row breaks one rule. In the UTF-8 row, 0xc3 opens a two-byte sequence but 0x28
    // cannot continue it; the two version rows show that the value must be the string "1.1", not
    // another version and not the number 1.1. The bad inputs are spread over several list names,
    // so the check has to look at more than one list.
    const std::vector<Row> rows{
        {"a log", Wire(kLog), true},
        {"no input lists", Wire(R"({"version":"1.1"})"), true},
        {"not Base64", "***", false},
        {"not UTF-8", Wire("{\"version\":\"1.1\",\"md5\":\"\xc3\x28\"}"), false},
        {"not JSON", Wire("{\"version\":"), false},
        {"not an object", Wire("[1]"), false},
        {"version 1.0", Wire(R"({"version":"1.0"})"), false},
        {"version a number", Wire(R"({"version":1.1})"), false},
        {"frame counts decrease", Wire(R"({"version":"1.1","attackToInputs":[{"frameCount":9},{"frameCount":8}]})"),
         false},
        {"a negative frame count", Wire(R"({"version":"1.1","switchAutoInputs":[{"frameCount":-1}]})"), false},
        {"an input without a frame count", Wire(R"({"version":"1.1","moveToInputs":[{"data":{}}]})"), false},
        {"a frame count that is no integer", Wire(R"({"version":"1.1","moveToInputs":[{"frameCount":"3"}]})"), false},
        {"a list that is no list", Wire(R"({"version":"1.1","placeWeaponInputs":{}})"), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto log = CheckBattleLog(row.data);
        EXPECT_EQ(static_cast<bool>(log), row.taken) << (log ? "" : log.error());
        // A refusal must also say why; the text is printed above when a row goes the wrong way.
        if (!log) {
            EXPECT_FALSE(log.error().empty());
        }
    }
}

// Entering answers with both players, which the stored replay later repeats. Leaving runs two
// steps, a reply and then the push with the result, and the scripted battle log "scripted" is what
// the store's own list has to replace.
constexpr const char* kScenario = R"({"replayStore": true, "commands": {
  "game.enterBattle": {"data": {"attacker": {"player_id": 10001, "units": {"11": {"id": 11, "type": 301}}},
                                "defender": {"player_id": 20002, "building": {"1": {"id": 1, "hit_point": 50}}}}},
  "game.leaveBattle": [{"code": 0},
    {"action": "push", "command": "ntf.battleState", "data": {"state": 3, "result": {"id": "b1", "winner": 10001,
     "star": 2}}}],
  "game.getBattleLogHandler": {"data": {"battle_logs": [{"id": "scripted"}]}}
}})";

// Runs a real server with the replay store switched on and a connected client against it. Members
// are destroyed in reverse order, so the harness `h`, whose engine the client uses, is declared
// first and outlives both.
class ReplayStoreServerTest : public ::testing::Test {
protected:
    ReplayStoreServerTest() {
        // The process id in the name keeps test processes that run at the same time out of each
        // other's folders.
        root_ = (fs::temp_directory_path() / ("wendle-replays-" + std::to_string(::getpid()))).string();
        fs::create_directories(root_);
        auto sc = wendle::devserver::ParseScenario(kScenario);
        // EXPECT rather than ASSERT, because ASSERT returns from the function and a constructor
        // does not allow that.
        EXPECT_TRUE(sc) << sc.error();
        server_ = std::make_unique<DevServer>(std::move(*sc));
        // The folder and the base address are given before Start, so they are in place for the
        // first request. The base address only becomes the front of the listed URLs; the tests
        // read the files from disk.
        server_->SetReplayFiles(root_, "http://127.0.0.1:9");
        std::string why;
        EXPECT_TRUE(server_->Start(0, &why)) << why;
        client_ = std::make_unique<ProtocolClient>(h.GetEngine(), server_->Url());
        client_->Open();
        // Waits for the secret on both sides, so each test body starts with a client whose frames
        // are enciphered.
        EXPECT_TRUE(Pump([&] { return client_->handshakeDone; }));
    }
    ~ReplayStoreServerTest() override {
        // The client goes before the server it is connected to, and the folder is removed last,
        // once no server is left to write into it.
        client_.reset();
        server_.reset();
        std::error_code ec;
        // The overload with an error code does not throw on a failed removal, which would end the
        // process if it happened in a destructor.
        fs::remove_all(root_, ec);
    }

    // The JSON of the reply to `command` with `fields`.
    eng::json::JsonTree Ask(const std::string& command, const std::string& fields) {
        // The sequence number ties the answer to this very request, so repeated calls with one
        // command do not pick up an earlier reply. If the wait fails, the test is marked as failed
        // and "{}" is parsed instead of reading an empty optional.
        const uint64_t seq = client_->Send(command, fields);
        EXPECT_TRUE(Pump([&] { return client_->Reply(seq, command).has_value(); })) << command;
        auto reply = client_->Reply(seq, command);
        auto tree = eng::json::JsonTree::Parse(reply ? reply->json : "{}");
        return tree ? std::move(*tree) : eng::json::JsonTree{};
    }
    // Counts the entries of the "replay" subfolder. A folder that does not exist counts as 0, so
    // the tests need not know when the store creates it.
    [[nodiscard]] size_t Files() const {
        const fs::path folder = fs::path(root_) / "replay";
        return fs::exists(folder) ? static_cast<size_t>(std::distance(fs::directory_iterator(folder), {})) : 0;
    }
    bool Pump(const std::function<bool()>& pred) { return eng::test::PumpUntil(h, pred, 400); }

    eng::test::EngineHarness h;
    std::string root_;
    std::unique_ptr<DevServer> server_;
    std::unique_ptr<ProtocolClient> client_;
};

TEST_F(ReplayStoreServerTest, ALeavesLogIsStoredWithTheEnteredPlayersAndListedOnTheFileEndpoint) {
    EXPECT_EQ(Ask("game.enterBattle", R"({"group":20002,"arg":1001})").Root()["code"].GetInt(), 0);
    // The client names no file: a path in the request is no part of the replay's name.
    const auto leave = Ask("game.leaveBattle", R"({"data":")" + Wire(kLog) + R"(","id":"../../x"})");
    EXPECT_EQ(leave.Root()["code"].GetInt(), 0);
    // Ask() returns at the reply, but the push is a frame of its own and may come later, so it
    // needs its own wait before the stored result is looked at.
    ASSERT_TRUE(Pump([&] { return !client_->Of("ntf.battleState").empty(); }));

    const auto stored = server_->StoredReplays();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].path, "/replay/" + stored[0].id + ".json");
    // With only lowercase letters and digits in the id, neither a slash nor a dot can get into the
    // file name.
    EXPECT_EQ(stored[0].id.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789"), std::string::npos);
    EXPECT_GE(stored[0].id.size(), 16u);
    std::ifstream in(root_ + stored[0].path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    auto file = eng::json::JsonTree::Parse(text);
    ASSERT_TRUE(file) << text;
    // The players come from the reply to the enter command and the result from the scripted push,
    // while "data" is the Base64 text exactly as the client sent it, not the decoded log.
    const auto& r = file->Root();
    EXPECT_EQ(r["battleGroup"].GetInt(), 20002);
    EXPECT_EQ(r["attacker"]["player_id"].GetInt64(), 10001);
    EXPECT_EQ(r["attacker"]["units"]["11"]["type"].GetInt(), 301);
    EXPECT_EQ(r["defenser"]["player_id"].GetInt64(), 20002);
    EXPECT_EQ(r["defenser"]["building"]["1"]["hit_point"].GetInt(), 50);
    EXPECT_EQ(r["result"]["winner"].GetInt64(), 10001);
    EXPECT_EQ(r["result"]["star"].GetInt(), 2);
    EXPECT_EQ(std::string(r["data"].GetString()), Wire(kLog));
    EXPECT_EQ(Files(), 1u) << "written whole, then renamed: nothing else is left in the folder";

    // The list of the battle's group points at the file; that of another group is empty.
    const auto logs = Ask("game.getBattleLogHandler", R"({"group":20002,"type":1})");
    // `logs` is kept as a named tree because `list` refers into it; a reference into a temporary
    // would dangle on the next line.
    const auto& list = logs.Root()["data"]["battle_logs"];
    ASSERT_EQ(list.Size(), 1u);
    EXPECT_EQ(std::string(list[0]["replayUrl"].GetString()), "http://127.0.0.1:9" + stored[0].path);
    EXPECT_EQ(std::string(list[0]["id"].GetString()), stored[0].id);
    EXPECT_EQ(list[0]["winner"].GetInt64(), 10001);
    EXPECT_EQ(list[0]["attacker_id"].GetInt64(), 10001);
    EXPECT_EQ(list[0]["defender_id"].GetInt64(), 20002);
    EXPECT_TRUE(list[0]["has_replay"].GetBool());
    EXPECT_EQ(Ask("game.getBattleLogHandler", R"({"group":9,"type":1})").Root()["data"]["battle_logs"].Size(), 0u);

    // A leave without a log is answered as scripted and stores nothing.
    EXPECT_EQ(Ask("game.leaveBattle", R"({"data":null})").Root()["code"].GetInt(), 0);
    EXPECT_EQ(server_->StoredReplays().size(), 1u);

    // The store takes its files with it.
    server_.reset();
    // Zero covers both an emptied folder and a removed one. The fixture's destructor resets the
    // server again, which does nothing on an empty pointer.
    EXPECT_EQ(Files(), 0u);
}

TEST_F(ReplayStoreServerTest, ALogThatFailsTheCheckIsRefusedWithCode7AndStoredNowhere) {
    (void)Ask("game.enterBattle", R"({"group":20002,"arg":1001})");
    for (const std::string& data :
         {Wire(R"({"version":"1.0"})"), std::string("%%%"),
          Wire(R"({"version":"1.1","placeUnitInputs":[{"frameCount":4},{"frameCount":3}]})")}) {
        SCOPED_TRACE(data);
        // The data is pasted into the JSON unescaped, which works because neither Base64 nor "%%%"
        // holds a quote or a backslash.
        EXPECT_EQ(Ask("game.leaveBattle", R"({"data":")" + data + R"("})").Root()["code"].GetInt(), 7);
    }
    // A number in place of the text is refused like a bad log, unlike the null of the test above,
    // which counts as a leave without a log.
    EXPECT_EQ(Ask("game.leaveBattle", R"({"data":12})").Root()["code"].GetInt(), 7);
    EXPECT_TRUE(server_->StoredReplays().empty());
    EXPECT_EQ(Files(), 0u);
    // A refused leave ends there: the scripted settlement is not sent.
    EXPECT_TRUE(client_->Of("ntf.battleState").empty());
    // Three refused strings from the loop and the number 12 make four entries: each refusal is
    // recorded once, and entering the battle adds none.
    EXPECT_EQ(server_->ProtocolErrors().size(), 4u);
}

// Uses the store directly, without a server, and adds one precondition after another. The log
// itself passes the check, so a refusal can only come from what the store still lacks.
TEST(ReplayStoreTest, WithoutABattleEnteredOrAFolderAGoodLogIsNotStored) {
    wendle::devserver::ReplayStore store;
    auto log = CheckBattleLog(Wire(kLog));
    ASSERT_TRUE(log);
    EXPECT_FALSE(store.Store(*log, Wire(kLog), nullptr, 0)) << "no folder";
    store.SetFiles((fs::temp_directory_path() / "wendle-replays-unused").string(), "http://127.0.0.1:9");
    EXPECT_FALSE(store.Store(*log, Wire(kLog), nullptr, 0)) << "no players";
    // The reply names an attacker but no defender, so it is not kept even in part and the next
    // Store() still finds no players.
    store.KeepEnterReply(R"({"code":0,"data":{"attacker":{"player_id":1}}})");
    EXPECT_FALSE(store.Store(*log, Wire(kLog), nullptr, 0)) << "a reply without the defender keeps nothing";
    EXPECT_TRUE(store.Stored().empty());
}

}  // namespace
