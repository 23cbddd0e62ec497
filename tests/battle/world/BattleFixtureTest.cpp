// The recorded battle fixtures of testdata/battle run in full: the per-step state digest and the
// trace digest equal their goldens, twice in one process, whatever ran before, and whatever the
// frame rate or the presentation. F0 ends by its time-out; F1, on the fixtures' own config
// package, ends when its attackers have destroyed every building; F1T is F1 with hero talents
// and a buff skill, F1A F1 with automatic air forces and a doctor on each side, F1AB F1A whose
// defending hero summons two automatic air forces. F2 is the large one: 140 buildings (60 walls,
// 24 turrets), 40 units and 6 heroes defend against 150 attackers (20 air forces, 5 heroes) that
// come in three waves a minute apart.
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/systems/BattleHpUpdateSystem.h"
#include "battle/systems/BuffCreateSystem.h"
#include "battle/systems/HeroTalentSystem.h"
#include "BattleFixtureRun.h"
#include "ecs/battle/BattleSkill.gen.h"
#include "ecs/Placement.gen.h"

namespace wendle::test {
namespace {

TEST(BattleFixtureTest, TheTimeOutFixtureEndsOnceByItsTimeOutWithItsGoldenDigests) {
    const FixtureRun first = RunFixture("f0.json");
    EXPECT_TRUE(first.over);
    EXPECT_EQ(first.finishRequests, 1);
    // 300 s of fighting in 0.0333 s steps: the time-out fires at the 9010th fighting step.
    EXPECT_EQ(first.fightingSteps, 9010);
    EXPECT_GT(first.traceBytes, 0u);
    EXPECT_EQ(first.stateMd5, FixtureGolden("f0.golden", "state")) << "state " << first.stateMd5;
    EXPECT_EQ(first.traceMd5, FixtureGolden("f0.golden", "trace")) << "trace " << first.traceMd5;

    const FixtureRun second = RunFixture("f0.json");
    EXPECT_EQ(second.stateMd5, first.stateMd5);
    EXPECT_EQ(second.traceMd5, first.traceMd5);
}

TEST(BattleFixtureTest, TheFightFixtureEndsOnceWithEveryBuildingDestroyedAndItsGoldenDigests) {
    // After F0 in the same process, and twice: nothing of an earlier battle may leak into it.
    (void)RunFixture("f0.json");
    const FixtureRun first = RunFixture("f1.json");
    EXPECT_TRUE(first.over);
    EXPECT_EQ(first.finishRequests, 1);
    // The world placed the three buildings after the defender's hero (1, its skill 2) and units
    // (3, 4), and the death check collected every one of them.
    EXPECT_EQ(first.defenderBuildings, 3u);
    EXPECT_EQ(first.buildings, (std::vector<std::string>{"5", "6", "7"}));
    for (const std::string& building : first.buildings) {
        EXPECT_NE(std::find(first.dead.begin(), first.dead.end(), building), first.dead.end()) << building;
    }
    EXPECT_GT(first.livingAttackers, 0u);
    // Well before the 9010th fighting step of the time-out.
    EXPECT_GT(first.fightingSteps, 400);
    EXPECT_LT(first.fightingSteps, 4500);
    EXPECT_EQ(first.stateMd5, FixtureGolden("f1.golden", "state")) << "state " << first.stateMd5;
    EXPECT_EQ(first.traceMd5, FixtureGolden("f1.golden", "trace")) << "trace " << first.traceMd5;

    const FixtureRun second = RunFixture("f1.json");
    EXPECT_EQ(second.stateMd5, first.stateMd5);
    EXPECT_EQ(second.traceMd5, first.traceMd5);
    EXPECT_EQ(second.fightingSteps, first.fightingSteps);

    // One script read once and run twice: the battles work on copies of its records.
    const std::optional<BattleScript> script = ReadFixtureScript("f1.json");
    ASSERT_TRUE(script);
    EXPECT_EQ(RunFixtureScript(*script).stateMd5, first.stateMd5);
    EXPECT_EQ(RunFixtureScript(*script).stateMd5, first.stateMd5);
}

// The step where two runs' state lines first part, or the shorter run's length when one is the
// other's beginning: named in the failure so that a leak is found at its first step.
size_t FirstParting(const FixtureRun& a, const FixtureRun& b) {
    const size_t common = std::min(a.stateLines.size(), b.stateLines.size());
    for (size_t step = 0; step < common; ++step) {
        if (a.stateLines[step] != b.stateLines[step]) {
            return step;
        }
    }
    return common;
}

TEST(BattleFixtureTest, TheFightFixtureRunTwiceOnOneBenchFightsTheSameBothTimes) {
    // A second battle in the same engine and entity world, after the first one's world is
    // destroyed, as a replay restarted in the program: nothing of the first may survive.
    const std::optional<BattleScript> script = ReadFixtureScript("f1.json");
    ASSERT_TRUE(script);
    BattleHarness h;
    LoadFixtureConfig(h, *script);
    const FixtureRun first = RunFixtureOn(h, *script);
    const FixtureRun second = RunFixtureOn(h, *script);
    for (const FixtureRun* run : {&first, &second}) {
        EXPECT_TRUE(run->over);
        EXPECT_EQ(run->finishRequests, 1);
        EXPECT_EQ(run->stateMd5, FixtureGolden("f1.golden", "state")) << "state " << run->stateMd5;
        EXPECT_EQ(run->traceMd5, FixtureGolden("f1.golden", "trace")) << "trace " << run->traceMd5;
    }
    EXPECT_EQ(second.fightingSteps, first.fightingSteps);
    EXPECT_EQ(second.stateLines.size(), first.stateLines.size());
    const size_t parting = FirstParting(first, second);
    if (parting < std::min(first.stateLines.size(), second.stateLines.size())) {
        ADD_FAILURE() << "the runs part at step " << parting << ":\n"
                      << first.stateLines[parting] << "\n"
                      << second.stateLines[parting];
    }
}

// What a fixture's battle did besides its digests, counted before the systems that act on it.
struct Exercised {
    size_t skillBuffs = 0;             ///< buff requests of hero skills
    size_t teamHeals = 0;              ///< team heal buffs of the phase talents
    size_t talentStuns = 0;            ///< stun buffs of the attack talents
    size_t reborns = 0;                ///< death talents that revive
    size_t mostBuffs = 0;              ///< the most buff entities alive at once
    size_t airAtEdge[2] = {};          ///< air forces entering at the map edge: defender, attacker
    size_t cures[2] = {};              ///< doctor heals: defender, attacker
    std::set<eng::ecs::Entity> shown;  ///< the air forces already seen entering
    std::string last;                  ///< the system before this one

