// The spatial index of units: shared spots and overlaps, the side searches, the priority class,
// the flying-height search, the target checkers and sides larger than the arrays.
#include <algorithm>
#include <functional>
#include <random>
#include <span>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "battle/spatial/KDFilters.h"
#include "battle/spatial/KDQuery.h"
#include "battle/spatial/KDTreeFilter.h"
#include "battle/spatial/KDTreeProxy.h"

namespace wendle::test {
namespace {

using eng::Vector2;
using eng::ecs::Entity;

// Builds a node whose entity is Entity{id, 1}, so an expected result can be written out from the
// id alone. landAir also sets isAir, which keeps the two fields in agreement; fields not set here
// keep the defaults of kd::Node until a test changes them.
kd::Node Unit(int id, Vector2 at, ItemType type = ItemType::Army, ItemLandAir landAir = ItemLandAir::Land) {
    kd::Node n;
    n.uniqueId = id;
    n.entity = Entity{id, 1};
    n.centerIso = at;
    n.type = type;
    n.landAir = landAir;
    n.isAir = landAir == ItemLandAir::Air;
    return n;
}

constexpr int kAll = static_cast<int>(ItemToLandAir::ALL);
constexpr int kLand = static_cast<int>(ItemToLandAir::Land);

TEST(KDTreeProxyTest, UnitsOnOneSpotShareAPointAndOverlapsJoinOnRequest) {
    KDTreeProxy proxy;
    // Sorted by id; ids 1 and 2 differ by less than 0.1 on both axes.
    const std::vector<kd::Node> nodes = {Unit(1, {4.01f, 2.02f}), Unit(2, {4.05f, 2.08f}), Unit(3, {9, 9})};
    // The flag of a fill names the side that is filled, the flag of a search the side that is
    // searching. Filll with false fills the defenders, and a search with true is made for the
    // attackers and so looks among those same defenders.
    proxy.Filll(nodes, false);
    proxy.Rebuild();
    // Units 1 and 3 become points 0 and 1; unit 2 falls on unit 1's spot and is kept as an overlap
    // instead of a third point.
    EXPECT_EQ(proxy.DefenderTeam().countSole, 2);
    EXPECT_EQ(proxy.DefenderTeam().countOverlap, 1);
    EXPECT_EQ(proxy.DefenderTeam().datas[0].uniqueId, 1);
    EXPECT_EQ(proxy.DefenderTeam().overlapNodes[0].index, 0);
    EXPECT_EQ(proxy.DefenderTeam().overlapNodes[0].data.uniqueId, 2);

    const KDFilter_Common any(false, false, kAll);
    std::vector<Entity> found = {Entity{99, 1}};  // appended to, never cleared
    proxy.FindRadiusTargets(any, true, {4, 2}, 1, found, true);
    EXPECT_EQ(found, (std::vector<Entity>{Entity{99, 1}, Entity{1, 1}, Entity{2, 1}}));
    found.clear();
    proxy.FindRadiusTargets(any, true, {4, 2}, 1, found, false);
    EXPECT_EQ(found, (std::vector<Entity>{Entity{1, 1}}));
    found.clear();
    proxy.FindRadiusTargetsOnlyLand(any, true, {4, 2}, 1, found);
    EXPECT_EQ(found, (std::vector<Entity>{Entity{1, 1}, Entity{2, 1}}));
    // An overlap the checker refuses stays out.
    KDFilter_Exclude notTwo;
    notTwo.toLandAir = kAll;
    notTwo.exclude = Entity{2, 1};
    found.clear();
    // Unit 1, which holds the point, passes while unit 2 is refused, so an overlap has to be
    // checked on its own and not taken along with its point.
    proxy.FindRadiusTargets(notTwo, true, {4, 2}, 1, found, true);
    EXPECT_EQ(found, (std::vector<Entity>{Entity{1, 1}}));
}

// Ground unit 1 opens point 0. Air unit 2 has the same key but opens point 1 and becomes the
// holder of the spot, so ground unit 3 is stored as an overlap of point 1, not of point 0.
TEST(KDTreeProxyTest, AnAirUnitTakesOverTheSpotAndKeysTruncateTowardZero) {
    KDTreeProxy proxy;
    const std::vector<kd::Node> nodes = {Unit(1, {1, 1}), Unit(2, {1.02f, 1.02f}, ItemType::Army, ItemLandAir::Air),
                                         Unit(3, {1.05f, 1.05f})};
    proxy.Filll(nodes, true);
    const PlayerTeam& team = proxy.AttackerTeam();
    ASSERT_EQ(team.countSole, 2);
    EXPECT_EQ(team.datas[1].uniqueId, 2);
    ASSERT_EQ(team.countOverlap, 1);
    EXPECT_EQ(team.overlapNodes[0].index, 1) << "the later ground unit shares the air unit's point";

    // Rounding down would give -1 for any small negative coordinate; truncation gives 0, so the
    // key cell around zero reaches to both sides of it.
    const PositionKey a = PositionKey::Of({-0.05f, 0.05f});
    EXPECT_EQ(a.x, 0);
    EXPECT_EQ(a.y, 0);
    // These two stand on either side of zero and still share a key, leaving one point and one
    // overlap. The counts also show that a fill replaces the side's units and does not add to the
    // 2 and 1 from before.
    proxy.Filll(std::vector<kd::Node>{Unit(4, {-0.05f, 0}), Unit(5, {0.05f, 0})}, true);
    EXPECT_EQ(team.countSole, 1);
    EXPECT_EQ(team.countOverlap, 1);
    EXPECT_EQ(PositionComparer::GetHashCode({-1, 0}), 4294867296u);  // -100000, wrapped
}

// The spot table's one-probe look-up answers as a look-up followed by an insertion of the
// missing key, for keys met once, again, after an overwrite, across a growth and a clearing.
TEST(KDTreeProxyTest, TheSpotTableAddsOnlyMissingKeys) {
    struct Step {
        const char* what;
        int x, y;
        bool set;      // Set instead of FindOrAdd
        int value;     // the value written (or offered)
        int expected;  // the value found before, -1 for none
    };
    const Step steps[] = {
        {"a new key is added", 3, 4, false, 0, -1},
        {"the same key is found and kept", 3, 4, false, 7, 0},
        {"a key differing in y only is new", 3, 5, false, 1, -1},
        {"an overwrite is what a later look-up finds", 3, 4, true, 9, 0},
        {"the overwritten value stays", 3, 4, false, 2, 9},
        {"a negative key is new", -3, -4, false, 3, -1},
    };
    PositionKeyMap map(2);  // small, so the steps below make it grow
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        const PositionKey key{s.x, s.y};
        const int32_t* before = map.Find(key);
        EXPECT_EQ(before ? *before : -1, s.expected);
        if (s.set) {
            map.Set(key, s.value);
        } else {
            // Null means the key was missing and has now been added with the offered value.
            // Otherwise the stored value is returned and the offer is dropped: the second step
            // offers 7 and still reads 0.
            const int32_t* found = map.FindOrAdd(key, s.value);
            EXPECT_EQ(found ? *found : -1, s.expected);
        }
    }
    // The six steps met three different keys: (3, 4), (3, 5) and (-3, -4).
    EXPECT_EQ(map.Count(), 3u);
    // The coordinates of each new key add up to 1000, those of the earlier keys to 7, 8 and -7, so
    // none of the hundred has been met before and the count ends at 3 + 100.
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(map.FindOrAdd({i, 1000 - i}, i), nullptr);
    }
    EXPECT_EQ(map.Count(), 103u);
    ASSERT_NE(map.Find({50, 950}), nullptr);
    EXPECT_EQ(*map.Find({50, 950}), 50) << "keys added before the table grew are kept";
    map.Clear();
    EXPECT_EQ(map.Find({3, 4}), nullptr);
    EXPECT_EQ(map.FindOrAdd({3, 4}, 5), nullptr) << "a cleared table adds the key again";
    ASSERT_NE(map.Find({3, 4}), nullptr);
    EXPECT_EQ(*map.Find({3, 4}), 5);
}

