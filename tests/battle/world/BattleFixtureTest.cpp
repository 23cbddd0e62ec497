// The recorded battle fixtures of testdata/battle run in full: the per-step state digest and the
// trace digest equal their goldens, twice in one process, whatever ran before.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "battle/world/BattleScriptReader.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/LogRecording.h"
#include "battle/world/OfflineBattleSession.h"
#include "config/legacy/Config.h"
#include "config/legacy/Item.gen.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/TableTestSupport.h"
#include "ecs/factory/UnitFactory.h"
#include "ecs/UnitState.gen.h"
#include "engine/app/Files.h"
#include "engine/codec/Digest.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/BattleHarness.h"
#include "support/TestPaths.h"

namespace wendle::test {
namespace {

std::string Md5Hex(const std::string& text) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const eng::codec::Md5Digest digest = eng::codec::Md5(eng::codec::ByteView(bytes, text.size()));
    return eng::codec::ToHex(eng::codec::ByteView(digest.data(), digest.size()));
}

/// What one run of a fixture ends with.
struct FixtureRun {
    std::string stateMd5;  ///< MD5 of every step's state line, one line per step
    std::string traceMd5;  ///< MD5 of the battle trace
    size_t traceBytes = 0;
    int fightingSteps = 0;
    int finishRequests = 0;
    bool over = false;
};

// The fixture's own rows: the defender's headquarters (config 1) and the attacker's unused card.
void RegisterFixtureRows() {
    ASSERT_TRUE(Registered<JCBuilding>(R"({"building":{"1":{"id":1,"model":1,"hp":[5000]}}})"));
    auto item = std::make_shared<Item>();
    item->id = 1;
    item->radiusX = 150;
    Config::AddItem(1, std::move(item));
}

FixtureRun RunFixture(const std::string& name) {
    FixtureRun run;
    const std::optional<std::string> text = eng::Files::ReadAll(eng::test::SourceDir() + "/testdata/battle/" + name);
    EXPECT_TRUE(text) << name;
    eng::Result<BattleScript> script = ReadBattleScript(text.value_or(""));
    EXPECT_TRUE(script) << (script ? "" : script.error());
    if (!text || !script) {
        return run;
    }
    BattleHarness h;
    RegisterFixtureRows();
    const std::shared_ptr<BattleCreateInfo> info = MakeCreateInfo(*script);
    auto session = std::make_shared<OfflineBattleSession>(info->mode, info->playerAttack, info->playerDefense,
                                                          script->observeSteps);
    // The attacker's card is never placed, so the battle can end only by its time-out.
    session->SetCanPlaceUnit(true);
    h.InstallSession(session);
    h.Create(info);
    // The buildings of the defender, as the battle map makes them, in ascending id.
    for (const auto& [id, building] : info->playerDefense.PlayerData->building) {
        const eng::Vector2 at{static_cast<float>(building->x) * 0.01f, static_cast<float>(-building->y) * 0.01f};
        EXPECT_FALSE(UnitFactory::CreateBattleUnit(id, building->type, false, at, building->level, "static", 0, 0,
                                                   DefenseOrder::Order::Await)
                         .IsNull());
    }
    h.Launch();

    std::string states;
    const int bound = script->observeSteps + script->fightSteps;
    for (int i = 0; i < bound && !run.over; ++i) {
        h.Step();
        states += h.Digest();
        states += '\n';
        const BattleWorld* world = BattleWorld::Instance();
        run.over = !world || world->WorldPhase() == BattlePhase::Over;
        if (world && world->WorldPhase() == BattlePhase::Fighting) {
            run.fightingSteps = world->FrameCount();
        }
    }
    run.stateMd5 = Md5Hex(states);
    run.traceMd5 = Md5Hex(std::string(LogRecording::Text()));
    run.traceBytes = LogRecording::Text().size();
    for (const std::string& call : session->Calls()) {
        run.finishRequests += call.rfind("ReqBeFinish", 0) == 0 ? 1 : 0;
    }
    return run;
}

// The goldens: "state <md5>" and "trace <md5>" lines. A change says why in its commit.
std::string Golden(const std::string& name, const std::string& kind) {
    const std::optional<std::string> text = eng::Files::ReadAll(eng::test::SourceDir() + "/testdata/battle/" + name);
    if (!text) {
        return {};
    }
    const size_t at = text->find(kind + " ");
    return at == std::string::npos ? std::string() : text->substr(at + kind.size() + 1, 32);
}

TEST(BattleFixtureTest, TheTimeOutFixtureEndsOnceByItsTimeOutWithItsGoldenDigests) {
    const FixtureRun first = RunFixture("f0.json");
    EXPECT_TRUE(first.over);
    EXPECT_EQ(first.finishRequests, 1);
    // 300 s of fighting in 0.0333 s steps: the time-out fires at the 9010th fighting step.
    EXPECT_EQ(first.fightingSteps, 9010);
    EXPECT_GT(first.traceBytes, 0u);
    EXPECT_EQ(first.stateMd5, Golden("f0.golden", "state")) << "state " << first.stateMd5;
    EXPECT_EQ(first.traceMd5, Golden("f0.golden", "trace")) << "trace " << first.traceMd5;

    const FixtureRun second = RunFixture("f0.json");
    EXPECT_EQ(second.stateMd5, first.stateMd5);
    EXPECT_EQ(second.traceMd5, first.traceMd5);
}

}  // namespace
}  // namespace wendle::test
