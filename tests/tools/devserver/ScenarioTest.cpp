// Reading the local server's scenario files.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "devserver/server/PlanValues.h"
#include "devserver/server/Scenario.h"
#include "engine/app/Files.h"
#include "engine/core/Result.h"
#include "engine/json/JsonTree.h"
#include "support/EngineHarness.h"
#include "support/TestPaths.h"

namespace {

using namespace wendle::devserver;

// One scenario text uses each of the shapes a command can take: a single step, a list of steps,
// turns, and answers chosen by a member of the request. The checks below follow how each one ends
// up in the same nested form of turns, steps and fields.
TEST(ScenarioTest, ReadsEveryPart) {
    auto sc = ParseScenario(R"({
        "zip": 0, "serverTime": 1700000000, "configVersion": "c1", "gmVersion": "g1",
        "compressReplies": false, "player": {"player_id": 42, "name": "x"},
        "handshake": {"reply": true, "code": 7, "delayMs": 20, "gzip": true},
        "default": {"code": 3},
        "commands": {
            "game.a": {"code": 5, "data": {"k": [1, 2]}, "delayMs": 10, "seq": 0, "gzip": true},
            "game.b": [{"action": "malformed", "shape": "badPadding"}, {"action": "reply"}],
            "game.c": {"turns": [{"code": 3005}, {"action": "close", "closeCode": 4001, "reason": "bye"}]},
            "game.d": {"byRequest": "q.type", "answers": {"15": {"code": 1}, "x": {"turns": [{"code": 2}, {}]}},
                       "otherwise": {"code": 9}},
            "game.e": {"byRequest": "type", "answers": {"1": {}}}
        },
        "timeline": [{"afterMs": 50, "command": "ntf.dirty", "data": {}},
                     {"afterMs": 60, "action": "burst", "command": "ntf.rewards", "count": 3},
                     {"afterMs": 70, "action": "text", "text": "hello"},
                     {"afterMs": 80, "action": "trickle", "command": "ntf.dirty", "byteMs": 5},
                     {"afterMs": 90, "action": "cutFrame", "command": "ntf.dirty"},
                     {"afterMs": 95, "action": "hugeLength"},
                     {"afterMs": 99, "action": "malformed", "shape": "gzipBomb"}]
    })");
    // Stops here on failure, since the lines below read through `sc`.
    ASSERT_TRUE(sc);
    EXPECT_EQ(sc->zip, 0);
    EXPECT_EQ(sc->serverTime, 1700000000);
    EXPECT_EQ(sc->configVersion, "c1");
    EXPECT_FALSE(sc->compressReplies);
    // Comparing the text shows that the player object is kept whole and with its members in their
    // order.
    EXPECT_EQ(sc->player.ToString(), R"({"player_id":42,"name":"x"})");
    EXPECT_EQ(sc->handshake.code, 7);
    EXPECT_EQ(sc->handshake.delayMs, 20u);
    EXPECT_TRUE(sc->handshake.gzip);
    ASSERT_EQ(sc->defaultPlan.size(), 1u);
    EXPECT_EQ(sc->defaultPlan[0].code, 3);