TEST(KDTreeProxyTest, SideSearchesPickTheirTargetsByTheirRules) {
    KDTreeProxy proxy;
    kd::Node wall = Unit(1, {1, 0}, ItemType::Building);
    wall.special = ItemSpecial::Wall;
    kd::Node nearCalm = Unit(2, {2, 0});
    kd::Node aggressive = Unit(3, {3, 0});
    aggressive.aggressive = true;
    kd::Node farAir = Unit(4, {20, 0}, ItemType::Army, ItemLandAir::Air);
    kd::Node farLand = Unit(5, {30, 0});
    // Squared distances from the origin are 1 for the wall, 4 for the calm unit, 9 for the
    // aggressive one, 400 for the flyer and 900 for the far ground unit, so a range of 16 holds
    // the first three.
    proxy.Filll(std::vector<kd::Node>{wall, nearCalm, aggressive, farAir, farLand}, false);
    proxy.Filll(std::vector<kd::Node>{Unit(10, {0, 0})}, true);
    proxy.Rebuild();

    // In range: the aggressive unit is preferred when asked, else the nearest non-wall.
    EXPECT_EQ(proxy.FindAttackerTarget({0, 0}, kLand, 16, true, true), aggressive.entity);
    // The flags are mustFind, then the preference for aggressive units. Without the preference
    // unit 2 at 4 wins over unit 3 at 9; the wall at 1 is nearer still but is passed over.
    EXPECT_EQ(proxy.FindAttackerTarget({0, 0}, kLand, 16, true, false), nearCalm.entity);
    EXPECT_EQ(proxy.FindAttackerTarget({0, 0}, kLand, 16, false, false), nearCalm.entity);
    // Nothing in range: with mustFind the nearest non-wall of the kind, anywhere; else none.
    EXPECT_EQ(proxy.FindAttackerTarget({40, 0}, kLand, 1, true, true), farLand.entity);
    EXPECT_EQ(proxy.FindAttackerTarget({40, 0}, static_cast<int>(ItemToLandAir::Air), 1, true, true), farAir.entity);
    EXPECT_TRUE(proxy.FindAttackerTarget({40, 0}, kLand, 1, false, true).IsNull());
    // Only the wall in range: never chosen.
    EXPECT_TRUE(proxy.FindAttackerTarget({1, 0}, kLand, 0.25f, false, false).IsNull());

    EXPECT_EQ(proxy.FindDefenderTarget({50, 0}, kLand, 1, true), (Entity{10, 1}));
    EXPECT_TRUE(proxy.FindDefenderTarget({50, 0}, kLand, 1, false).IsNull());

    // No attacker at all: every defender-side search finds nothing.
    proxy.Clear(true);
    proxy.Rebuild();
    // Even mustFind gives the null entity on an empty side, so a caller cannot count on a target
    // because it asked for one.
    EXPECT_TRUE(proxy.FindDefenderTarget({0, 0}, kAll, 100, true).IsNull());
    EXPECT_TRUE(proxy.FindRadiusTarget(KDFilter_Empty{}, false, {0, 0}, 100).IsNull());
    std::vector<Entity> found;
    proxy.FindRadiusTargets(KDFilter_Empty{}, false, {0, 0}, 100, found, true);
    EXPECT_TRUE(found.empty());
}

