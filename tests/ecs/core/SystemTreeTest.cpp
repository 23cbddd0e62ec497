// The entity world's system tree as the game makes it: the logic step's order, the presentation
// group's declared constraints, the manual systems, and the global settings' step.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ecs/core/BattleAfterGamePresentationGroup.h"
#include "ecs/core/BattleBeforeGamePresentationGroup.h"
#include "ecs/core/BattleLogicGroup.h"
#include "ecs/core/DefineShootOffsetUpdateSystem.h"
#include "ecs/core/EntityWorldSetup.h"
#include "ecs/core/GamePresentationGroup.h"
#include "ecs/core/GlobalSetting.h"
#include "ecs/core/GLogicSysGroup.h"
#include "ecs/core/GPresentationSysGroup.h"
#include "ecs/presentation/BuildingSpecialEffectSystem.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

// The names of the systems a step of `group` runs, depth first, groups shown as "Name[...]".
std::string Tree(eng::ecs::SystemGroup& group) {
    std::string out;
    for (eng::ecs::SystemBase* s : group.Systems()) {
        // Puts a space before every name but the first.
        out += (out.empty() ? "" : " ") + s->Name();
        // Only groups get brackets and a recursive call, so an empty group still shows up, as
        // "BattleEndGroup[]".
        if (auto* inner = dynamic_cast<eng::ecs::SystemGroup*>(s)) {
            out += "[" + Tree(*inner) + "]";
        }
    }
    return out;
}

// Lists one level without descending into groups, so an index in the result is a position in the
// group's update order.
std::vector<std::string> Names(eng::ecs::SystemGroup& group) {
    std::vector<std::string> names;
    for (eng::ecs::SystemBase* s : group.Systems()) {
        names.push_back(s->Name());
    }
    return names;
}

// Compares the whole tree as one string, so adding, removing or moving a system in these groups
// fails here and the text has to be updated with it. EndOfFrameSystem stands last in the logic
// step, which is what lets commands recorded in a step reach the presentation groups of the same
// frame.
TEST(SystemTreeTest, ALogicStepRunsTheGamesGroupsAroundTheNineBattleGroups) {
    eng::test::EngineHarness h;
    eng::ecs::World& world = CreateDefaultEntityWorld();
    EXPECT_EQ(
        Tree(world.Simulation()),
        "GLogicSysGroup["
        "GameLogicBeforeBattleGroup[LifeTimelineSystem DestroyByTimelineSystem UnitNavAgentUpdateSystem "
        "CustomPathUpdateSystem RotateSystem LinearMoveSystem BezierMoveSystem UnitCenterFlushSystem] "
        "BattleLogicGroup[BattleEnterGroup[] BattleSuperWeapopGroup[] BattleFmsGroup[] BattleActionGroup[] "
        "BattleAtkGroup[] BattleSkillGroup[] BattleBulletGroup[] BattleBuffGroup[] BattleEndGroup[]] "
        "GameLogicAfterBattleGroup[UnitFindSystem AttachSyncSystem EndOfFrameSystem]] "
        "GPresentationSysGroup[BattleBeforeGamePresentationGroup[ActionClipSyncSystem] GamePresentationGroup[" +
            [&] {
                // Fills in the presentation group's systems from the world itself, so this test
                // does not fix their order; the next one checks the constraints among them. The
                // list is flat, so a group nested in there would make the two strings differ, as
                // Tree adds brackets.
                std::string s;
                for (const auto& n : Names(*world.GetExistingSystem<GamePresentationGroup>())) {
                    s += (s.empty() ? "" : " ") + n;
                }
                return s;
            }() +
            "] BattleAfterGamePresentationGroup[BulletTrailerSystem CursorSystem EnemyHeadFlagSystem "
            "HeroHaloSystem EnergyBarCreateSystem EnergyBarUpdateSystem UnitEnhanceInitializeSystem "
            "UnitEnhanceFlagSystem]] SpriteSortingSytem");
    // Checked apart from the string, which shows order but not this setting.
    EXPECT_TRUE(world.GetExistingSystem<GLogicSysGroup>()->AlwaysUpdate());
    // The renderer files new render entities before it draws the frame.
    EXPECT_EQ(Tree(world.Presentation()), "SpriteRegisterSystem SpriteRenderingSystem");
}