    // A single object is stored as one turn with one step, hence the two at(0) calls.
    const Step& a = sc->commands.at("game.a").turns.at(0).at(0);
    EXPECT_EQ(a.action, StepAction::Reply);
    EXPECT_EQ(a.code, 5);
    ASSERT_TRUE(a.data);
    EXPECT_EQ(a.data->ToString(), R"({"k":[1,2]})");
    EXPECT_EQ(a.delayMs, 10u);
    // Zero is a value the scenario may give on purpose, so it has to arrive as a given number and
    // not be taken for an absent one.
    EXPECT_EQ(a.seq, 0u);
    EXPECT_EQ(a.gzip, true);
    // A plain list is one turn whose steps run together: "game.b" gives one plan of two steps.
    // "game.c" below uses "turns" instead and gives two plans of one step each.
    const Plan& b = sc->commands.at("game.b").turns.at(0);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].shape, FrameShape::BadPadding);
    const auto& c = sc->commands.at("game.c").turns;
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[1][0].action, StepAction::Close);
    EXPECT_EQ(c[1][0].closeCode, 4001);
    EXPECT_EQ(c[1][0].reason, "bye");

    const CommandScript& d = sc->commands.at("game.d");
    EXPECT_EQ(d.byRequest, "q.type");
    ASSERT_EQ(d.answers.size(), 2u);
    EXPECT_EQ(d.answers.at("15").at(0).at(0).code, 1);
    // An answer may have turns of its own. "x" has two, the second from an empty object, while
    // "15" above was written as a bare step and becomes one turn.
    ASSERT_EQ(d.answers.at("x").size(), 2u);
    EXPECT_EQ(d.answers.at("x")[0][0].code, 2);
    // The "otherwise" part lands in `turns`, the same field a command without "byRequest" uses, so
    // it holds the plan for request values that no answer names.
    ASSERT_EQ(d.turns.size(), 1u);
    EXPECT_EQ(d.turns[0][0].code, 9);
    const CommandScript& e = sc->commands.at("game.e");
    // There is still one turn, but with no steps in it. Code that takes the first turn finds one,
    // and must cope with its being empty.
    ASSERT_EQ(e.turns.size(), 1u);
    EXPECT_TRUE(e.turns[0].empty()) << "without \"otherwise\" another value gets a plain reply";

    ASSERT_EQ(sc->timeline.size(), 7u);
    EXPECT_EQ(sc->timeline[0].afterMs, 50u);
    EXPECT_EQ(sc->timeline[0].step.action, StepAction::Push);  // a timed step pushes by default
    EXPECT_EQ(sc->timeline[1].step.count, 3u);
    EXPECT_EQ(sc->timeline[2].step.text, "hello");
    EXPECT_EQ(sc->timeline[3].step.action, StepAction::Trickle);
    EXPECT_EQ(sc->timeline[3].step.byteMs, 5u);
    EXPECT_EQ(sc->timeline[4].step.action, StepAction::CutFrame);
    EXPECT_EQ(sc->timeline[4].step.byteMs, 1000u) << "a byte a second unless given";
    EXPECT_EQ(sc->timeline[5].step.action, StepAction::HugeLength);
    EXPECT_EQ(sc->timeline[6].step.shape, FrameShape::GzipBomb);
    // Goes from shape to name and back through the parser, so a name that FrameShapeName() gives
    // but the parser does not know, or maps to another shape, shows up here.
    for (FrameShape shape : {FrameShape::GzipBomb, FrameShape::DeepJson, FrameShape::Oversize}) {
        auto named = ParseScenario(R"({"default": {"action": "malformed", "shape": ")" +
                                   std::string(FrameShapeName(shape)) + "\"}}");
        ASSERT_TRUE(named) << FrameShapeName(shape);
        EXPECT_EQ(named->defaultPlan.at(0).shape, shape);
    }
}

// Pins the values a scenario file may leave out. A change of a default changes the behaviour of
// every file that relies on it.
TEST(ScenarioTest, EmptyScenarioKeepsTheDefaults) {
    auto sc = ParseScenario("{}");
    ASSERT_TRUE(sc);
    EXPECT_EQ(sc->zip, 1);
    // Unset is different from zero here: the scenario records that no time was given instead of
    // making one up.
    EXPECT_FALSE(sc->serverTime);
    EXPECT_EQ(sc->player.ToString(), R"({"player_id":1})");
    EXPECT_TRUE(sc->handshake.reply);
    EXPECT_EQ(sc->handshake.code, 0);
    EXPECT_TRUE(sc->commands.empty());
    // Empty maps and plans are valid and mean that nothing is scripted.
    EXPECT_TRUE(sc->defaultPlan.empty());
    EXPECT_FALSE(sc->replayStore);
    auto store = ParseScenario(R"({"replayStore": true})");
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->replayStore);
}