TEST(KDTreeProxyTest, ThePriorityClassKeepsHeroesOverSoldiers) {
    KDTreeProxy proxy;
    const kd::Node hero = Unit(1, {1, 1}, ItemType::Hero);
    const kd::Node s1 = Unit(2, {2, 1});
    const kd::Node s2 = Unit(3, {1, 2});
    const KDFilter_Common any(false, false, kAll);
    const KDPriority_Common priority;
    std::vector<Entity> found;

    // All three lie in range, at squared distances 0, 1 and 1 from (1, 1). The hero alone is
    // returned: once the range holds a unit of the higher class, those of the lower one are left
    // out.
    proxy.Filll(std::vector<kd::Node>{hero, s1, s2}, false);
    proxy.Rebuild();
    proxy.FindRadiusTargets(any, priority, true, {1, 1}, 9, found, true);
    EXPECT_EQ(found, std::vector<Entity>{hero.entity});

    proxy.Filll(std::vector<kd::Node>{s1, s2}, false);
    proxy.Rebuild();
    found.clear();
    proxy.FindRadiusTargets(any, priority, true, {1, 1}, 9, found, true);
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<Entity>{s1.entity, s2.entity}));
    found.clear();
    proxy.FindRadiusTargets(any, priority, true, {50, 50}, 1, found, true);
    EXPECT_TRUE(found.empty());
}

TEST(KDTreeProxyTest, TheAirSearchLooksAtTheFlyingHeight) {
    KDTreeProxy proxy;
    // The lift moves an iso point by (-1.5, -1.5).
    const kd::Node flyer = Unit(1, {8.5f, 8.5f}, ItemType::Army, ItemLandAir::Air);
    const kd::Node walker = Unit(2, {10, 10});
    proxy.Filll(std::vector<kd::Node>{flyer, walker}, true);
    proxy.Rebuild();
    std::vector<Entity> found;
    // The search is asked at (10, 10) and finds the flyer at 8.5 = 10 - 1.5 on both axes. The
    // walker stands exactly on the asked spot and is not reported.
    proxy.FindRadiusTargetsOnlyAir(KDFilter_Empty{}, false, {10, 10}, 0.01f, found);
    EXPECT_EQ(found, std::vector<Entity>{flyer.entity});
}

