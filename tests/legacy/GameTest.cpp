// The legacy engine's holder: start-up values, what Init replaces and keeps, the world record, the mode queries and a
// reset.
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/GlobalState.h"
#include "legacy/ABTest.h"
#include "legacy/Attack.h"
#include "legacy/CommonUtil.h"
#include "legacy/EntityManager.h"
#include "legacy/Game.h"
#include "legacy/GameWorld.h"
#include "legacy/HVRandom.h"
#include "legacy/LegacyTestSupport.h"
#include "legacy/ModeManager.h"
#include "legacy/Pathing.h"
#include "legacy/Tick.h"

namespace wendle::legacy::test {
namespace {

class GameTest : public LegacyTest {};

// The values right after start-up, checked after the first Init and after a reset.
void ExpectStartUpValues() {
    // A failed ASSERT leaves only this helper, not the test that called it. It still keeps the
    // lines below from following a null pointer.
    ASSERT_NE(Game::EntityMgr(), nullptr);
    ASSERT_NE(Game::Pathing(), nullptr);
    ASSERT_NE(Game::World(), nullptr);
    EXPECT_TRUE(Game::EntityMgr()->IsHero(6000));
    EXPECT_TRUE(Game::EntityMgr()->GetBuildings().empty());
    EXPECT_TRUE(Game::EntityMgr()->GetUnits().empty());
    EXPECT_EQ(Game::World()->BaseId(), 0);
    EXPECT_EQ(Game::World()->UserId(), 0);
    EXPECT_EQ(Game::World()->Level(), 0);
    EXPECT_EQ(Game::World()->Honor(), 0);
    EXPECT_EQ(Game::World()->UserName, "");
    EXPECT_FALSE(Game::IsHalt());
    EXPECT_FALSE(Game::ab().IsAIEnabled);
    EXPECT_FALSE(Game::ab().IsInAppBillingV3Enabled);
    EXPECT_FALSE(Game::attack().IsStarted());
    EXPECT_EQ(ModeManager::CurrentMode(), GAME_MODE::MODE_ATTACK);
    // The number is pinned as well as the name, because the waiting-base slots carry a mode as a
    // plain integer.
    EXPECT_EQ(static_cast<int>(ModeManager::CurrentMode()), 3);
    EXPECT_EQ(Tick::GetSecondPassed(), 0);
    EXPECT_EQ(Game::rand().m_stype, "");
    EXPECT_EQ(Game::BattleRandom().m_stype, "battle");
}

TEST_F(GameTest, InitLeavesTheStartUpValues) {
    EXPECT_EQ(Game::EntityMgr(), nullptr) << "nothing before Init";
    EXPECT_EQ(Game::Pathing(), nullptr);
    EXPECT_EQ(Game::World(), nullptr);
    Game::Init();
    ExpectStartUpValues();
}

// Everything is moved away from its start value before the second Init, so each check can tell a
// replaced object from a kept one. Pointers from EntityMgr, Pathing and World must be fetched
// again after Init, while the switches, the attack record, the halt flag and the generators carry
// on.
TEST_F(GameTest, InitReplacesTheManagerGridAndWorldAndKeepsTheRest) {
    Game::Init();
    Game::World()->SetBaseId(2001);
    Game::EntityMgr()->DefendUnitCount = 4;
    Game::Pathing()->IsTarget = true;
    Game::ab().IsPKEnabled = true;
    Game::attack().Start();
    Game::SetIsHalt(true);
    const int32_t draw = Game::rand().NextInt();

    Game::Init();
    EXPECT_EQ(Game::World()->BaseId(), 0) << "a fresh world";
    EXPECT_EQ(Game::EntityMgr()->DefendUnitCount, 0) << "a fresh manager";
    EXPECT_FALSE(Game::Pathing()->IsTarget) << "a fresh grid";
    EXPECT_TRUE(Game::ab().IsPKEnabled) << "the switches stay";
    EXPECT_TRUE(Game::attack().IsStarted()) << "the attack record stays";
    EXPECT_TRUE(Game::IsHalt());
    // A new generator starts from the same seed as Game::rand did, so after one discarded draw
    // both stand at the second number. Had Init reseeded the generator, Game::rand would give its
    // first number again.
    HVRandom again;
    (void)again.NextInt();
    EXPECT_EQ(Game::rand().NextInt(), again.NextInt()) << "the generator goes on where it was: " << draw;
}

TEST_F(GameTest, TheGeneratorsAreSeededFromTheWallClockInWholeSeconds) {
    HVRandom expected;
    // The division drops the part below a second, so all starts within the same second give the
    // same sequence.
    expected.Init(static_cast<int32_t>(kWallMicros / 1'000'000));
    h.time().SetWallUtcMicros(kWallMicros + 500'000);  // still the same second
    for (int i = 0; i < 5; ++i) {
        const int32_t want = expected.NextInt();
        EXPECT_EQ(Game::rand().NextInt(), want) << i;
        // Both generators are drawn once in each turn and both must match the same number. If they
        // shared one state, the second draw would already be the next number of the sequence.
        EXPECT_EQ(Game::BattleRandom().NextInt(), want) << "both alike until one is reseeded: " << i;
    }
}

// The changes are spread over the holder, ModeManager and Tick, because one reset has to reach the
// state of all of them. The reset alone leaves no entity manager, so Init is needed before the
// start-up values can be checked.
TEST_F(GameTest, ResetOfTheGlobalStateGivesTheStartUpValuesAgain) {
    Game::Init();
    Game::World()->SetBaseId(7);
    Game::World()->UserName = "owner";
    Game::SetIsHalt(true);
    Game::ab().Setup(nullptr);
    Game::attack().Start();
    ModeManager::SetWaitingLoadBase(1, 2, 3, 4);
    ModeManager::SetIsSaving(true);
    Tick::AdvanceTime(1.5f);

    eng::ResetGlobalState();
    EXPECT_EQ(Game::EntityMgr(), nullptr);
    Game::Init();
    ExpectStartUpValues();
    // After a reset the slot reads 0, its start value, and not the -1 that ClearWaitingLoadBase
    // writes.
    EXPECT_EQ(ModeManager::GetWaitingLoadBaseUserId(), 0);
    EXPECT_FALSE(ModeManager::IsSaving());
}

TEST_F(GameTest, WorldPropertiesStoreWhatTheyAreGiven) {
    GameWorld world;
    // Each row ties a setter to its getter and its field through member pointers. Reading the
    // field directly as well shows that the value is stored as given and that no setter writes
    // into another property's field.
    struct Case {
        void (GameWorld::*set)(int32_t);
        int32_t (GameWorld::*get)() const;
        int32_t GameWorld::*field;
    } cases[] = {
        {&GameWorld::SetBaseId, &GameWorld::BaseId, &GameWorld::m_nBaseId},
        {&GameWorld::SetUserId, &GameWorld::UserId, &GameWorld::m_nUserId},
        {&GameWorld::SetLevel, &GameWorld::Level, &GameWorld::m_secLevel},
        {&GameWorld::SetHonor, &GameWorld::Honor, &GameWorld::m_secHonor},
    };
    for (const Case& c : cases) {
        // The values include both ends of the int32 range, so any clamping would show; even a
        // level of -1 is kept. The smallest value is written as a subtraction because 2147483648
        // does not fit an int before the minus sign is applied.
        for (int32_t v : {-1, 0, 2147483647, -2147483647 - 1}) {
            (world.*c.set)(v);
            EXPECT_EQ((world.*c.get)(), v);
            EXPECT_EQ(world.*c.field, v);
        }
    }
}

TEST_F(GameTest, ModeQueriesAreFixedAndTheWaitingBaseSlotsHoldWhatIsSet) {
    EXPECT_TRUE(ModeManager::IsAttack());
    EXPECT_FALSE(ModeManager::IsView());
    const ModeManager::Fields& f = ModeManager::Statics();
    EXPECT_EQ(f.m_ePreviousMode, GAME_MODE::MODE_NONE);
    EXPECT_EQ(f.m_eSavingMode, GAME_MODE::MODE_NONE);
    EXPECT_EQ(f.m_arrBaseLoadParams, (std::array<int32_t, 4>{0, 0, 0, 0})) << "zeros until set";

    // The arguments are user, base, mode and server in that order, and all are plain integers, so
    // the compiler would not notice a swap. Four different values make a swap visible here.
    ModeManager::SetWaitingLoadBase(11, 22, 4, 33);
    EXPECT_EQ(ModeManager::GetWaitingLoadBaseUserId(), 11);
    EXPECT_EQ(ModeManager::GetWaitingLoadBaseBaseId(), 22);
    EXPECT_EQ(ModeManager::GetWaitingLoadBaseMode(), 4);
    EXPECT_EQ(ModeManager::GetWaitingLoadBaseServerId(), 33);

    // Clearing does not bring back the zeros of the start: the mode becomes 1 and the three ids
    // become -1. Code that tests for an empty slot has to allow for both forms.
    ModeManager::ClearWaitingLoadBase();
    EXPECT_EQ(ModeManager::GetWaitingLoadBaseMode(), 1);
    EXPECT_EQ(ModeManager::GetWaitingLoadBaseUserId(), -1);
    EXPECT_EQ(ModeManager::GetWaitingLoadBaseBaseId(), -1);
    EXPECT_EQ(ModeManager::GetWaitingLoadBaseServerId(), -1);
}

TEST_F(GameTest, SaveFlagsAndTheFailedSaveCount) {
    struct Case {
        // The accessors are static members, so ordinary function pointers hold them and no object
        // is needed for the calls.
        bool (*get)();
        void (*set)(bool);
    } cases[] = {
        {&ModeManager::IsSaving, &ModeManager::SetIsSaving},
        {&ModeManager::IsSaveOk, &ModeManager::SetIsSaveOk},
        {&ModeManager::IsLoading, &ModeManager::SetIsLoading},
    };
    for (const Case& c : cases) {
        // Each flag is checked before it is set and is left false again, so a setter that changed
        // a later flag in the list would be caught by that flag's first check.
        EXPECT_FALSE(c.get());
        c.set(true);
        EXPECT_TRUE(c.get());
        c.set(false);
        EXPECT_FALSE(c.get());
    }
    // Each call adds one to m_nRetry, and two calls leave 2. The count is separate from the flags
    // tested above.
    ModeManager::IncreaseSaveFailedTimes();
    ModeManager::IncreaseSaveFailedTimes();
    EXPECT_EQ(ModeManager::Statics().m_nRetry, 2);
}

}  // namespace
}  // namespace wendle::legacy::test