// Each row is a scenario with one mistake and the path the error must begin with, so that the
// author of a long file finds the spot.
TEST(ScenarioTest, RefusesMistakesNamingWhere) {
    struct Case {
        const char* json;
        const char* where;
    };
    // Unknown keys are refused as well as bad values, so a typing slip such as "zipp" cannot pass
    // unnoticed. List places carry an index: in [{"code": 1}, {"cod": 1}] the second step is at
    // fault, which gives "commands.game.x[1].cod". In the data row "$nwo" is accepted as ordinary
    // text and only "$now+" is refused, so the path ends in a[2]. Close code 1005 is reserved by
    // the WebSocket standard and may not be sent in a close frame.
    const Case cases[] = {
        {"[1]", "scenario"},
        {"{\"zip\": \"1\"}", "zip"},
        {"{\"zipp\": 1}", "zipp"},
        {"{\"handshake\": {\"reply\": 1}}", "handshake.reply"},
        {"{\"handshake\": {\"codes\": 1}}", "handshake.codes"},
        {"{\"commands\": {\"game.x\": {\"action\": \"explode\"}}}", "commands.game.x.action"},
        {"{\"commands\": {\"game.x\": {\"action\": \"malformed\", \"shape\": \"odd\"}}}", "commands.game.x.shape"},
        {"{\"commands\": {\"game.x\": {\"delayMs\": 9999999}}}", "commands.game.x.delayMs"},
        {"{\"commands\": {\"game.x\": {\"delayMs\": -1}}}", "commands.game.x.delayMs"},
        {"{\"commands\": {\"game.x\": {\"action\": \"push\"}}}", "commands.game.x"},
        {"{\"commands\": {\"game.x\": {\"action\": \"close\", \"closeCode\": 1005}}}", "commands.game.x.closeCode"},
        {"{\"commands\": {\"game.x\": {\"action\": \"burst\", \"command\": \"n\", \"count\": 0}}}",
         "commands.game.x.count"},
        {"{\"commands\": {\"game.x\": [{\"code\": 1}, {\"cod\": 1}]}}", "commands.game.x[1].cod"},
        {"{\"commands\": {\"game.x\": {\"turns\": []}}}", "commands.game.x"},
        {"{\"commands\": {\"game.x\": {\"seq\": -1}}}", "commands.game.x.seq"},
        {"{\"timeline\": [{\"afterMs\": 5, \"action\": \"reply\"}]}", "timeline[0]"},
        {"{\"timeline\": {}}", "timeline"},
        {"{\"timeline\": [5]}", "timeline[0]"},
        {"{\"handshake\": 5}", "handshake"},
        {"{\"player\": [1]}", "player"},
        {"{\"default\": 5}", "default"},
        {"{\"commands\": []}", "commands"},
        {"{\"commands\": {\"game.x\": 5}}", "commands.game.x"},
        {"{\"commands\": {\"game.x\": {\"turns\": 5}}}", "commands.game.x"},
        {"{\"commands\": {\"game.x\": {\"turns\": [5]}}}", "commands.game.x.turns[0]"},
        {"{\"commands\": {\"game.x\": {\"action\": \"trickle\"}}}", "commands.game.x"},
        {"{\"commands\": {\"game.x\": {\"action\": \"cutFrame\"}}}", "commands.game.x"},
        {"{\"commands\": {\"game.x\": {\"byteMs\": 0}}}", "commands.game.x.byteMs"},
        {"{\"commands\": {\"game.x\": {\"byteMs\": 60001}}}", "commands.game.x.byteMs"},
        {"{\"commands\": {\"game.x\": {\"members\": [1]}}}", "commands.game.x.members"},
        {"{\"commands\": {\"game.x\": {\"data\": {\"a\": [1, \"$nwo\", \"$now+\"]}}}}", "commands.game.x.data.a[2]"},
        {"{\"commands\": {\"game.x\": {\"members\": {\"b\": \"$req\"}}}}", "commands.game.x.members.b"},
        {"{\"timeline\": [{\"command\": \"n\", \"data\": \"$now*2\"}]}", "timeline[0].data"},
        {"{\"player\": {\"slg_buff\": {\"1\": {\"expire\": \"$now+x\"}}}}", "player.slg_buff.1.expire"},
        {R"({"commands": {"game.x": {"byRequest": "type"}}})", "commands.game.x"},
        {R"({"commands": {"game.x": {"byRequest": "a..b", "answers": {"1": {}}}}})", "commands.game.x.byRequest"},
        {R"({"commands": {"game.x": {"byRequest": 5, "answers": {"1": {}}}}})", "commands.game.x.byRequest"},
        {R"({"commands": {"game.x": {"byRequest": "t", "answers": {}}}})", "commands.game.x.answers"},
        {R"({"commands": {"game.x": {"byRequest": "t", "answers": {"1": {"cod": 1}}}}})",
         "commands.game.x.answers.1.cod"},
        {R"({"commands": {"game.x": {"byRequest": "t", "answers": {"1": {}}, "else": {}}}})", "commands.game.x.else"},
        {R"({"commands": {"game.x": {"byRequest": "t", "answers": {"1": {}}, "otherwise": {"turns": []}}}})",
         "commands.game.x.otherwise"},
        {"{\"replayStore\": 1}", "replayStore"},
        {"{\"storePaid\": {\"code\": 0}}", "storePaid"},  // a reply to a request nobody sent
        {"{\"storePaid\": [{\"action\": \"push\", \"command\": \"n\"}, {\"action\": \"close\"}]}", "storePaid"},
        {"{\"storePaid\": [{\"action\": \"push\"}]}", "storePaid"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        auto sc = ParseScenario(c.json);
        EXPECT_FALSE(sc);
        // rfind with position 0 can only match at the very start, so this is a "starts with"
        // check; the wording after the path is free to change.
        EXPECT_EQ(sc.error().rfind(c.where, 0), 0u) << sc.error();
    }
    // A WebSocket close frame has room for 123 bytes of reason after its two-byte code, so 200
    // characters cannot be sent and are refused when the scenario is read.
    auto longReason = ParseScenario("{\"commands\": {\"game.x\": {\"reason\": \"" + std::string(200, 'r') + "\"}}}");
    EXPECT_FALSE(longReason);
    EXPECT_EQ(longReason.error().rfind("commands.game.x.reason", 0), 0u) << longReason.error();
    // Text that is no JSON has no member to point at, so the message opens with the kind of
    // mistake instead of a path.
    auto notJson = ParseScenario("{not json");
    EXPECT_FALSE(notJson);
    EXPECT_EQ(notJson.error().rfind("not JSON", 0), 0u) << notJson.error();
}

// A string in a plan is a time, a member of the request, plain text or a mistake. The table fixes
// the borders between the four.
TEST(ScenarioTest, ReadsTheValuesAPlanFillsIn) {
    using Kind = PlanValue::Kind;
    struct Case {
        const char* text;
        bool ok;
        Kind kind;
        int64_t offset;
        const char* path;
    };
    // The offset limit is inclusive: 1000000000000 passes and one more is refused. Only digits may
    // follow the sign, so "$now+-5" and "$now+5s" fail. A string that starts with "$now" or "$req"
    // but does not fit the form is an error, as "$nowadays" and "$request" show, whereas "$other"
    // has neither start and stays literal text.
    const Case cases[] = {
        {"$now", true, Kind::Now, 0, ""},
        {"$now+3600", true, Kind::Now, 3600, ""},
        {"$now-5", true, Kind::Now, -5, ""},
        {"$now+1000000000000", true, Kind::Now, kMaxNowOffset, ""},
        {"$now+1000000000001", false, Kind::Literal, 0, ""},
        {"$now+", false, Kind::Literal, 0, ""},
        {"$now+-5", false, Kind::Literal, 0, ""},
        {"$now+5s", false, Kind::Literal, 0, ""},
        {"$nowadays", false, Kind::Literal, 0, ""},
        {"$req.itemId", true, Kind::Request, 0, "itemId"},
        {"$req.builds.0.id", true, Kind::Request, 0, "builds.0.id"},
        {"$req", false, Kind::Literal, 0, ""},
        {"$req.", false, Kind::Literal, 0, ""},
        {"$req.a..b", false, Kind::Literal, 0, ""},
        {"$request", false, Kind::Literal, 0, ""},
        {"now", true, Kind::Literal, 0, ""},
        {"$other", true, Kind::Literal, 0, ""},
        {"", true, Kind::Literal, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto v = ReadPlanValue(c.text);
        // ASSERT, because the checks below read the value, which exists only if reading succeeded.
        // For refused rows the remaining columns are just filler.
        ASSERT_EQ(static_cast<bool>(v), c.ok) << (v ? "" : v.error());
        if (c.ok) {
            EXPECT_EQ(v->kind, c.kind);
            EXPECT_EQ(v->offset, c.offset);
            EXPECT_EQ(v->path, c.path);
        }
    }

    // The mark is set for each step on its own, from "data" as well as "members", and a value
    // nested in a list counts too. The second step has only "$other", which is literal, so it
    // stays unmarked.
    auto sc = ParseScenario(R"({"commands": {"game.a": [{"data": {"t": ["$now"]}}, {"data": {"t": "$other"}},
                                                        {"members": {"m": "$req.x"}}]}})");
    ASSERT_TRUE(sc) << sc.error();
    const Plan& plan = sc->commands.at("game.a").turns.at(0);
    EXPECT_TRUE(plan[0].fillsIn);
    EXPECT_FALSE(plan[1].fillsIn) << "nothing to fill in";
    EXPECT_TRUE(plan[2].fillsIn);
}