TEST(KDTreeProxyTest, CheckersAcceptAsTheirRulesSay) {
    // Every case starts from this unit: id 7, a ground unit of type Army, in group 2 and lane 1.
    // The expected answers hold for these values, so changing one here means going through the
    // table again.
    kd::Node n = Unit(7, {0, 0});
    n.group = ItemGroup::ArmyChariot;  // 2
    n.pathNum = 1;
    const std::vector<Entity> excluded = {Entity{7, 1}};
    const std::vector<EntityBuffer> excludedBuffer = {EntityBuffer{Entity{7, 1}}};
    struct Case {
        const char* name;
        std::function<void(kd::Node&)> shape;
        std::function<bool(const kd::Node&)> check;
        bool expected;
    };
    // These makers return lambdas that are called after the maker itself has returned, so the
    // arguments are captured by value; captured by reference they would be gone by then.
    const auto common = [](bool aggr, bool wall, int mask) {
        return [=](const kd::Node& x) { return KDFilter_Common(aggr, wall, mask).Check(x); };
    };
    const auto arena = [](int path, int mask) {
        return [=](const kd::Node& x) {
            KDFilter_Arena f;
            f.pathNum = path;
            f.toLandAir = mask;
            return f.Check(x);
        };
    };
    // Returns the shaping step and the check together, because a doctor case needs the injured
    // flag on the unit as well as the groups in the checker. Its self is Entity{1, 1}, not unit 7,
    // so the doctor's exclusion of itself plays no part here.
    const auto doctor = [](int a, int b, int c, bool injured) {
        return std::pair{[=](kd::Node& x) { x.injured = injured; },
                         [=](const kd::Node& x) {
                             KDFilter_Doctor f;
                             f.target = Int3{a, b, c};
                             f.self = Entity{1, 1};
                             return f.Check(x);
                         }};
    };
    // The group argument packs several groups, one to a byte. 0x00020501 holds 2 in its third byte
    // from the low end and accepts the unit; 0x01050301 holds 1, 3, 5 and 1 and refuses it; 0 as a
    // whole sets no limit on the group.
    const auto superWeapon = [](int group, int mask) {
        return [=](const kd::Node& x) {
            KDFilter_SuperWeapon f;
            f.group = group;
            f.toLandAir = mask;
            return f.Check(x);
        };
    };
    const auto none = [](kd::Node&) {};
    const auto wall = [](kd::Node& x) { x.special = ItemSpecial::Wall; };
    // A unit in lane -1 belongs to no lane: the arena checker accepts it for lane 2, even though
    // the mask 2 does not cover its kind.
    const auto noLane = [](kd::Node& x) { x.pathNum = -1; };
    const auto autoAir = [](kd::Node& x) {
        x.pathNum = 3;
        x.special = ItemSpecial::AirForceAuto;
    };
    // d1 and d2 match group 2 through the first and the third entry, d3 matches in all three but
    // is unhurt, and d4 has only zeros, which do not match this unit's group.
    const auto d1 = doctor(2, 0, 0, true), d2 = doctor(0, 0, 2, true), d3 = doctor(2, 2, 2, false),
               d4 = doctor(0, 0, 0, true);
    const std::vector<Case> cases = {
        {"empty", none, [](const kd::Node& x) { return KDFilter_Empty{}.Check(x); }, true},
        {"common land", none, common(false, false, kLand), true},
        {"common air only", none, common(false, false, 2), false},
        {"common not aggressive", none, common(true, false, kAll), false},
        {"common wall kept", wall, common(false, false, kAll), true},
        {"common wall ignored", wall, common(false, true, kAll), false},
        {"exclude", none,
         [](const kd::Node& x) {
             KDFilter_Exclude f;
             f.toLandAir = kAll;
             f.exclude = Entity{7, 1};
             return f.Check(x);
         },
         false},
        {"exclude buffer", none,
         [&](const kd::Node& x) {
             KDFilter_ExcludeBuffer f;
             f.toLandAir = kAll;
             f.excludes = excludedBuffer;
             return f.Check(x);
         },
         false},
        {"excludes list", none,
         [&](const kd::Node& x) {
             KDFilter_Excludes f;
             f.toLandAir = kAll;
             f.excludes = excluded;
             return f.Check(x);
         },
         false},
        {"excludes list of others", none,
         [](const kd::Node& x) {
             KDFilter_Excludes f;
             f.toLandAir = kAll;
             return f.Check(x);
         },
         true},
        {"exclude item type", none,
         [](const kd::Node& x) {
             KDFilter_ExcludeItemType f;
             f.excldue = ItemType::Army;
             return f.Check(x);
         },
         false},
        {"only item type", none,
         [](const kd::Node& x) {
             KDFilter_OnlyItemType f;
             f.only = ItemType::Army;
             return f.Check(x);
         },
         true},
        {"only item type, flyer", [](kd::Node& x) { x.special = ItemSpecial::AirForce; },
         [](const kd::Node& x) {
             // The unit's type is still Army; the AirForce special alone makes the checker refuse
             // it.
             KDFilter_OnlyItemType f;
             f.only = ItemType::Army;
             return f.Check(x);
         },
         false},
        {"doctor first group", d1.first, d1.second, true},
        {"doctor third group", d2.first, d2.second, true},
        {"doctor unhurt", d3.first, d3.second, false},
        {"doctor no group", d4.first, d4.second, false},
        {"arena own lane", none, arena(1, kLand), true},
        {"arena own lane, wrong kind", none, arena(1, 2), false},
        {"arena other lane", none, arena(2, kAll), false},
        {"arena no lane, any kind", noLane, arena(2, 2), true},
        {"arena flyer of its own choosing", autoAir, arena(2, kAll), true},
        {"arena exclude", none,
         [](const kd::Node& x) {
             KDFilter_ArenaExclude f;
             f.pathNum = 1;
             f.toLandAir = kAll;
             f.exclude = Entity{7, 1};
             return f.Check(x);
         },
         false},
        {"arena excludes", none,
         [&](const kd::Node& x) {
             KDFilter_ArenaExcludes f;
             f.pathNum = 1;
             f.toLandAir = kAll;
             f.excludes = excluded;
             return f.Check(x);
         },
         false},
        {"super weapon any group", none, superWeapon(0, kLand), true},
        {"super weapon group in the third byte", none, superWeapon(0x00020501, kLand), true},
        {"super weapon other groups", none, superWeapon(0x01050301, kAll), false},
        {"super weapon wrong kind", none, superWeapon(2, 2), false},
    };
    for (const Case& c : cases) {
        // Shapes write to the unit, so each case gets a fresh copy; otherwise a wall or a lost
        // lane would carry over to the cases after it.
        kd::Node x = n;
        c.shape(x);
        EXPECT_EQ(c.check(x), c.expected) << c.name;
    }
}

