// Command tables, the envelope's records and the result codes.
#include <fstream>
#include <functional>
#include <set>
#include <typeinfo>

#include <gtest/gtest.h>

#include "engine/core/TypeRegistry.h"
#include "engine/json/RecordMapper.h"
#include "net/CSTcpMsgProc.h"
#include "net/messages/ConnectionMessages.gen.h"
#include "net/messages/SocialMessages.gen.h"
#include "net/MsgCode.h"
#include "net/MsgCommandTable.h"
#include "NetTestCommands.gen.h"
#include "NetTestRecords.gen.h"
#include "support/EngineHarness.h"
#include "support/TestPaths.h"
#include "WireTestFrames.h"

namespace wendle::test {
namespace {

// Checks the table that binds command strings to request and response classes, first as data, then
// by building the bound classes and decoding replies through them. The tests walk MsgCommandRows()
// or ask CSTcpMsgReq and CSTcpMsgRsp by name; those that need test classes put TestCommandRows()
// in front with ScopedCommandRows, which lasts until its scope ends. The later tests cover how
// requests write and replies read their JSON, and how result codes become tip keys. The helper
// here wraps one fixed body under a given command, so two decoded frames can differ by their
// command alone.
std::vector<uint8_t> RawFrameFor(std::string_view command) {
    return RawFrame(2, 0, command, R"({"code":1006,"note":"x"})");
}

TEST(MsgCommandTableTest, HoldsEveryRequestAndResponseRow) {
    size_t requests = 0;
    size_t responses = 0;
    std::set<std::string_view> commands;
    for (const MsgCommandRow& row : MsgCommandRows()) {
        // A row may name a class on one side only, so each side adds 0 or 1. With 281 rows, 272
        // requests and 280 responses mean that at least 272 + 280 - 281 = 271 rows name both.
        requests += !row.requestClass.empty();
        responses += !row.responseClass.empty();
        // The insert reports false for a command seen before; a lookup by command needs each
        // command to have one row.
        EXPECT_TRUE(commands.insert(row.command).second) << row.command;
    }
    EXPECT_EQ(requests, 272u);
    EXPECT_EQ(responses, 280u);
    EXPECT_EQ(commands.size(), 281u);
    EXPECT_EQ(CSTcpMsgReq::CommandOf("MsgReqLogin"), "auth.Login");
    EXPECT_EQ(CSTcpMsgReq::CommandOf("MsgReqBattleInput"), "game.battleInput");
    // The response name does not follow from the request name, so it has to come from the row.
    EXPECT_EQ(CSTcpMsgRsp::ResponseClassOf("game.battleInput"), "MsgBattleInput");
    EXPECT_EQ(CSTcpMsgRsp::ResponseClassOf("game.slgSearch"), "MsgRspSlgMapSearchRsp");
    EXPECT_EQ(CSTcpMsgRsp::ResponseClassOf("ntf.unionDirty"), "MsgNtfRspAlliance");
    // An empty result covers two cases: a row without a response class, as here, and a request
    // class that no row names, as on the next line.
    EXPECT_EQ(CSTcpMsgRsp::ResponseClassOf("game.battleAreaRunning"), "");
    EXPECT_EQ(CSTcpMsgReq::CommandOf("MsgReqAllianceBaseMsg"), "");
    EXPECT_EQ(CSTcpMsgRsp::ResponseClassOf("game.receiveCampaignHistoryStageRewards"),
              CSTcpMsgRsp::ResponseClassOf("game.receiveCampaignReward"));
}

TEST(MsgCommandTableTest, EveryBuiltClassIsBoundToItsRows) {
    for (const MsgCommandRow& row : MsgCommandRows()) {
        // A row can name a class and still have a null maker, so each side is tested before use;
        // the pending list test below accounts for those rows.
        if (row.makeRequest) {
            auto req = row.makeRequest();
            EXPECT_EQ(req->GetSchema().name, row.requestClass);
            EXPECT_EQ(req->GetCommand(), row.command);
        }
        if (row.makeResponse) {
            // Built through Create rather than row.makeResponse, so the lookup by command is
            // exercised along with the maker. An empty object is enough of a body to map.
            auto rsp = CSTcpMsgRsp::Create(row.command, "{}");
            ASSERT_NE(rsp, nullptr) << row.command;
            EXPECT_EQ(rsp->GetSchema().name, row.responseClass);
            EXPECT_EQ(rsp->Command(), row.command);
        }
    }
    // The loop skips rows without makers and would pass on a table that had none; these two rows
    // pin that makers are present.
    EXPECT_TRUE(FindCommandRow(wire::kHandshakeCommand)->makeResponse);
    EXPECT_TRUE(FindCommandRow("game.heartbeat")->makeRequest);
}

TEST(MsgCommandTableTest, BothRankingCommandsDecodeToTheSameResponseClass) {
    EXPECT_EQ(CSTcpMsgRsp::ResponseClassOf("game.getRank"), "MsgRspRank");
    EXPECT_EQ(CSTcpMsgRsp::ResponseClassOf("union.getRank"), "MsgRspRank");
    // This takes the whole decoding path: the command in the frame's header picks the row, and the
    // body supplies code 1006.
    auto game = CSTcpMsgProc::Unpackage(RawFrameFor("game.getRank"));
    auto alliance = CSTcpMsgProc::Unpackage(RawFrameFor("union.getRank"));
    ASSERT_NE(game, nullptr);
    ASSERT_NE(alliance, nullptr);
    EXPECT_EQ(typeid(*game), typeid(MsgRspRank));
    EXPECT_EQ(typeid(*alliance), typeid(MsgRspRank));
    // The type is the same for both commands, so the reply itself must carry the command it
    // arrived under.
    EXPECT_EQ(game->Command(), "game.getRank");
    EXPECT_EQ(alliance->Command(), "union.getRank");
    EXPECT_EQ(game->code, 1006);
    EXPECT_EQ(alliance->code, 1006);
}

TEST(MsgCommandTableTest, RowsPutInFrontAreConsultedFirstUntilTheyEnd) {
    struct Case {
        const char* what;
        std::function<std::string_view()> lookUp;
        std::string_view game;   // with the game's rows alone
        std::string_view first;  // with the test table in front
        std::string_view both;   // with a second set in front of that
    };
    // The return type is spelled out as the base pointer, and the plus sign below turns the
    // captureless lambda into the plain function pointer a row holds.
    auto makeChat = []() -> std::shared_ptr<CSTcpMsgRsp> { return std::make_shared<TestNtfChatMessage>(); };
    const MsgCommandRow second[] = {{"game.getRank", "", "TestNtfChatMessage", nullptr, +makeChat}};
    // The lookups are stored as functions, not results, because each is run again at every stage.
    // The shared command game.getRank, for example, goes MsgRspRank, TestRspRank,
    // TestNtfChatMessage, and then back through the same steps.
    const Case cases[] = {
        {"command of a test class", [] { return CSTcpMsgReq::CommandOf("TestReqLogin"); }, "", "auth.Login",
         "auth.Login"},
        {"command of a game class", [] { return CSTcpMsgReq::CommandOf("MsgReqLogin"); }, "auth.Login", "auth.Login",
         "auth.Login"},
        {"class of a shared command", [] { return CSTcpMsgRsp::ResponseClassOf("game.getRank"); }, "MsgRspRank",
         "TestRspRank", "TestNtfChatMessage"},
        {"class of a game command", [] { return CSTcpMsgRsp::ResponseClassOf("game.heartbeat"); }, "MsgRspHeartBeat",
         "MsgRspHeartBeat", "MsgRspHeartBeat"},
        {"class of a test command", [] { return CSTcpMsgRsp::ResponseClassOf("test.configRows"); }, "",
         "TestRspConfigRows", "TestRspConfigRows"},
    };
    // The column is a pointer to member, so one loop can compare the same lookups with whichever
    // stage is in force.
    auto check = [&](std::string_view Case::*column, const char* stage) {
        for (const Case& c : cases) {
            EXPECT_EQ(c.lookUp(), c.*column) << c.what << ", " << stage;
        }
    };
    check(&Case::game, "game rows");
    {
        // The scopes nest, so the set added last ends first; each check after a closing brace
        // shows that the rows beneath are back in force.
        const ScopedCommandRows tests(TestCommandRows());
        check(&Case::first, "test rows in front");
        {
            const ScopedCommandRows more(second);
            check(&Case::both, "a second set in front");
            // A response class is made from the rows where it is found.
            auto made = CSTcpMsgRsp::Create("game.getRank", "{}");
            EXPECT_NE(std::dynamic_pointer_cast<TestNtfChatMessage>(made), nullptr);
        }
        check(&Case::first, "the second set ended");
    }
    check(&Case::game, "all ended");
    // Besides the name lookup, the maker must also come from the game's row again.
    auto game = CSTcpMsgRsp::Create("game.getRank", "{}");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(typeid(*game), typeid(MsgRspRank)) << "the game's rows again";
}

TEST(MsgCommandTableTest, EveryClassOfARowIsDeclaredOrListedAsPending) {
    // The list of the classes still to be declared, kept next to the command schema.
    std::ifstream in(eng::test::SourceDir() + "/schema/net/PendingClasses.txt");
    // Stops here if the list cannot be opened, since an empty list would blame the undeclared
    // classes instead of the file.
    ASSERT_TRUE(in) << "schema/net/PendingClasses.txt";
    std::set<std::string> pending;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] != '#') {
            EXPECT_TRUE(pending.insert(line).second) << line << " is listed twice";
        }
    }
    std::set<std::string> named;
    for (const MsgCommandRow& row : MsgCommandRows()) {
        // Pairs each class name with whether its row has a maker, which is what counts as
        // declared. The list must agree in both directions: declared classes are absent from it,
        // undeclared ones present.
        const std::pair<std::string_view, bool> classes[] = {{row.requestClass, row.makeRequest != nullptr},
                                                             {row.responseClass, row.makeResponse != nullptr}};
        for (const auto& [cls, declared] : classes) {
            if (cls.empty()) {
                continue;
            }
            const std::string name(cls);
            named.insert(name);
            if (declared) {
                EXPECT_FALSE(pending.count(name)) << name << " is declared now: take it out of PendingClasses.txt";
            } else {
                EXPECT_TRUE(pending.count(name)) << name << " (" << row.command << ") is declared by no schema";
            }
        }
    }
    // Catches stale entries, such as a name left in the list after its row was renamed or removed.
    for (const std::string& name : pending) {
        EXPECT_TRUE(named.count(name)) << name << " is listed but no row names it";
    }
}