// Values are replaced in place, at any depth of the tree, with the type of what they stand for and
// not as text.
TEST(ScenarioTest, FillsInTheTimeAndTheRequestsMembers) {
    auto data = eng::json::JsonTree::Parse(R"({"start": "$now", "expire": "$now+3600", "before": "$now-5",
        "item": "$req.itemId", "deep": ["$req.list.1.id", "$req.list.9.id", "$req.itemId.x"], "gone": "$req.missing",
        "whole": "$req.list", "text": "$other", "n": 3})");
    auto request = eng::json::JsonTree::Parse(R"({"itemId": 7, "list": [{"id": 1}, {"id": "b"}]})");
    ASSERT_TRUE(data && request);
    FillPlanValues(data->Root(), data->GetAllocator(), 1700000000, &request->Root());
    // With the time 1700000000, "$now+3600" gives 1700003600 and "$now-5" gives 1699999995. A
    // number in the path indexes a list: list.1.id is the second element's "b". Index 9 is past
    // the end, itemId.x looks inside a number and "missing" is absent, and all three become null.
    // "$req.list" copies the whole list.
    EXPECT_EQ(data->ToString(),
              R"({"start":1700000000,"expire":1700003600,"before":1699999995,"item":7,)"
              R"("deep":["b",null,null],"gone":null,"whole":[{"id":1},{"id":"b"}],"text":"$other","n":3})");

    auto timed = eng::json::JsonTree::Parse(R"({"t": "$now", "r": "$req.itemId"})");
    ASSERT_TRUE(timed);
    // A null request pointer is allowed: the time is still filled in, and a request member becomes
    // null just as a missing one does.
    FillPlanValues(timed->Root(), timed->GetAllocator(), 5, nullptr);
    EXPECT_EQ(timed->ToString(), R"({"t":5,"r":null})") << "no request: its members are null";
}