// The side searches test the points' tags in place of the common checker; over seeded armies of
// every kind they must lock what the checker itself, asked through the battle's filter over the
// same trees, finds.
TEST(KDTreeProxyTest, SideSearchesLockWhatTheCommonCheckerFinds) {
    std::mt19937 rng(20261232);
    const auto army = [&](int n, int firstId) {
        std::vector<kd::Node> nodes;
        for (int i = 0; i < n; ++i) {
            const bool air = rng() % 4 == 0;
            // Coordinates run from 0 to 99.75 in steps of 0.25, which floats hold exactly. Equal
            // distances can therefore occur, and ties have to be broken alike by both ways of
            // searching.
            kd::Node u =
                Unit(firstId + i, {static_cast<float>(rng() % 400) * 0.25f, static_cast<float>(rng() % 400) * 0.25f},
                     ItemType::Army, air ? ItemLandAir::Air : ItemLandAir::Land);
            u.special = rng() % 6 == 0 ? ItemSpecial::Wall : ItemSpecial::None;
            u.aggressive = rng() % 2 == 0;
            nodes.push_back(u);
        }
        return nodes;
    };
    for (int round = 0; round < 4; ++round) {
        KDTreeProxy proxy;
        // Each side gets 100 to 1999 units, and the ids start at 1 and 5000 so that no entity
        // occurs on both sides. An answer taken from the wrong side would then show.
        proxy.Filll(army(100 + static_cast<int>(rng() % 1900), 1), true);
        proxy.Filll(army(100 + static_cast<int>(rng() % 1900), 5000), false);
        proxy.Rebuild();
        // Taken after the fill and the rebuild: the trees answer with point indices, which mean
        // something only in the arrays of the same fill.
        PlayerTeam attackers = proxy.AttackerTeam();
        PlayerTeam defenders = proxy.DefenderTeam();
        KDTreeFilter filter(attackers, defenders);
        KDQuery query(filter, 2);
        const auto entity = [](const PlayerTeam& team, int i) {
            return i < 0 ? Entity{} : team.datas[static_cast<size_t>(i)].entity;
        };
        for (int q = 0; q < 300; ++q) {
            const Vector2 p{static_cast<float>(rng() % 440) * 0.25f - 5.f,
                            static_cast<float>(rng() % 440) * 0.25f - 5.f};
            const float rangeSq = static_cast<float>(rng() % 40);
            const int landAir = 1 + static_cast<int>(rng() % 3);
            const bool mustFind = rng() % 3 == 0;
            const bool aggressive = rng() % 2 == 0;
            SCOPED_TRACE(testing::Message()
                         << "round " << round << " at " << p.x << "," << p.y << " r2 " << rangeSq << " kind " << landAir
                         << " mustFind " << mustFind << " aggressive " << aggressive);
            // An attacker's search, as its rules put it, through the checker.
            filter.searcherIsAttacker = true;
            const KDFilter_Common preferred(aggressive, true, landAir);
            const KDFilter_Common any(false, true, landAir);
            // The preference counts only for a search that must find something. A search without
            // mustFind uses the plain checker, even when aggressive was asked.
            filter.checker = mustFind ? &preferred : &any;
            int want = query.RadiusClosest(proxy.DefenderTree(), p, rangeSq);
            // The range is searched with the preference first, then the whole side without it, so
            // an aggressive unit out of range gains nothing over a nearer calm one.
            if (mustFind && want < 0) {
                filter.checker = &any;
                want = query.ClosestPoint(proxy.DefenderTree(), p);
            }
            // Entities are compared, not distances, which makes this strict: of two units equally
            // far away, both ways must choose the same one.
            ASSERT_EQ(proxy.FindAttackerTarget(p, landAir, rangeSq, mustFind, aggressive), entity(defenders, want));
            // The filter resolves point indices against the side opposite the searcher, so this
            // flag has to change before the attackers' tree is asked; left as it was, attacker
            // indices would be checked against defenders.
            filter.searcherIsAttacker = false;
            const KDFilter_Common defender(false, false, landAir);
            filter.checker = &defender;
            // A defender that must find goes straight to the nearest attacker and the range is not
            // used; unlike an attacker it has no wall rule and no preference.
            want = mustFind ? query.ClosestPoint(proxy.AttackerTree(), p)
                            : query.RadiusClosest(proxy.AttackerTree(), p, rangeSq);
            ASSERT_EQ(proxy.FindDefenderTarget(p, landAir, rangeSq, mustFind), entity(attackers, want));
        }
        // The filter keeps a plain pointer to checkers that were local to the loop body, so it is
        // dropped once they are gone.
        filter.checker = nullptr;
    }
}