TEST(MsgCommandTableTest, TheBaseUnitHeroAndBattleCommandsAreBoundAndDecodeTheirReplies) {
    // The commands from "game.createBuilding" to "union.getBandits", in table order.
    size_t seen = 0;
    // Switches on at the first command and stays on until the break, so the range depends on the
    // order of the table and includes both ends.
    bool inside = false;
    for (const MsgCommandRow& row : MsgCommandRows()) {
        inside = inside || row.command == "game.createBuilding";
        if (!inside) {
            continue;
        }
        ++seen;
        ASSERT_TRUE(row.makeRequest) << row.command << ": " << row.requestClass;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test: the sequence number is written before the class's own members.
        EXPECT_EQ(row.makeRequest()->ToJson().rfind(R"({"MsgSeqNum":0)", 0), 0u) << row.command;
        // The one command in the range without a reply: its row names no response class, and
        // Create gives null even for a well-formed body.
        if (row.command == "game.battleAreaRunning") {
            EXPECT_TRUE(row.responseClass.empty());
            EXPECT_EQ(CSTcpMsgRsp::Create(row.command, R"({"code":0})"), nullptr);
        } else {
            ASSERT_TRUE(row.makeResponse) << row.command << ": " << row.responseClass;
            auto rsp = CSTcpMsgRsp::Create(row.command, R"({"code":0})");
            ASSERT_NE(rsp, nullptr) << row.command;
            EXPECT_EQ(rsp->GetSchema().name, row.responseClass) << row.command;
            EXPECT_EQ(rsp->code, 0);
        }
        if (row.command == "union.getBandits") {
            break;
        }
    }
    // The count also catches a missing first command, which would leave the loop with nothing
    // checked and seen at 0.
    EXPECT_EQ(seen, 97u);
}

