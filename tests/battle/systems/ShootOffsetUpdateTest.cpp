// Muzzle offsets by facing: the single-precision facing rule with its rounding of halves and its
// wrap to facing 0, offsets listed for fewer facings than the sprite has, units without facings,
// buildings and bombers left alone, and the self-defined facings with their fixed offset.
#include <memory>

#include <gtest/gtest.h>

#include "battle/systems/BattleUnitShootOffsetUpdateSystem.h"
#include "config/battle/BattleArgs.gen.h"
#include "config/battle/UnitECSData.h"
#include "config/ConfigHelper.h"
#include "config/legacy/Config.h"
#include "config/legacy/Item.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/core/DefineShootOffsetUpdateSystem.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EntityManager.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/BattleHarness.h"

namespace wendle::test {
namespace {

using eng::Vector2;
using eng::ecs::Entity;

// Item 301 lists two muzzle points, whatever the number of facings its units are drawn with.
constexpr int32_t kItem = 301;

struct Bench {
    BattleHarness h;
    eng::ecs::EntityManager& em;

    Bench() : em(h.World().Entities()) {
        // The item must be registered before its sprite data is parsed, and both must be done
        // before the battle is created and stepped.
        auto item = std::make_shared<Item>();
        item->id = kItem;
        item->loopLength = 2;
        item->radiusX = 100;
        item->radiusY = 50;
        item->shootX = 10;
        item->shootY = 20;
        item->m_data.stateList["static"] = std::make_shared<STATE_DATA>();
        Config::AddItem(kItem, item);
        // The sprite data lives in a pool shared by the whole process. An entry left under this id
        // is removed first, so that the offsets come from the item just registered.
        ConfigHelper::RemoveUnitECSData(kItem);
        ConfigHelper::TryParseUnitECSData(kItem);
        h.Create(BattleHarness::EmptyPlayers(EBattleGroupType::BattleGroupBandit));
        h.Step();
    }
    // The pool outlives the bench, so the entry is taken out again and later tests do not see item
    // 301.
    ~Bench() { ConfigHelper::RemoveUnitECSData(kItem); }
    // A copy would refer to the entity manager of the first bench, and its destructor would remove
    // sprite data the other still reads.
    Bench(const Bench&) = delete;
    Bench& operator=(const Bench&) = delete;