TEST(KDTreeProxyTest, ASideLargerThanTheArraysKeepsEveryUnit) {
    KDTreeProxy proxy;
    std::vector<kd::Node> nodes;
    for (int i = 0; i < 2100; ++i) {
        nodes.push_back(Unit(i + 1, {static_cast<float>(i % 50), static_cast<float>(i / 50)}));
    }
    proxy.Filll(nodes, true);
    proxy.Rebuild();
    EXPECT_EQ(proxy.AttackerTeam().countSole, 2100);
    std::vector<Entity> found;
    proxy.FindRadiusTargets(KDFilter_Empty{}, false, {25, 21}, 10000, found, true);
    EXPECT_EQ(found.size(), 2100u);
}

TEST(KDTreeProxyTest, FillingInPlaceFromTheSlotsMatchesFillingFromAList) {
    // Crowded spots (ground units sharing one, flying units taking one over) move later units
    // to lower slots; a side filled in place must hold what a side filled from a copy holds.
    struct Case {
        int units;
        int spots;  // distinct places the units stand on
    };
    for (const Case c : {Case{1, 1}, Case{40, 40}, Case{300, 37}, Case{2100, 500}}) {
        SCOPED_TRACE(c.units);
        std::mt19937 rng(static_cast<unsigned>(c.units));
        std::vector<kd::Node> nodes;
        for (int i = 0; i < c.units; ++i) {
            const int spot = static_cast<int>(rng() % static_cast<unsigned>(c.spots));
            const ItemLandAir landAir = rng() % 5 == 0 ? ItemLandAir::Air : ItemLandAir::Land;
            nodes.push_back(
                Unit(i + 1, {static_cast<float>(spot % 23), static_cast<float>(spot / 23)}, ItemType::Army, landAir));
        }
        KDTreeProxy fromList;
        fromList.Filll(nodes, false);
        KDTreeProxy inPlace;
        const std::span<kd::Node> slots = inPlace.Slots(false, nodes.size()).first(nodes.size());
        std::copy(nodes.begin(), nodes.end(), slots.begin());
        // Reading and writing go over the same slots here. The points made so far never outnumber
        // the units read so far, so a unit moves to its own slot or a lower one.
        inPlace.Filll(slots, false);
        const PlayerTeam& a = fromList.DefenderTeam();
        const PlayerTeam& b = inPlace.DefenderTeam();
        ASSERT_EQ(a.countSole, b.countSole);
        ASSERT_EQ(a.countOverlap, b.countOverlap);
        // Every unit ends as a point or an overlap; a lower sum would mean that a unit was lost on
        // the way.
        EXPECT_EQ(a.countSole + a.countOverlap, c.units);
        for (size_t i = 0; i < static_cast<size_t>(a.countSole); ++i) {
            EXPECT_EQ(a.datas[i].uniqueId, b.datas[i].uniqueId);
            EXPECT_EQ(a.datas[i].entity, b.datas[i].entity);
            EXPECT_EQ(a.positions[i], b.positions[i]);
            EXPECT_EQ(a.tags[i], b.tags[i]);
        }
        for (size_t i = 0; i < static_cast<size_t>(a.countOverlap); ++i) {
            EXPECT_EQ(a.overlapNodes[i].index, b.overlapNodes[i].index);
            EXPECT_EQ(a.overlapNodes[i].data.uniqueId, b.overlapNodes[i].data.uniqueId);
        }
    }
}