TEST(MsgCommandTableTest, AReplyMapsConfigRowsOfTheLowerLibrary) {
    const ScopedCommandRows commands(TestCommandRows());
    // The third row spells its keys "ID" and "Blocked", yet they must reach the members id and
    // blocked, so key case does not matter here.
    auto rsp = std::dynamic_pointer_cast<TestRspConfigRows>(CSTcpMsgRsp::Create("test.configRows", R"({
        "first": {"id": 7, "blocked": true, "isNull": "x"},
        "rows": [{"id": 1}, null, {"ID": 3, "Blocked": true}],
        "byName": {"b": {"id": 2}, "a": {"id": 1, "isNull": null}}})"));
    ASSERT_NE(rsp, nullptr);
    ASSERT_NE(rsp->first, nullptr);
    EXPECT_EQ(rsp->first->id, 7);
    EXPECT_TRUE(rsp->first->blocked);
    EXPECT_EQ(rsp->first->isNull, "x");
    ASSERT_EQ(rsp->rows.size(), 3u);
    EXPECT_EQ(rsp->rows[0]->id, 1);
    // A null element keeps its place as a null pointer, so the row after it stays at index 2 and
    // the size is 3.
    EXPECT_EQ(rsp->rows[1], nullptr);
    EXPECT_EQ(rsp->rows[2]->id, 3);
    EXPECT_TRUE(rsp->rows[2]->blocked);
    ASSERT_EQ(rsp->byName.size(), 2u);
    // The map keeps the order of the text, not key order: "b" was written first, so it is at index
    // 0.
    EXPECT_EQ(rsp->byName.At(0).first, "b");
    EXPECT_EQ(rsp->byName.At(1).second->id, 1);
}

