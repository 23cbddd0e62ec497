// The component vocabulary: kinds and widths, the two sprite keys, the derived iso distance point,
// named dumps and the entity members a recorder points at the entities it made.
#include <cstring>
#include <new>
#include <string>
#include <type_traits>
#include <unordered_set>

#include <gtest/gtest.h>

#include "config/battle/BattleArgs.gen.h"
#include "config/battle/UnitECSData.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Movement.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/Sprites.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/Recorder.h"

namespace wendle::test {
namespace {

using eng::ecs::InfoOf;
using eng::ecs::Kind;
using eng::ecs::TypeOf;

// Holds the component types to their declared kinds, widths and defaults, and checks how the
// entity store, the sprite maps and the recorder treat them. Tests that need a store make their
// own EntityManager, fill it through SetComponent, GetList or a Recorder's playback, and then look
// at the dump, the digest or the components. No state passes between tests. Many expectations are
// literal numbers or text, so a changed enumerator, field name or field order has to be carried
// over here.
TEST(ComponentsTest, KindsFollowTheDeclarations) {
    struct Case {
        eng::ecs::TypeId type;
        Kind kind;
        bool retained;
    };
    // Kind and retained are independent of each other: ItemSprite is a retained list,
    // NavAgentWaypoint a list that is not retained.
    const Case cases[] = {
        {TypeOf<Position>(), Kind::Value, false},          {TypeOf<VisibleState>(), Kind::Tag, false},
        {TypeOf<NavAgentWaypoint>(), Kind::List, false},   {TypeOf<UnitStatus>(), Kind::Value, true},
        {TypeOf<DefSprite>(), Kind::Value, true},          {TypeOf<ItemSprite>(), Kind::List, true},
        {TypeOf<SpriteTweenReq>(), Kind::List, false},     {TypeOf<AnimationArgs>(), Kind::Value, false},
        {TypeOf<TranslateVariable>(), Kind::Value, false}, {TypeOf<BattleEntityTag>(), Kind::Tag, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InfoOf(c.type).kind, c.kind) << InfoOf(c.type).name;
        EXPECT_EQ(InfoOf(c.type).retained, c.retained) << InfoOf(c.type).name;
    }
}

TEST(ComponentsTest, EnumerationsAndFieldsHaveTheirWidths) {
    // These are compile-time checks, so a changed width stops the build instead of failing a run.
    // The sizeof form leaves the signedness open; the is_same_v form below fixes that too.
    static_assert(sizeof(std::underlying_type_t<ItemType>) == 1);
    static_assert(sizeof(std::underlying_type_t<ItemGroup>) == 1);
    static_assert(sizeof(std::underlying_type_t<ItemSpecial>) == 1);
    static_assert(sizeof(std::underlying_type_t<ItemLandAir>) == 1);
    static_assert(std::is_same_v<std::underlying_type_t<ItemToLandAir>, int32_t>);
    static_assert(std::is_same_v<std::underlying_type_t<SyncParentNode::SyncType>, uint32_t>);
    static_assert(std::is_same_v<std::underlying_type_t<DefenseOrder::Order>, uint32_t>);
    static_assert(std::is_same_v<decltype(UniqueID::id), uint16_t>);
    static_assert(std::is_same_v<decltype(ConfigID::arenaPathNum), int8_t>);
    static_assert(std::is_same_v<decltype(ConfigID::instanceId), int64_t>);
    static_assert(std::is_same_v<decltype(SpriteTweenStatus::symbol), int8_t>);
    static_assert(std::is_same_v<ItemSprite::DisplayType, ItemSprite_DisplayType>);
    // Enumerators are pinned by number, so inserting a state ahead of Resume shows up here.
    EXPECT_EQ(static_cast<int>(NavAgentStatus::State::Resume), 5);
    EXPECT_EQ(static_cast<int>(CSortingLayer::Top), 4);
    EXPECT_EQ(TweenStyle::Color, 16);
    EXPECT_EQ(UserDefAlpha{}.alpha, 1.0f);
    EXPECT_EQ(UserDefColor{}.color, eng::Color::White());
}

TEST(ComponentsTest, SpriteKeysHashAndCompareByAllMembers) {
    EXPECT_FALSE(StateAndSpriteIndexKey(1, 2) == StateAndSpriteIndexKey(2, 1));
    // The hash is the first member plus 1000 times the second: 3 + 2 * 1000 = 2003. The longer key
    // adds 10000 times its third member: 2003 + 4 * 10000 = 42003.
    EXPECT_EQ(StateAndSpriteIndexKey(3, 2).GetHashCode(), 2003);
    EXPECT_EQ(StateAndSpriteIndexAndFrameIndexKey(3, 2, 4).GetHashCode(), 42003);
    EXPECT_FALSE(StateAndSpriteIndexAndFrameIndexKey(3, 2, 4) == StateAndSpriteIndexAndFrameIndexKey(4, 2, 3));
    // Keys whose hashes meet stay apart in the maps.
    UnitECSData data(1, 4, 4);
    // Both keys hash to 1000, one as 1000 + 0 * 1000 and the other as 0 + 1 * 1000. If equality
    // looked at the hash alone, the second emplace would insert nothing and the lookup of (0, 1)
    // would give 7.
    data.stateSpriteFrameCountMap.emplace(StateAndSpriteIndexKey(1000, 0), 7);
    data.stateSpriteFrameCountMap.emplace(StateAndSpriteIndexKey(0, 1), 9);  // the same hash, 1000
    EXPECT_EQ(data.stateSpriteFrameCountMap.at(StateAndSpriteIndexKey(1000, 0)), 7);
    EXPECT_EQ(data.stateSpriteFrameCountMap.at(StateAndSpriteIndexKey(0, 1)), 9);
    // The expectation is computed in unsigned arithmetic, where wrapping is defined; signed
    // overflow would be undefined behaviour. The sum wraps to 2147482647.
    EXPECT_EQ(StateAndSpriteIndexKey(2147483647, 2147483647).GetHashCode(),
              static_cast<int32_t>(2147483647u + 2147483647u * 1000u));  // wraps, never overflows
}

TEST(ComponentsTest, DistancePositionIsoIsTheCentreOfGroundedEntities) {
    Position p;
    p.positionIso = {1, 2};
    p.centerIso = {3, 4};
    EXPECT_EQ(p.distancePositionIso(), (eng::Vector2{3, 4}));
    // With a zero offset the point was centerIso, (3, 4); a vertical offset of 1.5 switches it to
    // positionIso, (1, 2).
    p.offset = {0, 1.5f};
    EXPECT_EQ(p.distancePositionIso(), (eng::Vector2{1, 2}));
}

TEST(ComponentsTest, ADumpNamesEveryFieldInItsOrder) {
    eng::ecs::EntityManager em;
    const eng::ecs::Entity e = em.CreateEntity<Position, Rotate, VisibleState, TranslateVariable, NavAgentWaypoint>();
    Position p;
    p.position = {1.5f, -2};
    p.fluctuate = 0.25f;
    em.SetComponent(e, p);
    em.SetComponent(e, Rotate{90});
    TranslateVariable v;
    v.runtime.maxSpeed = 3;
    em.SetComponent(e, v);
    // A list component is filled through GetList, one element at a time, unlike the single values
    // set above.
    em.GetList<NavAgentWaypoint>(e).push_back(NavAgentWaypoint{{4, 5}});
    const std::string dump = em.DumpEntity(e);
    // The text runs from the type name to the line end, so a field added, renamed or moved in
    // Position fails this check.
    EXPECT_NE(dump.find("wendle::Position position=(1.5, -2) positionIso=(0, 0) center=(0, 0) centerIso=(0, 0) "
                        "offset=(0, 0) overrideSpriteOffset=false fluctuate=0.25\n"),
              std::string::npos)
        << dump;
    EXPECT_NE(dump.find("wendle::Rotate angle=90\n"), std::string::npos) << dump;
    // A tag has no fields, so its name is followed directly by the line end.
    EXPECT_NE(dump.find("wendle::VisibleState\n"), std::string::npos) << dump;
    // Members of a nested struct are written flat, with the outer field's name as a dotted prefix.
    EXPECT_NE(dump.find("runtime.rotateSpeed=0 runtime.acceleration=0 runtime.maxSpeed=3"), std::string::npos) << dump;
    EXPECT_NE(dump.find("wendle::NavAgentWaypoint {value=(4, 5)}"), std::string::npos) << dump;

    const eng::ecs::Entity id = em.CreateEntity<ConfigID>();
    ConfigID c;
    c.type = ItemType::Army;
    c.instanceId = -7;
    c.arenaPathNum = -1;
    em.SetComponent(id, c);
    // arenaPathNum is an int8_t, which a plain stream would write as a character; the dump must
    // show -1. Enumerations appear as numbers, Army as 3.
    EXPECT_NE(em.DumpEntity(id).find("arenaPathNum=-1 air=false instanceId=-7 type=3 group=0 itemId=0"),
              std::string::npos)
        << em.DumpEntity(id);
    // A default entity names nothing in the store and dumps as empty text.
    EXPECT_EQ(em.DumpEntity(eng::ecs::Entity{}), "");
}

TEST(ComponentsTest, PaddingBytesNeverReachTheDigest) {
    // The same field values over different padding bytes: equal stores, equal digests.
    std::string digests[2];
    for (int pass = 0; pass < 2; ++pass) {
        // The raw buffer lets the test choose the bytes beneath the object. Position has a bool
        // just before the float fluctuate, and alignment normally leaves unused bytes between
        // them.
        alignas(Position) std::byte raw[sizeof(Position)];
        std::memset(raw, pass == 0 ? 0x00 : 0xAB, sizeof raw);
        auto* p = new (raw) Position;  // default-initialised: the padding keeps the 0xAB bytes
        p->position = {1, 2};
        p->overrideSpriteOffset = true;
        p->fluctuate = 0.5f;
        // Each pass starts from a new store, so the padding is the one thing that could make the
        // digests differ.
        eng::ecs::EntityManager em;
        const eng::ecs::Entity e = em.CreateEntity<Position>();
        em.SetComponent(e, *p);
        digests[pass] = em.Digest();
    }
    EXPECT_EQ(digests[0], digests[1]);
}

TEST(ComponentsTest, ARecorderPointsEntityMembersAtTheEntitiesItMade) {
    eng::ecs::EntityManager em;
    eng::ecs::Recorder r = eng::ecs::Recorder::Make("test");
    const eng::ecs::Entity parent = r.CreateEntity<Position>();
    const eng::ecs::Entity child = r.CreateEntity();
    SyncParentNode sync;
    // At this point parent is a handle given out by the recorder, not yet an entity of em.
    // Playback must replace it inside the stored component, or the field would name nothing there.
    sync.parent = parent;
    r.AddComponent(child, sync);
    UnitStatus status;
    // A second component type with an entity member shows that the replacement is not special to
    // SyncParentNode.
    status.selectedEntity = parent;
    r.AddComponent(child, status);
    (void)r.Playback(em);
    ASSERT_EQ(em.EntityCount(), 2u);
    eng::ecs::Entity madeParent, madeChild;
    // The child is the one with the attachment; its parent field names a live entity with a position.
    int found = 0;
    // The test does not know which indices playback hands out, so it tries the first four of both
    // index ranges and recognises the child by its SyncParentNode.
    for (int32_t i = 0; i < 4; ++i) {
        for (int32_t base : {0, eng::ecs::kViewIndexBase}) {
            const eng::ecs::Entity e{base + i, 1};
            if (const SyncParentNode* s = em.TryGetComponent<SyncParentNode>(e)) {
                madeChild = e;
                madeParent = s->parent;
                ++found;
            }
        }
    }
    // Exactly one match is needed: with none, the two handles would still be default, and with
    // more, the last one would win.
    ASSERT_EQ(found, 1);
    EXPECT_TRUE(em.HasComponent<Position>(madeParent));
    EXPECT_EQ(em.GetComponent<UnitStatus>(madeChild).selectedEntity, madeParent);
}

}  // namespace
}  // namespace wendle::test