// Guards a data file rather than code: adding, dropping or repeating a push in it makes this test
// fail.
TEST(ScenarioTest, ThePushScenarioOfTheTestDataSendsEachPushOnce) {
    auto sc = LoadScenario(eng::test::SourceDir() + "/testdata/devserver/push-all.json");
    ASSERT_TRUE(sc) << sc.error();
    std::set<std::string> commands;
    for (const auto& timed : sc->timeline) {
        // The close notice has an action of its own and its command field is not used here, so it
        // is counted under a fixed name.
        const bool close = timed.step.action == StepAction::NtfClose;
        EXPECT_TRUE(close || timed.step.action == StepAction::Push);
        // insert() reports false in `second` when the name is already in the set, so a repeated
        // push fails at the step that repeats it.
        EXPECT_TRUE(commands.insert(close ? "ntf.close" : timed.step.command).second) << timed.step.command;
    }
    EXPECT_EQ(commands.size(), 9u);
}

TEST(ScenarioTest, LoadsFilesAndNamesTheFileInErrors) {
    eng::test::TempDir dir;
    // Asserted, because a failed write would otherwise look like a loading error below.
    ASSERT_TRUE(eng::Files::WriteAtomic(dir / "ok.json", R"({"zip": 0})"));
    ASSERT_TRUE(eng::Files::WriteAtomic(dir / "bad.json", R"({"zip": true})"));
    auto ok = LoadScenario(dir / "ok.json");
    ASSERT_TRUE(ok) << ok.error();
    EXPECT_EQ(ok->zip, 0);
    auto bad = LoadScenario(dir / "bad.json");
    EXPECT_FALSE(bad);
    // The error joins the file's name and the place within it: "bad.json" holds true where "zip"
    // needs a number.
    EXPECT_NE(bad.error().find("bad.json: zip"), std::string::npos) << bad.error();
    auto missing = LoadScenario(dir / "missing.json");
    EXPECT_FALSE(missing);
    // A file that cannot be read has no place inside to report, so its name is all that is asked
    // for.
    EXPECT_NE(missing.error().find("missing.json"), std::string::npos);
}

}  // namespace