TEST(MsgCommandTableTest, AClassThatDoesNotResolveIsLoggedByName) {
    const ScopedCommandRows commands(TestCommandRows());
    eng::test::LogCapture log;
    // The row exists and names its class but has no maker, so Create must return null and log the
    // class by name.
    EXPECT_EQ(CSTcpMsgRsp::Create("test.undeclared", R"({"code":0})"), nullptr);
    EXPECT_TRUE(log.Contains("response class TestRspUndeclared does not resolve"));
    EXPECT_EQ(CSTcpMsgRsp::CreateByType("{}", "NoSuchClass"), nullptr);
    EXPECT_NE(CSTcpMsgRsp::CreateByType("{}", "MsgRspHeartBeat"), nullptr);
}

// A class of our own that carries the name of a row's class no schema declares.
struct TestRspUndeclared : CSTcpMsgRsp {};

TEST(MsgCommandTableTest, AClassRegisteredByNameNeverStandsInForARowsClass) {
    const ScopedCommandRows commands(TestCommandRows());
    eng::TypeRegistry::Global().Register<CSTcpMsgRsp>();
    eng::TypeRegistry::Global().Register<TestRspUndeclared, CSTcpMsgRsp>();
    // Makes sure the row still names the class just registered; without that match the checks
    // below would show nothing.
    ASSERT_EQ(CSTcpMsgRsp::ResponseClassOf("test.undeclared"), "TestRspUndeclared");
    for (const auto& rsp :
         {CSTcpMsgRsp::Create("test.undeclared", "{}"), CSTcpMsgRsp::CreateByType("{}", "TestRspUndeclared")}) {
        // Null or an object of another type both pass. The null test must come first, because
        // typeid on a dereferenced null pointer throws.
        EXPECT_TRUE(!rsp || typeid(*rsp) != typeid(TestRspUndeclared)) << "only a declared class is built for a row";
    }
}

TEST(MessageRecordTest, RequestsWriteEveryMemberOfTheirClassAndBases) {
    EXPECT_EQ(CSTcpMsgReq::Create<MsgReqApply>()->ToJson(), R"({"MsgSeqNum":0})");
    auto hb = CSTcpMsgReq::Create<MsgReqHeartBeat>();
    // This is 2^64 - 1, the largest 64-bit unsigned value. Passing it through a signed integer or
    // a double would change the digits written.
    hb->MsgSeqNum = 18446744073709551615ull;
    hb->clientTime = -1;
    EXPECT_EQ(hb->ToJson(), R"({"MsgSeqNum":18446744073709551615,"clientTime":-1})");
    EXPECT_EQ(hb->ToBinary().size(), hb->ToJson().size());
    const auto bytes = hb->GetCommandByte();
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "game.heartbeat");
}