// The attackers' searches of a block, asked at once, lock for each search what it finds on its
// own through the checker, over refilled sides (the tree's kept lists of one fill serve no
// other), runs of one kind and changes of kind, searches that must find and an empty side.
TEST(KDTreeProxyTest, BlockSearchesLockWhatEachSearchFindsOnItsOwn) {
    std::mt19937 rng(20261234);
    // One proxy serves all the rounds, so whatever it keeps from one fill must not answer for the
    // next.
    KDTreeProxy proxy;
    for (int round = 0; round < 6; ++round) {
        std::vector<kd::Node> defenders;
        const int n = round == 5 ? 0 : 100 + static_cast<int>(rng() % 1948);
        for (int i = 0; i < n; ++i) {
            const bool air = rng() % 4 == 0;
            kd::Node u = Unit(i + 1, {static_cast<float>(rng() % 400) * 0.25f, static_cast<float>(rng() % 400) * 0.25f},
                              ItemType::Army, air ? ItemLandAir::Air : ItemLandAir::Land);
            u.special = rng() % 6 == 0 ? ItemSpecial::Wall : ItemSpecial::None;
            u.aggressive = rng() % 2 == 0;
            defenders.push_back(u);
        }
        if (n == 0) {
            proxy.Clear(false);
        } else {
            proxy.Filll(defenders, false);
        }
        proxy.Rebuild();
        PlayerTeam attackers = proxy.AttackerTeam();
        PlayerTeam team = proxy.DefenderTeam();
        KDTreeFilter filter(attackers, team);
        filter.searcherIsAttacker = true;
        KDQuery query(filter, 2);
        std::vector<AttackerTargetSearch> searches;
        int landAir = 1;
        for (int k = 0; k < 150; ++k) {
            // The kind is redrawn for about one search in ten and kept in between, which makes the
            // runs; a redraw may give the same kind again.
            if (rng() % 10 == 0) {
                landAir = 1 + static_cast<int>(rng() % 3);
            }
            searches.push_back(
                {{static_cast<float>(rng() % 440) * 0.25f - 5.f, static_cast<float>(rng() % 440) * 0.25f - 5.f},
                 landAir,
                 static_cast<float>(rng() % 40),
                 rng() % 8 == 0,
                 rng() % 2 == 0});
        }
        // The results start as a non-null entity, so a search without a hit has to write the null
        // entity itself. In the empty round a slot left untouched would still hold 77 and fail.
        std::vector<Entity> found(searches.size(), Entity{77, 1});
        proxy.FindAttackerTargets(searches, found);
        for (size_t k = 0; k < searches.size(); ++k) {
            const AttackerTargetSearch& s = searches[k];
            SCOPED_TRACE(testing::Message()
                         << "round " << round << " search " << k << " at " << s.position.x << "," << s.position.y
                         << " r2 " << s.rangeSqr << " kind " << s.toLandAir << " mustFind " << s.mustFind);
            int want = -1;
            if (n > 0) {
                const KDFilter_Common preferred(s.aggressivePriority, true, s.toLandAir);
                const KDFilter_Common any(false, true, s.toLandAir);
                filter.checker = s.mustFind ? &preferred : &any;
                want = query.RadiusClosest(proxy.DefenderTree(), s.position, s.rangeSqr);
                if (s.mustFind && want < 0) {
                    filter.checker = &any;
                    want = query.ClosestPoint(proxy.DefenderTree(), s.position);
                }
                filter.checker = nullptr;
            }
            ASSERT_EQ(found[k], want < 0 ? Entity{} : team.datas[static_cast<size_t>(want)].entity);
        }
    }
}

