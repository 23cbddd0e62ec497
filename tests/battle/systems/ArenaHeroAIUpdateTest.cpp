// The arena hero's machine: start the lane walk, pause it for a fight, resume it when the fight
// is over, and keep walking while the search found nothing locked.
#include <memory>

#include <gtest/gtest.h>

#include "battle/systems/ArenaHeroAIUpdate.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Movement.gen.h"
#include "engine/ecs/EntityManager.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/BattleHarness.h"

namespace wendle::test {
namespace {

using eng::ecs::Entity;
using State = HeroArenaFsm::State;

// One hero goes through the whole cycle. Each stage changes a single input, runs one step and
// reads the state and the requests that step left behind.
TEST(ArenaHeroAIUpdateTest, AHeroWalksItsLanePausesToFightAndResumesWhereItPaused) {
    BattleHarness h;
    auto info = BattleHarness::EmptyPlayers(EBattleGroupType::BattleGroupBandit);
    h.Create(info);
    h.Step();
    eng::ecs::EntityManager& em = h.World().Entities();
    const Entity hero = em.CreateEntity<AttackerTag, HeroArenaFsm, AreanSearchTargetRequest, CustomNavRequest,
                                        LockedTarget, AttackData>();
    HeroArenaFsm& fsm = em.WriteComponent<HeroArenaFsm>(hero);
    fsm.state = State::Start;
    // Must arrive unchanged in the navigation request, so it is given a value other than 0.
    fsm.startIndex = 3;
    fsm.pathNum = 2;
    h.Step();
    EXPECT_EQ(em.GetComponent<HeroArenaFsm>(hero).state, State::Moving);
    const AreanSearchTargetRequest& search = em.GetComponent<AreanSearchTargetRequest>(hero);
    EXPECT_TRUE(search.isAttacker && search.enable);
    EXPECT_EQ(search.rangeType, SearchRangeType::Atk);
    EXPECT_TRUE(em.GetComponent<CustomNavRequest>(hero).start);
    EXPECT_EQ(em.GetComponent<CustomNavRequest>(hero).startIndex, 3);

    // Found but nothing locked: the walk goes on.
    em.WriteComponent<AreanSearchTargetRequest>(hero).find = true;
    h.Step();
    EXPECT_EQ(em.GetComponent<HeroArenaFsm>(hero).state, State::Moving);
    // An entity with nothing but HP is enough to count as a target. The find flag is still true
    // from the stage before, so the lock alone starts the fight.
    const Entity enemy = em.CreateEntity<HP>();
    em.WriteComponent<LockedTarget>(hero).target = enemy;
    h.Step();
    EXPECT_EQ(em.GetComponent<HeroArenaFsm>(hero).state, State::Attack);
    EXPECT_TRUE(em.GetComponent<CustomNavRequest>(hero).pause);
    // Pausing also has to take back the earlier start, or the request would ask for both at once.
    EXPECT_FALSE(em.GetComponent<CustomNavRequest>(hero).start);
    EXPECT_TRUE(em.GetComponent<AttackData>(hero).enable);
    h.Step();
    EXPECT_EQ(em.GetComponent<HeroArenaFsm>(hero).state, State::Attack) << "fighting while the target lives";

    // Only the entity goes; the test leaves LockedTarget as it is.
    em.DestroyEntity(enemy);
    h.Step();  // the fight is over: resume, no new start
    EXPECT_EQ(em.GetComponent<HeroArenaFsm>(hero).state, State::Moving);
    const CustomNavRequest& nav = em.GetComponent<CustomNavRequest>(hero);
    EXPECT_TRUE(nav.resume);
    // Exactly one of the three navigation flags is set after the change, so the walk goes on
    // instead of beginning again at startIndex.
    EXPECT_FALSE(nav.start || nav.pause);
    EXPECT_FALSE(em.GetComponent<AttackData>(hero).enable);
    // The flag was set by the test during the first walk. Going back to Moving from a fight keeps
    // the request, unlike the entry from Start, which fills it in.
    EXPECT_TRUE(em.GetComponent<AreanSearchTargetRequest>(hero).find) << "the search request is not rewritten";
    // The path number outlasts the whole cycle.
    EXPECT_EQ(em.GetComponent<HeroArenaFsm>(hero).pathNum, 2);
}

}  // namespace
}  // namespace wendle::test