TEST(MessageRecordTest, MembersTheSenderAlwaysSetsAreWrittenAsValuesEvenWhenEmpty) {
    TestReqAlwaysSet req;
    // Containers and strings left empty are written as empty values, while tags, until it is set,
    // is written as null.
    EXPECT_EQ(req.ToJson(), R"({"MsgSeqNum":0,"ids":[],"counts":{},"name":"","tags":null})");
    req.ids = {3, 1};
    // JSON object keys are strings, so the integer key 5 is written as "5" and must be turned back
    // into a number on reading.
    req.counts[5] = 2;
    req.name = "n";
    req.tags = {"t"};
    EXPECT_EQ(req.ToJson(), R"({"MsgSeqNum":0,"ids":[3,1],"counts":{"5":2},"name":"n","tags":["t"]})");
    // What is written reads back the same.
    TestReqAlwaysSet back;
    ASSERT_TRUE(eng::json::FromJson(req.ToJson(), back));
    EXPECT_EQ(back.ids, req.ids);
    EXPECT_EQ(back.counts.size(), 1u);
    EXPECT_EQ(back.name, "n");
    EXPECT_EQ(back.tags, req.tags);
}

TEST(MessageRecordTest, RepliesKeepConstructorValuesAndIgnoreExtraMembers) {
    struct Case {
        const char* json;
        bool hasData;
    };
    const Case cases[] = {
        {R"({"code":1030,"expire_time":1700000000})", false},
        {R"({"code":1030,"expire_time":1700000000,"data":null})", false},
        {R"({"code":1030,"expire_time":1700000000,"data":{"clientTime":1},"extra":[1,{"a":2}]})", true},
    };
    for (const auto& c : cases) {
        auto rsp = std::dynamic_pointer_cast<MsgRspHeartBeat>(CSTcpMsgRsp::Create("game.heartbeat", c.json));
        ASSERT_NE(rsp, nullptr) << c.json;
        EXPECT_EQ(rsp->code, MsgCode::ERR_IN_BATTLE);
        EXPECT_EQ(rsp->expire_time, 1700000000);
        // A missing data member and an explicit null end the same way, as a null pointer; unknown
        // members beside a real object do not disturb it.
        EXPECT_EQ(rsp->data != nullptr, c.hasData) << c.json;
    }
    // A second, independent copy comes from the kept text.
    auto first = CSTcpMsgRsp::Create("game.heartbeat", R"({"data":{"serverTime":5}})");
    // The first reply's own command and text are all that is needed to build it again. The copy
    // must own a separate data object holding the same value, 5.
    auto copy = std::dynamic_pointer_cast<MsgRspHeartBeat>(CSTcpMsgRsp::Create(first->Command(), first->OrginJson()));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->data, std::dynamic_pointer_cast<MsgRspHeartBeat>(first)->data);
    EXPECT_EQ(copy->data->serverTime, 5);
}

TEST(MsgCodeTest, TipKeysComeFromTheTableOrTheCode) {
    EXPECT_EQ(MsgCode::ERROR_LOCAL().size(), 17u);
    // The table keeps its own order rather than sorting by code: 4004 comes first although 1006 is
    // also in it.
    EXPECT_EQ(MsgCode::ERROR_LOCAL().At(0).first, 4004);
    EXPECT_EQ(MsgCode::ERROR_LOCAL().At(16).second, "union_worship7");
    EXPECT_EQ(MsgCode::LocalKey(1006), "tiger_limit");
    EXPECT_FALSE(MsgCode::LocalKey(1000));
    EXPECT_EQ(MsgCode::TipKey(1006), "tiger_limit");
    // Code 1000 has no entry in the table, so the key is built by appending the code to
    // "error_tips_".
    EXPECT_EQ(MsgCode::TipKey(MsgCode::ERR_PLAYER_OFFLINE), "error_tips_1000");
    EXPECT_EQ(MsgCode::ERR_UNION_ILLEGALITY, 11000);
}

}  // namespace
}  // namespace wendle::test