// The same checker seen only through its virtual test, so a search takes the general path.
struct Opaque final : IChecker {
    // Not owned and not tested for null: it has to be set before the first search, and the checker
    // it points to has to live as long as the searches run.
    const IChecker* inner = nullptr;
    [[nodiscard]] bool Check(const kd::Node& node) const override { return inner->Check(node); }
};

// A doctor's search finds what the general search with its checker finds: over sides without an
// injured unit, with a few and with many, groups the checker takes and groups beyond the item
// groups (whose bits stand for others), and the doctor itself among the injured.
TEST(KDTreeProxyTest, ADoctorsSearchFindsWhatTheGeneralSearchFinds) {
    std::mt19937 rng(424242);
    KDTreeProxy proxy;
    // Entries such as -1, 70, 300 and -5 lie outside the 0 to 13 that the units below are given,
    // and the last set names one group three times over.
    const Int3 groupSets[] = {{1, 0, 0}, {2, 3, 0}, {0, 0, 0}, {-1, 6, 12}, {70, 0, 0}, {300, 4, -5}, {13, 13, 13}};
    for (const int injuredOneIn : {0, 40, 3, 1}) {
        std::vector<kd::Node> units;
        const int n = 50 + static_cast<int>(rng() % 400);
        for (int i = 0; i < n; ++i) {
            kd::Node u =
                Unit(i + 1, {static_cast<float>(rng() % 200) * 0.25f, static_cast<float>(rng() % 200) * 0.25f});
            u.group = static_cast<ItemGroup>(rng() % 14);
            u.injured = injuredOneIn > 0 && rng() % static_cast<unsigned>(injuredOneIn) == 0;
            units.push_back(u);
        }
        proxy.Filll(units, true);
        proxy.Rebuild();
        const PlayerTeam& team = proxy.AttackerTeam();
        for (int k = 0; k < 300; ++k) {
            KDFilter_Doctor doctor;
            doctor.target = groupSets[rng() % std::size(groupSets)];
            // The doctor is picked among the points of the searched side, so it may itself be
            // injured and in range. countSole is at least 1 here because the side holds 50 units
            // or more, which keeps the modulo defined.
            doctor.self = team.datas[rng() % static_cast<unsigned>(team.countSole)].entity;
            const Vector2 at{static_cast<float>(rng() % 220) * 0.25f - 2.f,
                             static_cast<float>(rng() % 220) * 0.25f - 2.f};
            const float rangeSqr = static_cast<float>(rng() % 120);
            SCOPED_TRACE(testing::Message() << "injured 1 in " << injuredOneIn << ", search " << k << " at " << at.x
                                            << "," << at.y << " r2 " << rangeSqr);
            Opaque general;
            general.inner = &doctor;
            // Named as the other side, both look among the attackers, the doctor's own.
            const Entity want = proxy.FindRadiusTarget(general, false, at, rangeSqr);
            ASSERT_EQ(proxy.FindPatient(doctor, false, at, rangeSqr), want);
            ASSERT_EQ(proxy.FindRadiusTarget(doctor, false, at, rangeSqr), want);
        }
    }
}

}  // namespace
}  // namespace wendle::test
