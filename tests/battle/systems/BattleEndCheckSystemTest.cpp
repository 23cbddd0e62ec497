// The end check: wipe-outs by the mode's style, cards still in hand, one finish per battle, the
// attacker's die-out reported on change, the defense and arena checks, the tutorial's own end
// and the replay that is left to its recorded last frame.
#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/PlaybackInput.gen.h"
#include "battle/systems/BattleFrameSystems.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EntityManager.h"
#include "events/catalog/BattleEvents.gen.h"
#include "events/CEventOwner.h"
#include "support/BattleHarness.h"
#include "support/DebugSwitch.h"
#include "support/EngineHarness.h"
#include "util/io/UtilityFile.h"
#include "util/log/DebugConfig.h"

namespace wendle::test {
namespace {

using eng::ecs::Entity;

// Selects the type tags a test unit gets. AirForce is an army unit with one tag more, not a
// separate type beside it.
enum class Kind { Building, Army, AirForce, Hero };

struct EndBench {
    // Must stay above em: members are initialised in the order of declaration, and em is bound to
    // the entity manager inside this harness.
    BattleHarness h;
    eng::ecs::EntityManager& em;

    // Runs a battle whose players bring no units, so the sides consist of what the test adds.
    // canPlace tells the session whether the attacker still has cards to play, which decides if
    // losing all attackers ends an ordinary battle.
    explicit EndBench(EBattleGroupType mode, bool canPlace = false) : em(h.World().Entities()) {
        auto info = BattleHarness::EmptyPlayers(mode);
        if (mode == EBattleGroupType::Playback) {
            info->playbackInput = std::make_shared<PlaybackInput>();
            info->playbackInput->frameTotal = 3000;  // its time runs out long after the test
        }
        // Made by hand so that the card setting is in place before the battle is created. The
        // order is session, Create, Launch.
        auto session =
            std::make_shared<OfflineBattleSession>(info->mode, info->playerAttack, info->playerDefense, h.observeSteps);
        session->SetCanPlaceUnit(canPlace);
        h.InstallSession(session);
        h.Create(info);
        h.Launch();
    }
    // Creates a bare entity with hit points, a side tag and its kind. Add the units before
    // stepping into the fight, because a side without units already counts as gone.
    Entity Unit(bool attacker, Kind kind) {
        const Entity e = em.CreateEntity<FightUnitTag, HP>();
        if (attacker) {
            em.AddComponent<AttackerTag>(e);
        } else {
            em.AddComponent<DefenderTag>(e);
        }
        switch (kind) {
            case Kind::Building:
                em.AddComponent<UnitBuildingType>(e);
                break;
            case Kind::AirForce:
                em.AddComponent<ArmyAirForce>(e);
                // An air force unit needs UnitArmyType as well. With a break here it would carry
                // the air force tag alone.
                [[fallthrough]];
            case Kind::Army:
                em.AddComponent<UnitArmyType>(e);
                break;
            case Kind::Hero:
                em.AddComponent<UnitHeroType>(e);
                break;
        }
        return e;
    }
    // Steps until the session is fighting (bounded by the observation steps and a margin).
    void ToFighting() {
        for (int i = 0; i < h.observeSteps + 8 && h.Session()->CurrentPhase() != BattlePhase::Fighting; ++i) {
            h.Step();
        }
        // A failed assertion in a helper leaves just the helper, so the calling test still runs
        // on.
        ASSERT_EQ(h.Session()->CurrentPhase(), BattlePhase::Fighting);
    }
    // Matches the start of a call, so the length of the prefix sets how strict the count is:
    // "ReqBeFinish" takes any result, "ReqBeFinish false" that one, and a die-out name without its
    // number takes every value.
    [[nodiscard]] size_t Count(const std::string& prefix) {
        const std::vector<std::string>& calls = h.Session()->Calls();
        return static_cast<size_t>(
            std::count_if(calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
    }
};

// No attacker exists from the start, but cards are left, so the battle must stay open while the
// loss is still reported.
TEST(BattleEndCheckSystemTest, AttackersGoneWithCardsLeftDoNotFinishButTheirDieoutIsReported) {
    EndBench b(EBattleGroupType::BattleGroupHonor, true);
    (void)b.Unit(false, Kind::Building);
    b.ToFighting();
    b.h.Step(3);
    EXPECT_EQ(b.Count("ReqBeFinish"), 0u);
    // 65793 is 65536 + 256 + 1. The die-out test below shows 65536 with no steered air force and 1
    // more once the land army is gone; 256 is absent there while a hero stands.
    EXPECT_EQ(b.Count("OnAttackerUnitDieout 65793 heroes"), 1u);  // once, not every step
    EXPECT_FALSE(BattleEndCheckSystem::Instance()->IsWinnerOut());
}

TEST(BattleEndCheckSystemTest, AttackersGoneWithoutCardsFinishOnce) {
    EndBench b(EBattleGroupType::BattleGroupHonor);
    (void)b.Unit(false, Kind::Building);
    const Entity soldier = b.Unit(true, Kind::Army);
    b.ToFighting();
    // A step with the soldier alive shows that the later finish comes from its loss and not from
    // the missing cards.
    b.h.Step();
    EXPECT_EQ(b.Count("ReqBeFinish"), 0u);
    b.em.DestroyEntity(soldier);
    // Several steps, so that a finish requested again in each step would show as more than one.
    b.h.Step(3);
    EXPECT_EQ(b.Count("ReqBeFinish false"), 1u);
    EXPECT_TRUE(BattleEndCheckSystem::Instance()->IsWinnerOut());
}

// Cards are left, so the loss of the attackers alone would not end this battle. The last building
// does, and the attackers going in the same step must not add a second finish.
TEST(BattleEndCheckSystemTest, TheLastBuildingAndTheLastAttackerGoneTogetherFinishOnce) {
    EndBench b(EBattleGroupType::BattleGroupHonor, true);
    const Entity building = b.Unit(false, Kind::Building);
    const Entity soldier = b.Unit(true, Kind::Army);
    b.ToFighting();
    b.em.DestroyEntity(building);
    b.em.DestroyEntity(soldier);
    b.h.Step(3);
    EXPECT_EQ(b.Count("ReqBeFinish false"), 1u);
}

// The end check writes its outcome line through the game's log, which passes errors only while the
// debug switch is on: the test turns it on through the debug settings file, as a tester would.
void DebugSwitchOn() { ASSERT_TRUE(wendle::test::SetDebugSwitch(true)); }

// Each case removes one side or both after a step with both standing. With both gone and no cards
// left, the line names the attacker's side as the loser, so that branch is taken before the
// building branch.
TEST(BattleEndCheckSystemTest, TheFinishWritesWhichSideLostOnce) {
    struct Case {
        const char* name;
        bool removeBuilding;
        bool removeAttacker;
        const char* line;
    } const cases[] = {
        {"attackers gone, no cards left", false, true, "xxxx 一般战斗结束：我方失败"},
        {"the last building gone", true, false, "xxxx 一般战斗结束：敌方失败"},
        {"both in one step: the attacker branch", true, true, "xxxx 一般战斗结束：我方失败"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EndBench b(EBattleGroupType::BattleGroupHonor);
        DebugSwitchOn();
        // Opened inside the loop, after the battle is launched, so each case starts with a new
        // battle and no messages from the case before.
        eng::test::LogCapture log;
        const Entity building = b.Unit(false, Kind::Building);
        const Entity soldier = b.Unit(true, Kind::Army);
        b.ToFighting();
        b.h.Step();
        EXPECT_EQ(b.Count("ReqBeFinish"), 0u);
        if (c.removeBuilding) {
            b.em.DestroyEntity(building);
        }
        if (c.removeAttacker) {
            b.em.DestroyEntity(soldier);
        }
        b.h.Step(3);
        EXPECT_EQ(b.Count("ReqBeFinish false"), 1u);
        size_t lines = 0;
        size_t outcomes = 0;
        for (const auto& [type, text] : log.Messages()) {
            // The whole text must match here, while the next line counts an outcome for either
            // side. Both totals at 1 rule out a second line that names the other loser.
            lines += text == c.line ? 1 : 0;
            outcomes += text.find("一般战斗结束") != std::string::npos ? 1 : 0;
        }
        EXPECT_EQ(lines, 1u);
        EXPECT_EQ(outcomes, 1u) << "one outcome line per battle";
    }
}

// The mode decides which defenders count: buildings in an ordinary battle, the others in a boss
// battle. One attacker stays alive in every case, so a finish can come only from the defenders'
// side.
TEST(BattleEndCheckSystemTest, TheDefenderIsOutByItsModesStyle) {
    struct Case {
        const char* name;
        EBattleGroupType mode;
        bool removeBuilding;  // else the last non-building defender goes
        size_t finishes;
    } const cases[] = {
        {"ordinary battle: last building", EBattleGroupType::BattleGroupHonor, true, 1},
        {"ordinary battle: units do not count", EBattleGroupType::BattleGroupHonor, false, 0},
        {"boss battle: last non-building defender", EBattleGroupType::CampaignBoss, false, 1},
        {"boss battle: buildings do not count", EBattleGroupType::CampaignBoss, true, 0},
        {"replay: left to its last frame", EBattleGroupType::Playback, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EndBench b(c.mode);
        const Entity building = b.Unit(false, Kind::Building);
        const Entity guard = b.Unit(false, Kind::Army);
        (void)b.Unit(true, Kind::Army);
        b.ToFighting();
        // Removes one defender and keeps the other. In the boss case the guard goes, the building
        // still stands, and the battle ends all the same.
        b.em.DestroyEntity(c.removeBuilding ? building : guard);
        b.h.Step(2);
        EXPECT_EQ(b.Count("ReqBeFinish false"), c.finishes);
    }
}

// Hero, land unit and automatic air unit start together and give 65536, as the automatic one does
// not count as air force. Losing the land unit adds 1 and gives 65537. Steps without a change add
// no report.
TEST(BattleEndCheckSystemTest, TheDieoutIsReportedOnlyWhenItChanges) {
    EndBench b(EBattleGroupType::BattleGroupHonor);
    (void)b.Unit(false, Kind::Building);
    (void)b.Unit(true, Kind::Hero);
    const Entity land = b.Unit(true, Kind::Army);
    const Entity air = b.Unit(true, Kind::AirForce);
    b.em.AddComponent<BattleAutoAirForceFsm>(air);  // not steered by the player
    b.ToFighting();
    b.h.Step(2);
    EXPECT_EQ(b.Count("OnAttackerUnitDieout 65536"), 1u);  // no steered air force from the start
    b.em.DestroyEntity(land);
    b.h.Step(2);
    EXPECT_EQ(b.Count("OnAttackerUnitDieout 65537"), 1u);
    // Counts reports of any value: the two above are all there are, although several fighting
    // steps were run.
    EXPECT_EQ(b.Count("OnAttackerUnitDieout"), 2u);
    EXPECT_EQ(b.Count("ReqBeFinish"), 0u);  // a hero still stands
}

// No attacker is made and no cards are left, which would end an ordinary battle. Here nothing
// finishes until the building falls.
TEST(BattleEndCheckSystemTest, ADefenseBattleEndsWithItsLastBuildingAndReportsTheDefendersDieoutEveryStep) {
    EndBench b(EBattleGroupType::CampaignDefense);
    const Entity building = b.Unit(false, Kind::Building);
    (void)b.Unit(false, Kind::Hero);
    b.ToFighting();
    b.h.Step(3);
    // A lower bound, because the steps that lead into the fight may add reports of their own to
    // these three.
    EXPECT_GE(b.Count("OnDefenderUnitDieout 65793"), 3u);
    EXPECT_EQ(b.Count("ReqBeFinish"), 0u);
    b.em.DestroyEntity(building);
    b.h.Step(3);
    EXPECT_EQ(b.Count("ReqBeFinish false"), 1u);
}

// The loss of one side's heroes is not enough; the second must follow. The building stands to the
// end, so it plays no part in the finish.
TEST(BattleEndCheckSystemTest, TheHeroArenaEndsWhenBothSidesHeroesAreGone) {
    EndBench b(EBattleGroupType::BattleGroupHeroArena);
    (void)b.Unit(false, Kind::Building);
    const Entity mine = b.Unit(true, Kind::Hero);
    const Entity theirs = b.Unit(false, Kind::Hero);
    b.ToFighting();
    b.em.DestroyEntity(mine);
    b.h.Step(2);
    EXPECT_EQ(b.Count("ReqBeFinish"), 0u);
    b.em.DestroyEntity(theirs);
    b.h.Step(2);
    EXPECT_EQ(b.Count("ReqBeFinish false"), 1u);
}

// Counts the tutorial's end events for as long as it lives. The handler captures this, so the
// object must stay where it was built.
class GuideEndListener : public CEventOwner {
public:
    int ends = 0;
    GuideEndListener() {
        CEventManager::RegEventHandler<CEvent::BattleEvt::GuideBattleEnd>(
            this, [this](const EventSender&, const CEvent::BattleEvt::GuideBattleEnd&) { ++ends; });
    }
    // Removes the handler registered under this owner. Left in place, it would be called with a
    // pointer to a destroyed listener.
    ~GuideEndListener() { CEventManager::UnregEventHandler(this); }
};

// Steps directly without waiting for the fighting phase, since this check does not depend on it.
// The listener is declared before the bench and so outlives the battle.
TEST(BattleEndCheckSystemTest, TheTutorialEndsWithItsOwnEventOnceItsDefendersAreGoneInAnyPhase) {
    GuideEndListener listener;
    EndBench b(EBattleGroupType::Guide);
    const Entity building = b.Unit(false, Kind::Building);
    b.h.Step(2);
    EXPECT_EQ(listener.ends, 0);
    b.em.DestroyEntity(building);
    b.h.Step(3);
    // Three steps follow the loss, so one event also shows that it is not sent again in each step.
    // The ordinary finish request is not used in this mode.
    EXPECT_EQ(listener.ends, 1);
    EXPECT_EQ(b.Count("ReqBeFinish"), 0u);
}

}  // namespace
}  // namespace wendle::test