    void Watch(const eng::ecs::SystemBase& system) {
        eng::ecs::EntityManager& em = system.GetWorld().Entities();
        const std::string& name = system.Name();
        BuffCreateSystem* buffs = BuffCreateSystem::Instance();
        HeroTalentSystem* talents = HeroTalentSystem::Instance();
        BattleHpUpdateSystem* hp = system.GetWorld().GetExistingSystem<BattleHpUpdateSystem>();
        if (name == "BuffCreateSystem" && buffs) {
            skillBuffs += buffs->SkillBuffCreateList().size();
            for (const TalentBuffCreateInfo& info : buffs->TalentBuffCreateList()) {
                teamHeals += info.type == BuffType::AddHpOnce ? 1 : 0;
                talentStuns += info.type == BuffType::Dizziness ? 1 : 0;
            }
            eng::ecs::Query live(em, eng::ecs::QueryDesc().With<BuffStatus>());
            mostBuffs = std::max(mostBuffs, static_cast<size_t>(live.CalculateEntityCount()));
        } else if (name == "HeroTalentSystem" && talents) {
            for (const TalentTriggerInfo& info : talents->TalentTriggerList()) {
                reborns += info.type == TalentBuffType::DeadReborn ? 1 : 0;
            }
        } else if (name == "BattleHpUpdateSystem" && hp) {
            for (const CurePiece& cure : hp->CureList()) {
                if (em.Exists(cure.source) && em.HasComponent<CureArgs>(cure.source)) {
                    ++cures[em.HasComponent<AttackerTag>(cure.source) ? 1 : 0];
                }
            }
        }
        if (last == "AttackerAutoAirForceAIUpdate" || last == "DefenderAutoAirForceAIUpdate") {
            // An air force is drawn from the step it is put on the map's border.
            const eng::Rect& r = GlobalSetting::MapArea;
            eng::ecs::Query air(em, eng::ecs::QueryDesc().With<BattleAutoAirForceFsm, VisibleState, Position>());
            for (const eng::ecs::Entity e : air.ToEntityArray()) {
                const eng::Vector2 p = em.GetComponent<Position>(e).position;
                const auto near = [](float a, float b) { return std::fabs(a - b) < 0.001f; };
                const bool inside = p.x >= r.x - 0.001f && p.x <= r.x + r.width + 0.001f && p.y >= r.y - 0.001f &&
                                    p.y <= r.y + r.height + 0.001f;
                const bool border =
                    near(p.x, r.x) || near(p.x, r.x + r.width) || near(p.y, r.y) || near(p.y, r.y + r.height);
                if (shown.insert(e).second && inside && border) {
                    ++airAtEdge[em.HasComponent<AttackerTag>(e) ? 1 : 0];
                }
            }
        }
        last = name;
    }
};

FixtureRun RunWatched(const std::string& name, Exercised& exercised) {
    const std::optional<BattleScript> script = ReadFixtureScript(name);
    FixtureBench bench;
    bench.watch = [&](const eng::ecs::SystemBase& system) { exercised.Watch(system); };
    return script ? RunFixtureScript(*script, {}, bench) : FixtureRun{};
}

// Runs the fixture `name` watched, after F0 so its digests cannot hang on being the process's first
// battle, then again unwatched: it ends once, with its golden digests both times. The first run
// is returned for the fixture's own checks.
FixtureRun ExpectGoldenWatchedAndAgain(const std::string& name, Exercised& exercised) {
    SCOPED_TRACE(name);
    (void)RunFixture("f0.json");
    const FixtureRun first = RunWatched(name + ".json", exercised);
    EXPECT_TRUE(first.over);
    EXPECT_EQ(first.finishRequests, 1);
    EXPECT_EQ(first.stateMd5, FixtureGolden(name + ".golden", "state")) << "state " << first.stateMd5;
    EXPECT_EQ(first.traceMd5, FixtureGolden(name + ".golden", "trace")) << "trace " << first.traceMd5;

    const FixtureRun second = RunFixture(name + ".json");
    EXPECT_EQ(second.stateMd5, first.stateMd5);
    EXPECT_EQ(second.traceMd5, first.traceMd5);
    return first;
}

TEST(BattleFixtureTest, TheTalentFixtureRunsItsBuffSkillAndTalentsToItsGoldenDigests) {
    Exercised did;
    const FixtureRun first = ExpectGoldenWatchedAndAgain("f1t", did);
    EXPECT_GT(did.skillBuffs, 0u);
    EXPECT_GT(did.mostBuffs, 0u);
    // The phase talent heals both attacking heroes once, its owner included.
    EXPECT_EQ(did.teamHeals, 2u);
    EXPECT_GT(did.talentStuns, 0u);
    // The defender's hero revives once: the used talent is gone.
    EXPECT_EQ(did.reborns, 1u);
    // The talents and the skill change the battle: its digest is not F1's.
    EXPECT_NE(first.stateMd5, FixtureGolden("f1.golden", "state"));
}

TEST(BattleFixtureTest, TheAirAndDoctorFixtureRunsBothSidesMachinesToItsGoldenDigests) {
    Exercised did;
    (void)ExpectGoldenWatchedAndAgain("f1a", did);
    // The attacker's air forces entered at the map's border (a defender's come from no record),
    // and both doctors healed.
    EXPECT_GE(did.airAtEdge[1], 2u);
    EXPECT_EQ(did.airAtEdge[0], 0u);
    EXPECT_GE(did.cures[1], 1u);
    EXPECT_GE(did.cures[0], 1u);
}

TEST(BattleFixtureTest, TheAirOnBothSidesFixtureFliesTheDefendersSummonedAirForcesToItsGoldenDigests) {
    Exercised did;
    const FixtureRun first = ExpectGoldenWatchedAndAgain("f1ab", did);
    // The defender's hero summons its two air forces in the fight; they enter at the border as
    // the attacker's do.
    EXPECT_GE(did.airAtEdge[0], 2u);
    EXPECT_GE(did.airAtEdge[1], 2u);
    EXPECT_GE(did.cures[1], 1u);
    EXPECT_GE(did.cures[0], 1u);
    EXPECT_NE(first.stateMd5, FixtureGolden("f1a.golden", "state"));
}

TEST(BattleFixtureTest, TheLargeFixtureRunsItsThreeWavesToItsGoldenDigests) {
    Exercised did;
    const FixtureRun first = ExpectGoldenWatchedAndAgain("f2", did);
    EXPECT_EQ(first.defenderBuildings, 140u);
    ASSERT_EQ(first.buildings.size(), 140u);
    // The walls are no goal of the end check: the battle ends when the 80 other buildings are down.
    size_t fallen = 0;
    for (const std::string& building : first.buildings) {
        fallen += std::find(first.dead.begin(), first.dead.end(), building) != first.dead.end() ? 1 : 0;
    }
    EXPECT_GE(fallen, 80u);
    EXPECT_GT(first.livingAttackers, 0u);
    // The third wave lands at fighting frame 3600 and fights; the end comes before the time-out.
    EXPECT_GT(first.fightingSteps, 3600);
    EXPECT_LT(first.fightingSteps, 9010);
    // Every one of the attacker's twenty air forces entered at the map's border, and its doctors healed.
    EXPECT_EQ(did.airAtEdge[1], 20u);
    EXPECT_GE(did.cures[1], 1u);
}

// Every fight fixture at every frame rate the program draws at, and with its presentation off.
struct FrameForm {
    const char* fixture;
    double framesPerSecond;  ///< 0: one frame per logic step
    bool presentation;
};

// Names the case, so the test's name does not carry the fixture name's address.
void PrintTo(const FrameForm& form, std::ostream* os) {
    *os << form.fixture << " at " << form.framesPerSecond << " fps" << (form.presentation ? "" : ", no presentation");
}

class BattleFixtureFrameTest : public ::testing::TestWithParam<FrameForm> {};

TEST_P(BattleFixtureFrameTest, GivesTheGoldenDigests) {
    const FrameForm form = GetParam();
    const std::string name = form.fixture;
    const std::optional<BattleScript> script = ReadFixtureScript(name + ".json");
    ASSERT_TRUE(script);
    FixtureBench bench;
    if (form.framesPerSecond > 0) {
        bench.frameSeconds = 1.0 / form.framesPerSecond;
    }
    bench.presentation = form.presentation;
    const FixtureRun run = RunFixtureScript(*script, {}, bench);
    EXPECT_TRUE(run.over);
    EXPECT_EQ(run.stateMd5, FixtureGolden(name + ".golden", "state")) << "state " << run.stateMd5;
    EXPECT_EQ(run.traceMd5, FixtureGolden(name + ".golden", "trace")) << "trace " << run.traceMd5;
}

std::vector<FrameForm> FrameForms() {
    std::vector<FrameForm> forms;
    for (const char* fixture : {"f1", "f1t", "f1a", "f1ab"}) {
        for (const double fps : {30.0, 60.0, 144.0}) {
            forms.push_back({fixture, fps, true});
        }
        forms.push_back({fixture, 0.0, false});
    }
    // The large fixture's battle is long: one frame rate, and without the presentation, where its
    // units share storage blocks differently.
    forms.push_back({"f2", 60.0, true});
    forms.push_back({"f2", 0.0, false});
    return forms;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, BattleFixtureFrameTest, ::testing::ValuesIn(FrameForms()),
                         [](const ::testing::TestParamInfo<FrameForm>& info) {
                             return std::string(info.param.fixture) + "_" +
                                    (info.param.presentation
                                         ? std::to_string(static_cast<int>(info.param.framesPerSecond)) + "fps"
                                         : std::string("NoPresentation"));
                         });

}  // namespace
}  // namespace wendle::test