TEST(SystemTreeTest, ThePresentationGroupKeepsEveryDeclaredConstraint) {
    eng::test::EngineHarness h;
    eng::ecs::World& world = CreateDefaultEntityWorld();
    const std::vector<std::string> order = Names(*world.GetExistingSystem<GamePresentationGroup>());
    // Stops the test if a system was added or lost, before positions are compared; a new system in
    // this group means a new count here.
    ASSERT_EQ(order.size(), 29u);
    EXPECT_EQ(order.front(), "AnimationFpsTimerSystem");
    // Gives a system's position in the update order. A missing name is reported at once and yields
    // the list's size, so the test goes on to the other pairs; ASSERT_NE could not be used, since
    // the lambda returns a value.
    auto at = [&](const std::string& name) {
        const auto it = std::find(order.begin(), order.end(), name);
        EXPECT_NE(it, order.end()) << name;
        return it - order.begin();
    };
    // Each pair is one required order, and longer chains follow from them: AnimationFpsTimerSystem
    // comes before UnitHpUpdateSystem by way of UnitStateChangeSystem and UnitHpCreateSystem.
    // Systems not linked through pairs may change places without failing the test.
    const std::pair<const char*, const char*> runsBefore[] = {
        {"AnimationFpsTimerSystem", "UnitStateChangeSystem"},
        {"AnimationFpsTimerSystem", "DefSequenceFramesSystem"},
        {"UnitStateChangeSystem", "TextureResLoadSystem"},
        {"UnitStateChangeSystem", "ItemSptieCreateSystem"},
        {"UnitStateChangeSystem", "UnitHpCreateSystem"},
        {"TextureResLoadSystem", "AnimationSoundSystem"},
        {"AnimationSoundSystem", "SoundPlaySystem"},
        {"AnimationSoundSystem", "UnitActionFreshSystem"},
        {"UnitActionFreshSystem", "SequenceFramesLoopSystem"},
        {"UnitActionFreshSystem", "SequenceFramesFixedSystem"},
        {"DefSequenceFramesSystem", "DefSpriteChangeSystem"},
        {"DefSpriteChangeSystem", "SpriteTweenSystem"},
        {"DefSpriteChangeSystem", "DefSpriteSyncColorSystem"},
        {"DefSpriteChangeSystem", "DefSpriteSyncSpriteSystem"},
        {"UnitSelectStateFreshSystem", "DefSpriteCreateSystem"},
        {"DefSpriteSyncDestroySystem", "DefSpriteSyncPosScaleLayerSystem"},
        {"ItemSptieCreateSystem", "ItemSpriteDestroySystem"},
        {"ItemSpriteDestroySystem", "ItemSpriteSyncPosScaleLayerSystem"},
        {"ItemSpriteDestroySystem", "BuildingSpriteSyncPosScaleLayerSystem"},
        {"BuildingSpriteSyncPosScaleLayerSystem", "ItemSpriteSyncSpriteSystem"},
        {"UnitHpCreateSystem", "UnitHpUpdateSystem"},
    };
    for (const auto& [first, second] : runsBefore) {
        EXPECT_LT(at(first), at(second)) << first << " before " << second;
    }
    // These have no required order, so only their presence is checked, inside the lambda, and the
    // position is thrown away.
    for (const char* free : {"AnimationClipSyncSystem", "BuildingFireCreateSystem", "NormalEffectCreateSystem",
                             "ParticleEffectSystem", "UnitStatusAutoDestroySystem"}) {
        (void)at(free);
    }
}

TEST(SystemTreeTest, ManualSystemsExistOnlyWhenMadeAndThenRunInTheirGroup) {
    eng::test::EngineHarness h;
    eng::ecs::World& world = CreateDefaultEntityWorld();
    // Both absences are checked first, since the GetOrCreateSystem calls below would make the
    // systems and hide a world that had built them by itself.
    EXPECT_EQ(world.GetExistingSystem<BuildingSpecialEffectSystem>(), nullptr);
    EXPECT_EQ(world.GetExistingSystem<DefineShootOffsetUpdateSystem>(), nullptr);
    // No placement is passed, unlike with AddSystem in other tests; the membership checks below
    // show that each system still lands in its own group.
    auto& effects = world.GetOrCreateSystem<BuildingSpecialEffectSystem>();
    auto& shoot = world.GetOrCreateSystem<DefineShootOffsetUpdateSystem>();
    EXPECT_TRUE(world.GetExistingSystem<GamePresentationGroup>()->Contains(effects));
    EXPECT_TRUE(world.GetExistingSystem<BattleActionGroup>()->Contains(shoot));
}

TEST(SystemTreeTest, TheLogicStepIsTheSinglePrecisionValue) {
    // Compared by bits because a tolerance would let 1/30 pass: 0.0333 and 0.033333 differ by only
    // about 0.00003.
    EXPECT_EQ(std::bit_cast<uint32_t>(GlobalSetting::LOGIC_ELAPSE), 0x3D086595u);
    // The shorter step gives about 30.03 steps per second of game time. Deriving it from LOGIC_FPS
    // would change the bits here and in the time scale tests.
    EXPECT_NE(GlobalSetting::LOGIC_ELAPSE, 1.0f / GlobalSetting::LOGIC_FPS) << "0.0333, not one thirtieth";
}

}  // namespace
}  // namespace wendle::test