    // `at` throws for an item or facing that is not listed, so a test asking for a missing offset
    // fails there instead of comparing with a default value.
    static Vector2 Listed(size_t i) { return ConfigHelper::UnitStatePool().at(kItem).shootOffsetMap.at(i); }
    Entity Unit(int32_t towards) {
        const Entity e = em.CreateEntity<BattleEntityTag, Rotate, ShootOffset, ConfigID, AnimationArgs>();
        em.WriteComponent<ConfigID>(e).itemId = kItem;
        em.WriteComponent<AnimationArgs>(e).towardsCount = towards;
        ShootOffset& s = em.WriteComponent<ShootOffset>(e);
        // The angle -1 and the offset (7, 7) are markers. No test turns a unit to -1, so finding
        // them later proves that the system left the unit alone.
        s.lastShootAngle = -1;
        s.offset = {7, 7};
        return e;
    }
    // The step runs the whole world, so units whose angle was written directly beforehand are
    // updated in the same call.
    void Turn(Entity e, int32_t angle) {
        em.WriteComponent<Rotate>(e).angle = angle;
        h.Step();
    }
    const ShootOffset& Shoot(Entity e) { return em.GetComponent<ShootOffset>(e); }
};

// The facing is (-45 - angle) divided by the width of one facing, brought into one turn, rounded
// and wrapped. For -68 with 8 facings that is 23 / 45 = 0.51, facing 1; for -67 it is 0.49, facing
// 0. For angle 0 it is -1, which wraps to 7.
TEST(ShootOffsetUpdateTest, TheFacingIsCentredOnMinus45AndGrowsAsTheAngleDecreases) {
    struct Case {
        int32_t angle;
        int32_t towards;
        int32_t facing;
    };
    const Case cases[] = {
        {-45, 8, 0},
        {-90, 8, 1},
        {0, 8, 7},
        {-67, 8, 0},
        {-68, 8, 1},
        // 7.53 rounds to 8, which wraps to facing 0; 6.49 stays 6.
        {-24, 8, 0},
        {23, 8, 6},
        // Halves (0.5, 1.5, 2.5, 3.5) go to the even neighbour; 4 wraps to 0.
        {-90, 4, 0},
        {-135, 4, 1},
        {-180, 4, 2},
        {-270, 4, 2},
        {-360, 4, 0},
        // Angles outside one turn land on the same facings.
        {315, 8, 0},
        {-405, 8, 0},
        {360, 8, 7},
        {-45, 1, 0},
        {135, 1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DefineShootOffsetUpdateSystem::FacingIndex(c.angle, c.towards), c.facing)
            << c.angle << " of " << c.towards;
    }
}

TEST(ShootOffsetUpdateTest, AUnitTakesTheListedOffsetOfItsFacingAndKeepsItsOldOneBeyondTheList) {
    Bench b;
    // If the two listed offsets were equal, the checks below could not tell facing 0 from facing
    // 1.
    ASSERT_NE(Bench::Listed(0), Bench::Listed(1));
    const Entity u = b.Unit(4);
    b.Turn(u, -45);
    EXPECT_EQ(b.Shoot(u).lastShootAngle, -45);
    EXPECT_EQ(b.Shoot(u).offset, Bench::Listed(0));
    b.Turn(u, -135);
    EXPECT_EQ(b.Shoot(u).lastShootAngle, -135);
    EXPECT_EQ(b.Shoot(u).offset, Bench::Listed(1));
    // Facings 2 and 3 have no listed point: offset and angle stay.
    for (const int32_t angle : {-225, -315}) {
        b.Turn(u, angle);
        EXPECT_EQ(b.Shoot(u).lastShootAngle, -135) << angle;
        EXPECT_EQ(b.Shoot(u).offset, Bench::Listed(1)) << angle;
    }
}

TEST(ShootOffsetUpdateTest, UnitsWithoutFacingsOnlyRecordTheAngleAndUnknownSpritesChangeNothing) {
    Bench b;
    // With no facings there is nothing to look up, so the angle is recorded and the offset stays.
    // Missing sprite data stops the update earlier, and not even the angle is written.
    const Entity none = b.Unit(0);
    const Entity unknown = b.Unit(8);
    b.em.WriteComponent<ConfigID>(unknown).itemId = 302;  // no sprite data
    b.em.WriteComponent<Rotate>(none).angle = 90;
    b.Turn(unknown, 90);
    EXPECT_EQ(b.Shoot(none).lastShootAngle, 90);
    EXPECT_EQ(b.Shoot(none).offset, Vector2(7, 7));
    EXPECT_EQ(b.Shoot(unknown).lastShootAngle, -1);
    EXPECT_EQ(b.Shoot(unknown).offset, Vector2(7, 7));
}

TEST(ShootOffsetUpdateTest, BuildingsBombersAndForbiddenUnitsAreNeverChanged) {
    Bench b;
    const Entity building = b.Unit(4);
    b.em.AddComponent<UnitBuildingType>(building);
    const Entity bomber = b.Unit(4);
    b.em.AddComponent<AttackBombermanStyle>(bomber);
    const Entity forbidden = b.Unit(4);
    b.em.AddComponent<ForbidAction>(forbidden);
    // The plain unit is the control: it shows that the step did update offsets, and that the other
    // three were left out because of their extra component.
    const Entity unit = b.Unit(4);
    for (const Entity e : {building, bomber, forbidden, unit}) {
        b.em.WriteComponent<Rotate>(e).angle = -45;
    }
    b.h.Step();
    for (const Entity e : {building, bomber, forbidden}) {
        EXPECT_EQ(b.Shoot(e).lastShootAngle, -1);
        EXPECT_EQ(b.Shoot(e).offset, Vector2(7, 7));
    }
    EXPECT_EQ(b.Shoot(unit).offset, Bench::Listed(0));
}

TEST(ShootOffsetUpdateTest, SelfDefinedFacingsAddTheirFixedOffsetWhenTheSystemIsMade) {
    Bench b;
    const Entity e = b.Unit(0);  // its own facing count is ignored here
    ShootOffsetDefine define;
    define.unitType = kItem;
    define.towardsCount = 4;
    define.offset = {1, 2};
    b.em.AddComponent<ShootOffsetDefine>(e, define);
    b.em.RemoveComponent<AnimationArgs>(e);  // out of the unit system's reach
    b.Turn(e, -135);
    EXPECT_EQ(b.Shoot(e).lastShootAngle, -1) << "not made with the battle's systems";

    b.h.World().GetOrCreateSystem<DefineShootOffsetUpdateSystem>();
    // -136 with 4 facings gives 91 / 90 = 1.01, still facing 1, while the recorded angle differs
    // from the one used before the system existed.
    b.Turn(e, -136);
    EXPECT_EQ(b.Shoot(e).lastShootAngle, -136);
    EXPECT_EQ(b.Shoot(e).offset, Vector2(1, 2) + Bench::Listed(1));
    b.Turn(e, -225);  // facing 2 is not listed
    EXPECT_EQ(b.Shoot(e).lastShootAngle, -136);

    // A count of zero records the angle alone. The sum from facing 1 stays as it was, and the
    // fixed offset is not added a second time.
    b.em.WriteComponent<ShootOffsetDefine>(e).towardsCount = 0;
    b.Turn(e, -300);
    EXPECT_EQ(b.Shoot(e).lastShootAngle, -300);
    EXPECT_EQ(b.Shoot(e).offset, Vector2(1, 2) + Bench::Listed(1));

    // The count is still 0, which for item 301 would record the angle. That it stays at -300 shows
    // that missing sprite data is decided before the count.
    b.em.WriteComponent<ShootOffsetDefine>(e).unitType = 302;
    b.Turn(e, -45);
    EXPECT_EQ(b.Shoot(e).lastShootAngle, -300) << "unknown sprite data: left unchanged";
}

}  // namespace
}  // namespace wendle::test
