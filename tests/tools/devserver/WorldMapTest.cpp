// The local server's seeded world: the same world for the same seed, the profile's sizes, no two
// objects on one cell, the zone and own-state bodies cut from it, and the kept gzipped bodies.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devserver/server/Scenario.h"
#include "devserver/server/WorldMap.h"
#include "engine/codec/Compression.h"
#include "engine/json/JsonTree.h"
#include "support/EngineHarness.h"
#include "support/TestPaths.h"

namespace wendle::devserver {
namespace {

using eng::json::JsonTree;

// The own player's id doubles as the uuid of their city: tests compare this one value with unit
// uuids, unit owners, march sources and player ids.
constexpr int64_t kOwn = 10001;
// A position packs a cell as y * 500 + x on a 500 × 500 map, so x is pos % 500 and y is pos / 500:
// 250 * 500 + 250 = 125250.
constexpr int32_t kOwnPos = 125250;  // (250, 250)
// Replies take their clock as an argument. With a fixed one, an absolute time in a body can be
// compared exactly with this value plus a stored offset.
constexpr int64_t kNow = 1767600000;

// Builds a world from the seed and profile alone, with no scenario and so no placed units,
// alliance or tile cases. Tests use it on its own or as the plain counterpart of a scenario's
// world.
WorldMap Make(uint64_t seed, WorldProfile profile = WorldProfile::Steady) {
    return WorldMap(SeededWorld(seed, profile), kOwn, kOwnPos);
}

// A text that does not parse fails the test but does not stop it, since EXPECT is not fatal: the
// caller goes on with an empty tree. The message shows the first 200 characters, because a zone
// body can be very long.
JsonTree Parse(const std::string& json) {
    auto tree = JsonTree::Parse(json);
    EXPECT_TRUE(tree) << json.substr(0, 200);
    return tree ? std::move(*tree) : JsonTree{};
}

// Both corners belong to the zone, so (0, 0) to (499, 499) is the whole map and equal corners ask
// for a single cell. The data type picks objects and marches (0), objects (1) or marches (2).
JsonTree ZoneRequest(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t dataType) {
    return Parse(R"({"zones":[{"start":{"x":)" + std::to_string(x0) + R"(,"y":)" + std::to_string(y0) +
                 R"(},"end":{"x":)" + std::to_string(x1) + R"(,"y":)" + std::to_string(y1) + R"(}}],"dataType":)" +
                 std::to_string(dataType) + "}");
}

// Goes through the plain JSON text, not the gzipped body. The request is handed over by pointer,
// and a temporary one passed in here lives until the call has returned.
JsonTree Zone(WorldMap& world, const JsonTree& request) {
    return Parse(world.ReplyJson("game.slgLoadZoneMap", &request.Root(), kNow));
}

// Collects one number from each row of an array, under the key that kind of row uses: "uuid" for
// units, "id" for marches and alliances, "playerId" for players. Being a set, it drops order and
// repeats, so it shows which rows came but not how often. It needs a JSON array; a member map must
// be walked by hand.
std::set<int64_t> Ids(const JsonTree::Value& list, const char* key) {
    std::set<int64_t> ids;
    for (const auto& e : list.GetArray()) {
        ids.insert(e[key].GetInt64());
    }
    return ids;
}

// Tests a single cell, borders included. Given a unit's pos it looks at the unit's lowest corner
// and not at the other cells the unit covers.
bool In(int32_t pos, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    const int32_t x = pos % 500, y = pos / 500;
    return x >= x0 && x <= x1 && y >= y0 && y <= y1;
}

// Runs the same checks for both profiles with seed 7: the counts by type, the cells covered, the
// own city's place in the list, and then two more worlds to show that the seed decides the
// positions.
TEST(WorldMapTest, TheProfilesMakeTheirSizesTheSameWayForTheSameSeed) {
    struct Case {
        WorldProfile profile;
        // Expected counts for one profile. Stress has three times the objects and players of
        // steady (45 to 135 cities, 50 to 150 players), but its marches grow from 30 to 200.
        size_t cities, resources, creeps, systemCities, lines, players;
    };
    for (const Case& c :
         {Case{WorldProfile::Steady, 45, 25, 25, 5, 30, 50}, Case{WorldProfile::Stress, 135, 75, 75, 15, 200, 150}}) {
        WorldMap world = Make(7, c.profile);
        // Counts the units whose type is in the list, so types 4 and 5 can be counted together as
        // creeps without fixing how the 25 or 75 split between them.
        const auto count = [&](std::initializer_list<int32_t> types) {
            return static_cast<size_t>(std::count_if(
                world.Units().begin(), world.Units().end(),
                [&](const WorldUnit& u) { return std::find(types.begin(), types.end(), u.type) != types.end(); }));
        };
        EXPECT_EQ(count({1}), c.cities);
        EXPECT_EQ(count({2}), c.resources);
        EXPECT_EQ(count({4, 5}), c.creeps);
        EXPECT_EQ(count({3}), c.systemCities);
        EXPECT_EQ(world.Lines().size(), c.lines);
        EXPECT_EQ(world.Players().size(), c.players);

        // No two objects share a cell, and every covered cell lies on the map.
        std::set<int32_t> cells;
        // A unit covers side × side cells, with pos as the corner of lowest x and y.
        for (const WorldUnit& u : world.Units()) {
            for (int32_t dy = 0; dy < u.side; ++dy) {
                for (int32_t dx = 0; dx < u.side; ++dx) {
                    // Column and row are worked out apart so that a unit hanging over the right
                    // edge is seen. Adding dx to the packed position would hide it: column 499
                    // plus 1 becomes column 0 of the next row.
                    const int32_t x = u.pos % 500 + dx, y = u.pos / 500 + dy;
                    ASSERT_TRUE(x < 500 && y < 500) << u.uuid;
                    // The insert reports false in second when the cell is already taken, by this
                    // unit or an earlier one.
                    EXPECT_TRUE(cells.insert(y * 500 + x).second) << "two objects on cell " << x << "," << y;
                }
            }
        }
        // The own city is the first unit of the list; the alliance layer test relies on this order
        // too.
        EXPECT_EQ(world.Units().front().pos, kOwnPos);
        EXPECT_EQ(world.Units().front().uuid, kOwn);

        WorldMap again = Make(7, c.profile);
        WorldMap other = Make(8, c.profile);
        // Keeps the list's order, so the same seed must give the same positions in the same
        // sequence, not just the same set of cells.
        const auto positions = [](const WorldMap& w) {
            std::vector<int32_t> p;
            for (const WorldUnit& u : w.Units()) {
                p.push_back(u.pos);
            }
            return p;
        };
        EXPECT_EQ(positions(again), positions(world));
        // The own city is at the same place for both seeds, so the difference has to come from the
        // other units.
        EXPECT_NE(positions(other), positions(world));
    }
}

// Checks the stored marches first, as offsets from now, and then that a reply turns those offsets
// into absolute times.
TEST(WorldMapTest, MarchesCarryTimesAroundNowAndSomeComeHomeFromAFight) {
    WorldMap world = Make(3);
    size_t home = 0, own = 0;
    std::set<int32_t> states;
    for (const WorldLine& l : world.Lines()) {
        // Each march has already set out, or sets out right now, and arrives later than it
        // started. An arrival offset may still be small; the rule is only that the travel time is
        // above zero.
        EXPECT_LE(l.startOffset, 0);
        EXPECT_GT(l.arrivalOffset, l.startOffset);
        EXPECT_NE(l.start, l.end);
        // A march home carries the outcome of its fight in battleState; one still on its way out
        // has 0.
        if (l.isGoHome) {
            ++home;
            states.insert(l.battleState);
        } else {
            EXPECT_EQ(l.battleState, 0);
        }
        own += l.source == kOwn ? 1 : 0;
    }
    EXPECT_GT(home, 0u);
    // Equality asks for two things: both outcomes occur among the marches home, and none of those
    // has 0 or another value.
    EXPECT_EQ(states, (std::set<int32_t>{1, 2}));
    EXPECT_GT(own, 0u);

    const JsonTree whole = Zone(world, ZoneRequest(0, 0, 499, 499, 0));
    // A zone over the whole map leaves no march out, so row 0 of the reply is the first stored
    // march and the two can be compared directly. The reference points into the reply's tree,
    // which must stay alive.
    const auto& line = whole.Root()["data"]["marchingLines"][0];
    const WorldLine& first = world.Lines().front();
    // The world stores offsets and adds the clock when it writes the body, so one world can answer
    // for different seconds.
    EXPECT_EQ(line["startTime"].GetInt64(), kNow + first.startOffset);
    EXPECT_EQ(line["arrivalTime"].GetInt64(), kNow + first.arrivalOffset);
}

TEST(WorldMapTest, AZoneHoldsItsObjectsAndTheMarchesThatTouchIt) {
    WorldMap world = Make(11);
    // A window of 32 × 24 cells, not square, so swapped axes would show. It holds the own city at
    // (250, 250), which keeps the expected set from being empty.
    const int32_t x0 = 230, y0 = 230, x1 = 261, y1 = 253;
    const JsonTree zone = Zone(world, ZoneRequest(x0, y0, x1, y1, 0));
    const auto& data = zone.Root()["data"];
    std::set<int64_t> expected;
    for (const WorldUnit& u : world.Units()) {
        // A unit belongs to a zone by its pos alone. A city at (229, 240) reaches into column 230
        // but is not expected here.
        if (In(u.pos, x0, y0, x1, y1)) {
            expected.insert(u.uuid);
        }
    }
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(Ids(data["units"], "uuid"), expected);

    const std::set<int64_t> lines = Ids(data["marchingLines"], "id");
    for (const WorldLine& l : world.Lines()) {
        // Checked in one direction: a march with an end in the zone must come, but the reply may
        // hold more, since a march can cross the zone with both ends outside it.
        if (In(l.start, x0, y0, x1, y1) || In(l.end, x0, y0, x1, y1)) {
            EXPECT_TRUE(lines.contains(l.id)) << l.id;
        }
    }
    // Every player named by an object or a march of the zone comes with it.
    const std::set<int64_t> players = Ids(data["players"], "playerId");
    for (const auto& u : data["units"].GetArray()) {
        // Owner 0 means that nobody holds the object, so there is no player row to look for.
        if (u["owner"].GetInt64() != 0) {
            EXPECT_TRUE(players.contains(u["owner"].GetInt64()));
        }
    }

    // Data type 1: objects only; 2: marches only; no zone: nothing.
    const JsonTree units = Zone(world, ZoneRequest(x0, y0, x1, y1, 1));
    // The two narrow data types differ in form: type 1 leaves the marchingLines member out, while
    // type 2 still sends units as an empty array.
    EXPECT_FALSE(units.Root()["data"].HasMember("marchingLines"));
    EXPECT_EQ(Ids(units.Root()["data"]["units"], "uuid"), expected);
    const JsonTree marches = Zone(world, ZoneRequest(x0, y0, x1, y1, 2));
    EXPECT_EQ(marches.Root()["data"]["units"].Size(), 0u);
    EXPECT_EQ(Ids(marches.Root()["data"]["marchingLines"], "id"), lines);
    // An empty zone list is answered with both arrays present and empty.
    const JsonTree none = Parse(R"({"zones":[],"dataType":0})");
    const JsonTree empty = Zone(world, none);
    EXPECT_EQ(empty.Root()["data"]["units"].Size(), 0u);
    EXPECT_EQ(empty.Root()["data"]["marchingLines"].Size(), 0u);
}

// Player cities carry the two protection states: every fifth a shield (state 1), another fifth only the second
// state, and the others none, each ending after now.
TEST(WorldMapTest, SomeCitiesAreShieldedAndSomeOnlyInTheSecondState) {
    WorldMap world = Make(11);
    const JsonTree zone = Zone(world, ZoneRequest(0, 0, 499, 499, 1));
    std::set<std::string> seen;
    for (const auto& u : zone.Root()["data"]["units"].GetArray()) {
        // The states belong to player cities, which are type 1; other units are passed over.
        if (u["type"].GetInt() != 1) {
            continue;
        }
        const int64_t uuid = u["uuid"].GetInt64();
        // The remainder of the uuid by 5 picks the state: 0 gives "1", 2 gives "2", and 1, 3 and 4
        // give none. The own city, 10001, has remainder 1 and so no protection.
        const char* expected = uuid % 5 == 0 ? "1" : uuid % 5 == 2 ? "2" : nullptr;
        SCOPED_TRACE(uuid);
        // A city without a state has no stateExpireTime member at all, not an empty one. The
        // ASSERT also guards the member access that follows.
        ASSERT_EQ(u.HasMember("stateExpireTime"), expected != nullptr);
        if (expected) {
            const auto& states = u["stateExpireTime"];
            // One member exactly: a shielded city does not carry the second state as well.
            EXPECT_EQ(states.MemberCount(), 1u);
            ASSERT_TRUE(states.HasMember(expected));
            EXPECT_GT(states[expected].GetInt64(), kNow);
            seen.insert(expected);
        }
    }
    // Without this the loop could pass on a world where no city has a state.
    EXPECT_EQ(seen, (std::set<std::string>{"1", "2"})) << "both states occur";
}

// For each march wide enough, cuts a one-column zone between its ends and asks for marches only.
// The march must be found where its line crosses the column, and not in the part of the column
// above the line.
TEST(WorldMapTest, TheCrossingTestFindsAMarchWithNoEndInTheZone) {
    WorldMap world = Make(5);
    for (const WorldLine& l : world.Lines()) {
        const int32_t ax = l.start % 500, bx = l.end % 500, ay = l.start / 500, by = l.end / 500;
        // Ends at least four columns apart leave room for a column that neither end touches:
        // columns 10 and 14 give 12.
        if (std::abs(ax - bx) < 4) {
            continue;
        }
        // A one-column zone strictly between the two ends, over the whole map's height.
        const int32_t mid = (ax + bx) / 2;
        if (mid == ax || mid == bx) {
            continue;
        }
        // A line between two columns has to cross each column between them at some height, so a
        // zone over all the rows must catch it.
        const JsonTree zone = Zone(world, ZoneRequest(mid, 0, mid, 499, 2));
        EXPECT_TRUE(Ids(zone.Root()["data"]["marchingLines"], "id").contains(l.id)) << l.id;
        // The same column above both ends misses it.
        const int32_t top = std::min(ay, by);
        // The line never leaves the rows between its ends, so a zone that stops two rows above the
        // upper end cannot meet it: ends in rows 120 and 80 give a zone of rows 0 to 78. Upper
        // ends in rows 0 to 2 are skipped, as hardly any rows remain above them.
        if (top > 2) {
            const JsonTree above = Zone(world, ZoneRequest(mid, 0, mid, top - 2, 2));
            EXPECT_FALSE(Ids(above.Root()["data"]["marchingLines"], "id").contains(l.id)) << l.id;
        }
    }
}

TEST(WorldMapTest, TheOwnStateHoldsTheOwnCityItsMarchesAndQueues) {
    WorldMap world = Make(9);
    // The own state is about the own player, so it is asked for without a request body.
    const JsonTree state = Parse(world.ReplyJson("game.slgState", nullptr, kNow));
    const auto& data = state.Root()["data"];
    EXPECT_EQ(data["unit"]["uuid"].GetInt64(), kOwn);
    EXPECT_EQ(data["unit"]["pos"].GetInt(), kOwnPos);
    std::set<int64_t> own;
    for (const WorldLine& l : world.Lines()) {
        if (l.source == kOwn) {
            own.insert(l.id);
        }
    }
    std::set<int64_t> marches;
    // In the own state the marches are an object keyed by member name, not an array as in a zone
    // body, so Ids cannot read them and the members are walked instead.
    for (auto it = data["unit"]["marchingLines"].MemberBegin(); it != data["unit"]["marchingLines"].MemberEnd(); ++it) {
        marches.insert(it->value["id"].GetInt64());
    }
    EXPECT_EQ(marches, own);
    // dataExt is an array with rows for the same marches, tied to them by marchingLineId; the two
    // id sets must agree.
    EXPECT_EQ(Ids(data["dataExt"], "marchingLineId"), own);
    EXPECT_TRUE(Ids(data["roles"], "playerId").contains(kOwn));
    EXPECT_TRUE(data["unit"].HasMember("occupys"));
    // garrisons is keyed by player id written as text, here that of the second player in the list.
    EXPECT_TRUE(data["unit"]["garrisons"].HasMember(std::to_string(world.Players()[1].playerId).c_str()));
    // assembles is keyed by march id. The set is sorted, so begin() is the own march with the
    // lowest id.
    EXPECT_TRUE(data["unit"]["assembles"].HasMember(std::to_string(*own.begin()).c_str()));
}

// Asks for the same zone again, then changes one part of the question at a time, the second and
// then the zone, and compares each answer with the first. Last, it unpacks the body to tie it to
// the plain text the other tests read.
TEST(WorldMapTest, BodiesAreKeptGzippedPerRequestAndSecond) {
    WorldMap world = Make(2, WorldProfile::Stress);
    const JsonTree request = ZoneRequest(0, 0, 499, 499, 0);
    const auto first = world.Reply("game.slgLoadZoneMap", &request.Root(), kNow);
    ASSERT_TRUE(first);
    EXPECT_EQ(world.Reply("game.slgLoadZoneMap", &request.Root(), kNow), first);
    // The second has to be part of what a body is kept under, because bodies hold absolute times:
    // one kept from kNow would be a second off at kNow + 1.
    EXPECT_NE(world.Reply("game.slgLoadZoneMap", &request.Root(), kNow + 1), first);
    const JsonTree other = ZoneRequest(0, 0, 10, 10, 0);
    EXPECT_NE(world.Reply("game.slgLoadZoneMap", &other.Root(), kNow), first);
    auto plain = eng::codec::GzipDecompress(*first);
    ASSERT_TRUE(plain);
    // The gzipped body unpacks to exactly the text ReplyJson gives for the same arguments, so what
    // the tests check on the text holds for the bytes too.
    EXPECT_EQ(std::string(plain->begin(), plain->end()), world.ReplyJson("game.slgLoadZoneMap", &request.Root(), kNow));
    EXPECT_LT(first->size(), plain->size());
}

TEST(WorldMapTest, TheOwnPlayerAndCityComeFromTheScenariosPlayer) {
    // The pair is the player's id and the city's position, which is read from the SLG_Point time
    // variable.
    EXPECT_EQ(WorldMap::OwnOf(Parse(R"({"player_id":42,"time_vars":{"SLG_Point":{"value":1234}}})")),
              (std::pair<int64_t, int32_t>{42, 1234}));
    // A missing SLG_Point falls back to the middle of the map, 125250.
    EXPECT_EQ(WorldMap::OwnOf(Parse(R"({"player_id":42})")), (std::pair<int64_t, int32_t>{42, 125250}));
    // A missing id becomes 1, and a position off the map, here -5, is replaced by the default just
    // as a missing one is.
    EXPECT_EQ(WorldMap::OwnOf(Parse(R"({"time_vars":{"SLG_Point":{"value":-5}}})")),
              (std::pair<int64_t, int32_t>{1, 125250}));
    // A city on the map's last column is moved in so that its four cells fit.
    WorldMap edge(SeededWorld(1, WorldProfile::Steady), 1, 499 * 500 + 499);
    // The city is two cells wide and high, so its corner may be at most in column 498 and row 498.
    // The corner (499, 499), 249999, becomes (498, 498), 249498.
    EXPECT_EQ(edge.OwnPos(), 498 * 500 + 498);
}

// Reads one full world with a system city and a creep, then goes through inputs that must be
// refused, each with the path its error has to name.
TEST(WorldMapTest, TheScenarioReadsItsWorld) {
    auto sc = ParseScenario(R"({"world": {"seed": 7, "profile": "stress", "passedMonsterLevel": 4, "unionId": 31,
        "units": [{"type": 3, "uuid": 9, "pos": 1002, "owner": 5, "subType": 2, "unionId": 32, "state": 3,
                   "name": "Keep", "occupyTime": "$now-1200"},
                  {"type": 5, "uuid": 10, "pos": 7, "mult": 10, "expireTime": "$now+5", "searchType": 5, "lev": 3}]}})");
    ASSERT_TRUE(sc) << sc.error();
    ASSERT_TRUE(sc->world);
    EXPECT_EQ(sc->world->seed, 7u);
    EXPECT_EQ(sc->world->profile, WorldProfile::Stress);
    EXPECT_EQ(sc->world->passedMonsterLevel, 4);
    EXPECT_EQ(sc->world->unionId, 31);
    ASSERT_EQ(sc->world->units.size(), 2u);
    const WorldUnit& city = sc->world->units[0];
    // Packed into vectors so that one comparison covers many fields. The last number, side, is not
    // in the JSON: it follows from type 3, which covers 3 × 3 cells.
    EXPECT_EQ((std::vector<int64_t>{city.type, city.uuid, city.pos, city.owner, city.subType, city.unionId, city.state,
                                    city.side}),
              (std::vector<int64_t>{3, 9, 1002, 5, 2, 32, 3, 3}));
    EXPECT_EQ(city.name, "Keep");
    // A time written as "$now-1200" is kept as the offset -1200 and becomes a clock time when a
    // reply is written. A time the unit does not set stays empty, which is different from offset
    // 0.
    EXPECT_EQ(city.occupyOffset, -1200);
    EXPECT_FALSE(city.expireOffset);
    const WorldUnit& creep = sc->world->units[1];
    // side and subType are both 1 here without being in the JSON: a creep covers one cell, and 1
    // is the default sub type.
    EXPECT_EQ((std::vector<int64_t>{creep.mult, creep.searchType, creep.lev, creep.side, creep.subType}),
              (std::vector<int64_t>{10, 5, 3, 1, 1}));
    EXPECT_EQ(creep.expireOffset, 5);
    // A scenario without a world is valid and leaves the field empty.
    EXPECT_FALSE(ParseScenario("{}")->world);

    // A refused scenario and the path its message must start with.
    struct Bad {
        const char* json;
        const char* where;
    };
    for (const Bad& bad : {
             // Unknown keys are refused by name, so a misspelt "seeds" is not silently dropped.
             // Times must have the "$now" form: a bare 5 or "$req.a" will not do. Position 250000
             // is one past the last cell, 249999. Position 498 is on the map, but a system city
             // there would need columns 498 to 500. In the last case the city at 0 covers rows and
             // columns 0 to 2, so the creep at 501, cell (1, 1), collides, and the later unit is
             // the one named.
             Bad{R"({"world": 5})", "world"},
             Bad{R"({"world": {"seed": -1}})", "world.seed"},
             Bad{R"({"world": {"profile": "busy"}})", "world.profile"},
             Bad{R"({"world": {"seeds": 1}})", "world.seeds"},
             Bad{R"({"world": {"passedMonsterLevel": -1}})", "world.passedMonsterLevel"},
             Bad{R"({"world": {"units": {}}})", "world.units"},
             Bad{R"({"world": {"units": [5]}})", "world.units[0]"},
             Bad{R"({"world": {"units": [{"uuid": 1, "pos": 1}]}})", "world.units[0]"},
             Bad{R"({"world": {"units": [{"type": 6, "uuid": 1, "pos": 1}]}})", "world.units[0].type"},
             Bad{R"({"world": {"units": [{"type": 4, "uuid": 1, "pos": 250000}]}})", "world.units[0].pos"},
             Bad{R"({"world": {"units": [{"type": 3, "uuid": 1, "pos": 498}]}})", "world.units[0].pos"},
             Bad{R"({"world": {"units": [{"type": 4, "uuid": 1, "pos": 1, "expireTime": 5}]}})",
                 "world.units[0].expireTime"},
             Bad{R"({"world": {"units": [{"type": 4, "uuid": 1, "pos": 1, "occupyTime": "$req.a"}]}})",
                 "world.units[0].occupyTime"},
             Bad{R"({"world": {"units": [{"type": 4, "uuid": 1, "pos": 1, "colour": 2}]}})", "world.units[0].colour"},
             Bad{R"({"world": {"units": [{"type": 2, "uuid": 1, "pos": 1, "gatherCompletedTime": 60}]}})",
                 "world.units[0].gatherCompletedTime"},
             Bad{R"({"world": {"tileCases": 1}})", "world.tileCases"},
             Bad{R"({"world": {"units": [{"type": 4, "uuid": 1, "pos": 1}, {"type": 4, "uuid": 1, "pos": 3}]}})",
                 "world.units[1].uuid"},
             Bad{R"({"world": {"units": [{"type": 3, "uuid": 1, "pos": 0}, {"type": 4, "uuid": 2, "pos": 501}]}})",
                 "world.units[1].pos"},
         }) {
        SCOPED_TRACE(bad.json);
        auto refused = ParseScenario(bad.json);
        ASSERT_FALSE(refused);
        // rfind with position 0 is a test for a prefix. The colon ends the path, so an error at
        // "world.units[0].type" does not pass for one at "world.units[0]".
        EXPECT_EQ(refused.error().rfind(std::string(bad.where) + ":", 0), 0u) << refused.error();
    }
}

// Parses a scenario text and builds its world for the given own player. If the text is refused or
// has no world, a plain seeded world stands in, so the failed EXPECT is reported and nothing empty
// is dereferenced.
WorldMap FromScenario(const std::string& json, int64_t own = kOwn, int32_t ownPos = kOwnPos) {
    auto sc = ParseScenario(json);
    EXPECT_TRUE(sc) << sc.error();
    return WorldMap(sc && sc->world ? *sc->world : SeededWorld(0, WorldProfile::Steady), own, ownPos);
}

/// The world of the generated-world scenario of the test data.
WorldMap TestDataWorld() {
    auto sc = LoadScenario(eng::test::SourceDir() + "/testdata/server/worldgen.json");
    EXPECT_TRUE(sc) << sc.error();
    EXPECT_TRUE(sc && sc->world);
    // The own player comes from the scenario itself. The tests on this world compare with kOwn and
    // kOwnPos, so the player in that file has to keep this id and position.
    const auto [own, pos] = sc ? WorldMap::OwnOf(sc->player) : std::pair<int64_t, int32_t>{kOwn, kOwnPos};
    return WorldMap(sc && sc->world ? *sc->world : SeededWorld(0, WorldProfile::Steady), own, pos);
}

// Finds a unit in a zone reply, or returns null when it is not there. The pointer leads into the
// reply's tree, so the tree must outlive it.
const JsonTree::Value* UnitOf(const JsonTree& zone, int64_t uuid) {
    for (const auto& u : zone.Root()["data"]["units"].GetArray()) {
        if (u["uuid"].GetInt64() == uuid) {
            return &u;
        }
    }
    return nullptr;
}

TEST(WorldMapTest, PlacedUnitsComeBesideTheSeededOnesAndNeverOnTheOwnCity) {
    // Position 125249 is (249, 250), and a system city there covers columns 249 to 251 and rows
    // 250 to 252, which takes in the own city. Positions 1000 and 2000 are (0, 2) and (0, 4), far
    // from it.
    const std::string units = R"([{"type": 4, "uuid": 1, "pos": 1000}, {"type": 3, "uuid": 2, "pos": 125249},
                                  {"type": 3, "uuid": 3, "pos": 2000}])";
    // The capture has to exist before the world is made, or the warning would be missed.
    eng::test::LogCapture log;
    WorldMap world = FromScenario(R"({"world": {"seed": 7, "units": )" + units + "}}");
    WorldMap seeded = Make(7);
    // The one on the own city's cells is left out with a warning; the others keep their cells.
    std::vector<int64_t> placed;
    for (const WorldUnit& u : world.Units()) {
        // The placed units were given the uuids 1 to 3, so a bound of 10 picks them out from the
        // seeded ones.
        if (u.uuid < 10) {
            placed.push_back(u.uuid);
        }
    }
    EXPECT_EQ(placed, (std::vector<int64_t>{1, 3}));
    // Seed 7 still gives its full number of units; the two placed ones are added to them and
    // replace none.
    EXPECT_EQ(world.Units().size(), seeded.Units().size() + 2);
    EXPECT_TRUE(log.Contains("world unit 2 covers the own city")) << "the unit left out is named";
    std::set<int32_t> cells;
    for (const WorldUnit& u : world.Units()) {
        for (int32_t dy = 0; dy < u.side; ++dy) {
            for (int32_t dx = 0; dx < u.side; ++dx) {
                EXPECT_TRUE(cells.insert(u.pos + dy * 500 + dx).second) << u.uuid;
            }
        }
    }
}

// The test data's world: the rows the creep pop-up, the head labels and the overview map are tried on.
TEST(WorldMapTest, TheTestDataWorldCarriesTheCreepsAndSystemCitiesItsRowsDescribe) {
    WorldMap world = TestDataWorld();
    const JsonTree zone = Zone(world, ZoneRequest(240, 240, 263, 255, 1));
    // One expected unit with one of its members. A unit with two members to check has two rows, as
    // 410004 does.
    struct Case {
        int64_t uuid;
        int32_t type, subType;
        int64_t owner;
        const char* member;  // a member the row sets, with its value
        int64_t value;
    };
    for (const Case& c : {
             Case{410001, 4, 1, 0, "mult", 1},                      // solo, passed level + 1
             Case{410002, 4, 2, 0, "expireTime", kNow + 7200},      // solo, passed level + 2
             Case{410003, 4, 3, 0, "mult", 1},                      // group creep
             Case{410004, 5, 4, kOwn, "expireTime", kNow + 5},      // the player's event creep
             Case{410004, 5, 4, kOwn, "mult", 10},                  // ... with its multiplier
             Case{410005, 5, 4, 20001, "expireTime", kNow + 3600},  // another player's
             Case{510001, 3, 2, 20002, "occupyTime", kNow - 1200},  // occupied 20 minutes ago
             Case{510002, 3, 2, 20003, "occupyTime", kNow - 2400},  // 40 minutes ago
             Case{510003, 3, 2, 20001, "state", 3},                 // in state 3
             Case{510004, 3, 1, 20004, "unionId", 34},              // the king city
         }) {
        SCOPED_TRACE(std::to_string(c.uuid) + " " + c.member);
        const JsonTree::Value* u = UnitOf(zone, c.uuid);
        // Must stop the test when the unit is missing, as the pointer is used right after.
        ASSERT_NE(u, nullptr);
        EXPECT_EQ((*u)["type"].GetInt(), c.type);
        EXPECT_EQ((*u)["subType"].GetInt(), c.subType);
        EXPECT_EQ((*u)["owner"].GetInt64(), c.owner);
        ASSERT_TRUE(u->HasMember(c.member));
        EXPECT_EQ((*u)[c.member].GetInt64(), c.value);
    }
    // A city without a state sends none; the holders' alliances come with the zone.
    EXPECT_FALSE(UnitOf(zone, 510001)->HasMember("state"));
    EXPECT_EQ(std::string((*UnitOf(zone, 510004))["name"].GetString()), "Crown");
    // The alliances in a zone reply are rows of their own, so a client can look up the unionId of
    // a holder there.
    const std::set<int64_t> unions = Ids(zone.Root()["data"]["unions"], "id");
    for (const int64_t held : {31, 32, 33, 34}) {
        EXPECT_TRUE(unions.contains(held)) << held;
    }
    // The own city carries the passed creep level, in the zone and in the own state.
    EXPECT_EQ((*UnitOf(zone, kOwn))["passedMonsterLevel"].GetInt(), 1);
    const JsonTree state = Parse(world.ReplyJson("game.slgState", nullptr, kNow));
    EXPECT_EQ(state.Root()["data"]["unit"]["passedMonsterLevel"].GetInt(), 1);
    // A seeded world sends no passed level.
    WorldMap seeded = Make(7);
    // A zone over just the own city's four cells is enough, since a unit is found by its pos. The
    // passed level is left out when not set, not sent as 0.
    const JsonTree plain = Zone(seeded, ZoneRequest(250, 250, 251, 251, 1));
    EXPECT_FALSE((*UnitOf(plain, kOwn)).HasMember("passedMonsterLevel"));
}

// Keeps the reply's order, because for a search the order is part of the answer.
std::vector<int32_t> Positions(const JsonTree& reply) {
    std::vector<int32_t> out;
    for (const auto& p : reply.Root()["data"]["unitsPos"].GetArray()) {
        out.push_back(p.GetInt());
    }
    return out;
}

// Searches the test data's creeps by kind and level, with requests that match nothing among them,
// and then sorts three equal matches by distance.
TEST(WorldMapTest, ASearchFindsTheObjectsOfItsKindAndLevelNearestFirst) {
    WorldMap world = TestDataWorld();
    struct Case {
        const char* request;
        std::vector<int32_t> found;
    };
    // The type in a request is the unit's searchType, not its type: the group creep is a unit of
    // type 4 but is found under 5. The world's passed level is 1, so passed + 1 is level 2.
    for (const Case& c : {
             Case{R"({"type":3,"lev":2})", {125254}},  // passed + 1
             Case{R"({"type":3,"lev":3})", {125256}},  // passed + 2
             Case{R"({"type":5,"lev":2})", {125258}},  // the group creep
             Case{R"({"type":3,"lev":9})", {}},        // no creep of that level
             Case{R"({"type":4,"lev":2})", {}},        // no kind of that number
             Case{R"({"type":"3","lev":2})", {}},      // a type that is no number asks for nothing
             Case{R"({})", {}},
         }) {
        SCOPED_TRACE(c.request);
        const JsonTree request = Parse(c.request);
        const JsonTree reply = Parse(world.ReplyJson("game.slgSearch", &request.Root(), kNow));
        // Finding nothing is not an error: the code stays 0 and the list is empty.
        EXPECT_EQ(reply.Root()["code"].GetInt(), 0);
        EXPECT_EQ(Positions(reply), c.found);
    }
    const JsonTree none = Parse(world.ReplyJson("game.slgSearch", nullptr, kNow));
    EXPECT_TRUE(Positions(none).empty());

    // Three of one kind and level: the nearest to the own city (250, 250) first.
    WorldMap three = FromScenario(R"({"world": {"units": [
        {"type": 4, "uuid": 1, "pos": 125270, "searchType": 3, "lev": 5},
        {"type": 4, "uuid": 2, "pos": 126253, "searchType": 3, "lev": 5},
        {"type": 4, "uuid": 3, "pos": 125240, "searchType": 3, "lev": 5}]}})");
    const JsonTree request = Parse(R"({"type":3,"lev":5})");
    // The three are at (253, 252), (240, 250) and (270, 250), so about 4, 10 and 20 cells away.
    // Sorted by position number, 126253 would come last instead of first.
    EXPECT_EQ(Positions(Parse(three.ReplyJson("game.slgSearch", &request.Root(), kNow))),
              (std::vector<int32_t>{126253, 125240, 125270}));
    // Each search is kept apart.
    const JsonTree other = Parse(R"({"type":3,"lev":6})");
    EXPECT_NE(three.Reply("game.slgSearch", &request.Root(), kNow), three.Reply("game.slgSearch", &other.Root(), kNow));
}

// Works out the expected markers from the world's own players and units, then compares them with
// the reply, order included.
TEST(WorldMapTest, TheMiniMapsAllianceLayerHoldsTheAlliancesCitiesWithTheOwnOne) {
    WorldMap world = TestDataWorld();
    std::set<int64_t> members;  // the players of the own alliance, 31, the own one among them
    for (const WorldPlayer& p : world.Players()) {
        if (p.unionId == 31) {
            members.insert(p.playerId);
        }
    }
    ASSERT_TRUE(members.contains(kOwn));
    std::vector<int32_t> allied;
    for (const WorldUnit& u : world.Units()) {
        if (u.type == 1 && members.contains(u.owner)) {
            allied.push_back(u.pos);
        }
    }
    // With the own city alone, a layer that forgot the other members would still pass.
    ASSERT_GT(allied.size(), 1u);
    ASSERT_EQ(allied.front(), kOwnPos);
    struct Case {
        const char* request;
        bool layer;
    };
    // Type 1 asks for the alliance layer. Another type, or none, gets an empty list of layers.
    for (const Case& c : {Case{R"({"type":1})", true}, Case{R"({"type":2})", false}, Case{R"({})", false}}) {
        SCOPED_TRACE(c.request);
        const JsonTree request = Parse(c.request);
        const JsonTree reply = Parse(world.ReplyJson("game.slgMiniMap", &request.Root(), kNow));
        const auto& layers = reply.Root()["data"]["data"];
        // Must stop the test on a wrong size, since layer 0 is read next.
        ASSERT_EQ(layers.Size(), c.layer ? 1u : 0u);
        if (c.layer) {
            EXPECT_EQ(layers[0]["type"].GetInt(), 1);
            std::vector<int32_t> pos;
            for (const auto& p : layers[0]["pos"].GetArray()) {
                pos.push_back(p.GetInt());
            }
            EXPECT_EQ(pos, allied);
        }
    }
    // Without an alliance the world has no alliance markers.
    WorldMap alone = Make(7);
    const JsonTree request = Parse(R"({"type":1})");
    // The answer has no layer at all, rather than a layer without positions.
    EXPECT_EQ(Parse(alone.ReplyJson("game.slgMiniMap", &request.Root(), kNow)).Root()["data"]["data"].Size(), 0u);
}

TEST(WorldMapTest, ANameFromTheScenarioIsEscaped) {
    WorldMap world = FromScenario(R"({"world": {"units": [{"type": 3, "uuid": 1, "pos": 1000, "name": "a\"b\\c"}]}})");
    // Position 1000 is cell (0, 2). A name written without escapes would end its string early, and
    // parsing the reply would already fail here.
    const JsonTree zone = Zone(world, ZoneRequest(0, 2, 2, 2, 1));
    const JsonTree::Value* u = UnitOf(zone, 1);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(std::string((*u)["name"].GetString()), "a\"b\\c");
}

// The objects and marches the tile pop-ups are tried on, near the own city at (250, 250).
TEST(WorldMapTest, TileCasesPlaceTheirPointsCreepAndMarchesNearTheOwnCity) {
    WorldMap world = FromScenario(R"({"world": {"seed": 7, "unionId": 31, "tileCases": true}})");
    const JsonTree zone = Zone(world, ZoneRequest(240, 240, 262, 262, 0));
    struct Case {
        int64_t uuid;
        int32_t type, x, y;
        int64_t owner;
    };
    // Cells are given as x and y and packed below: the free point at (253, 250) must have pos
    // 125253. The gathering points differ by owner: the own player, a member of the alliance, a
    // stranger.
    for (const Case& c : {
             Case{WorldMap::kFreePoint, 2, 253, 250, 0},
             Case{WorldMap::kOwnGathering, 2, 253, 252, kOwn},
             Case{WorldMap::kAllyGathering, 2, 248, 250, WorldMap::kAllyId},
             Case{WorldMap::kStrangerGathering, 2, 248, 252, WorldMap::kStrangerId},
         }) {
        SCOPED_TRACE(c.uuid);
        const JsonTree::Value* u = UnitOf(zone, c.uuid);
        ASSERT_NE(u, nullptr);
        EXPECT_EQ((*u)["type"].GetInt(), c.type);
        EXPECT_EQ((*u)["pos"].GetInt(), c.y * 500 + c.x);
        EXPECT_EQ((*u)["owner"].GetInt64(), c.owner);
    }
    EXPECT_EQ((*UnitOf(zone, WorldMap::kOwnGathering))["gatherCompletedTime"].GetInt64(), kNow + 60);
    EXPECT_FALSE(UnitOf(zone, WorldMap::kFreePoint)->HasMember("gatherCompletedTime"));
    // The member shares the own alliance, the stranger does not.
    std::map<int64_t, int64_t> unions;
    // Looking up a player that is not in the map gives 0, which is why the stranger is checked
    // against 0 as well as 31: the row must be there and name another alliance.
    for (const auto& p : zone.Root()["data"]["players"].GetArray()) {
        unions[p["playerId"].GetInt64()] = p["unionId"].GetInt64();
    }
    EXPECT_EQ(unions[WorldMap::kAllyId], 31);
    EXPECT_NE(unions[WorldMap::kStrangerId], 31);
    EXPECT_NE(unions[WorldMap::kStrangerId], 0);
    // The free 2 × 2 area holds nothing, the creep stands on (x, y + 2), and no march passes within a cell of them.
    const int32_t area = world.FreeArea();
    // The area is given as the packed position of its lowest corner, and a negative value means
    // there is none.
    ASSERT_GE(area, 0);
    const int32_t ax = area % 500, ay = area / 500;
    // Three rows high, to take in the creep just below the two rows of the free area.
    const JsonTree around = Zone(world, ZoneRequest(ax, ay, ax + 1, ay + 2, 1));
    const JsonTree::Value* creep = UnitOf(around, WorldMap::kBlockingCreep);
    ASSERT_NE(creep, nullptr);
    EXPECT_EQ((*creep)["type"].GetInt(), 4);
    EXPECT_EQ((*creep)["pos"].GetInt(), (ay + 2) * 500 + ax);
    for (const WorldUnit& u : world.Units()) {
        for (int32_t dy = 0; dy < u.side; ++dy) {
            for (int32_t dx = 0; dx < u.side; ++dx) {
                // Looks at each covered cell and not just pos: a city at (ax - 1, ay) has its
                // corner outside the area but would still block it.
                EXPECT_FALSE(In(u.pos + dy * 500 + dx, ax, ay, ax + 1, ay + 1)) << u.uuid;
            }
        }
    }
    const JsonTree crossing = Zone(world, ZoneRequest(ax, ay, ax + 1, ay + 2, 2));
    EXPECT_EQ(crossing.Root()["data"]["marchingLines"].Size(), 0u);
    // The own march to the free point with one team and 90 s left, the own rally with two teams.
    std::map<int64_t, const JsonTree::Value*> lines;
    for (const auto& l : zone.Root()["data"]["marchingLines"].GetArray()) {
        // Keeps pointers into the zone reply, which stays alive to the end of the test.
        lines[l["id"].GetInt64()] = &l;
    }
    ASSERT_TRUE(lines.contains(WorldMap::kOwnMarch));
    const JsonTree::Value& march = *lines[WorldMap::kOwnMarch];
    EXPECT_EQ(march["type"].GetInt(), 1);
    EXPECT_EQ(march["target"].GetInt64(), WorldMap::kFreePoint);
    EXPECT_EQ(march["arrivalTime"].GetInt64(), kNow + 90);
    EXPECT_EQ(march["sourceTeams"].Size(), 1u);
    // The rally is looked up among the stored marches, where the number of teams is a plain field.
    const auto rally = std::find_if(world.Lines().begin(), world.Lines().end(),
                                    [](const WorldLine& l) { return l.id == WorldMap::kOwnRally; });
    ASSERT_NE(rally, world.Lines().end());
    EXPECT_EQ(rally->type, 7);
    EXPECT_EQ(rally->teams, 2);
    // The own state marks the own gathering occupied.
    const JsonTree state = Parse(world.ReplyJson("game.slgState", nullptr, kNow));
    // occupys is keyed by the uuid of the held point, written as text.
    EXPECT_TRUE(state.Root()["data"]["unit"]["occupys"].HasMember(std::to_string(WorldMap::kOwnGathering).c_str()));
    // Without tile cases the world holds none of it and leaves their requests to the script.
    WorldMap plain = Make(7);
    EXPECT_EQ(UnitOf(Zone(plain, ZoneRequest(240, 240, 262, 262, 1)), WorldMap::kFreePoint), nullptr);
    EXPECT_EQ(plain.FreeArea(), -1);
    for (const char* command : {"game.slgGetMarchTeamData", "game.slgReCallTeam", "game.useProp"}) {
        EXPECT_FALSE(plain.Takes(command, nullptr)) << command;
    }
    // Zone requests are the world's own even without tile cases, and Takes needs no request body
    // to say so.
    EXPECT_TRUE(plain.Takes("game.slgLoadZoneMap", nullptr));
}

// Sends each request through the three calls a command uses: Takes to claim it, ReplyJson for the
// answer, PushBefore for what goes out ahead of it.
TEST(WorldMapTest, TileCasesAnswerTheTeamRecallAndCityMoveRequests) {
    WorldMap world = FromScenario(R"({"world": {"seed": 7, "unionId": 31, "tileCases": true}})");
    const std::string own = std::to_string(kOwn);
    struct Case {
        const char* command;
        std::string request;
        int32_t code;
        const char* push;  // the SLG_Point pushed first; null: no push
    };
    const std::string gathering = std::to_string(WorldMap::kOwnGathering);
    // A recall works for the own player on the own gathering or the own march, with or without
    // tid; another player or a free point gets code 7. A city move takes x and y from args: [10,
    // 20] becomes 20 * 500 + 10 = 10010. [499, 20] is refused because the city's second column
    // would be 500, and so are missing coordinates.
    for (const Case& c : {
             Case{"game.slgReCallTeam", R"({"player_id":)" + own + R"(,"targetId":)" + gathering + R"(,"tid":0})", 0,
                  nullptr},
             Case{"game.slgReCallTeam",
                  R"({"player_id":)" + own + R"(,"targetId":)" + std::to_string(WorldMap::kOwnMarch) + "}", 0, nullptr},
             Case{"game.slgReCallTeam", R"({"player_id":5,"targetId":)" + gathering + "}", 7, nullptr},
             Case{"game.slgReCallTeam",
                  R"({"player_id":)" + own + R"(,"targetId":)" + std::to_string(WorldMap::kFreePoint) + "}", 7,
                  nullptr},
             Case{"game.useProp", R"({"item_id":25204,"number":1,"buy":true,"args":[10,20]})", 0, "10010"},
             Case{"game.useProp", R"({"item_id":25204,"number":1,"buy":true,"args":[499,20]})", 7, nullptr},
             Case{"game.useProp", R"({"item_id":25204,"number":1,"buy":true,"args":[10]})", 7, nullptr},
             Case{"game.useProp", R"({"item_id":25204,"number":1,"buy":true})", 7, nullptr},
         }) {
        SCOPED_TRACE(c.request);
        const JsonTree request = Parse(c.request);
        // Requests that end in code 7 are claimed too: the world refuses them itself instead of
        // passing them on.
        ASSERT_TRUE(world.Takes(c.command, &request.Root()));
        const JsonTree reply = Parse(world.ReplyJson(c.command, &request.Root(), kNow));
        EXPECT_EQ(reply.Root()["code"].GetInt(), c.code);
        if (std::string(c.command) == "game.useProp" && c.code == 0) {
            EXPECT_EQ(reply.Root()["data"]["rewards"].Size(), 0u);
        }
        // A push comes only with a move that succeeds; a refused move or a recall gives an empty
        // text.
        const std::string push = world.PushBefore(c.command, &request.Root());
        if (!c.push) {
            EXPECT_TRUE(push.empty()) << push;
            continue;
        }
        const JsonTree dirty = Parse(push);
        // The push updates SLG_Point, the same variable OwnOf reads the city's position from.
        EXPECT_EQ(dirty.Root()["data"]["data"]["updateTimeVars"]["SLG_Point"]["value"].GetInt(), std::atoi(c.push));
    }
    // Another item is left to the script.
    const JsonTree other = Parse(R"({"item_id":10001,"number":1})");
    // For this command the decision depends on the item in the request, not on the command alone.
    EXPECT_FALSE(world.Takes("game.useProp", &other.Root()));
    EXPECT_TRUE(world.PushBefore("game.useProp", &other.Root()).empty());

    // Two teams at the own gathering: heroes of their own, five soldiers of type 1 at level 1; none elsewhere.
    const JsonTree at = Parse(R"({"playerId":0,"target":)" + gathering + "}");
    const JsonTree teams = Parse(world.ReplyJson("game.slgGetMarchTeamData", &at.Root(), kNow));
    const auto& list = teams.Root()["data"]["teams"];
    // Must hold before the loop, which would pass without checking anything on an empty list.
    ASSERT_EQ(list.Size(), 2u);
    std::set<int32_t> heroes;
    for (const auto& team : list.GetArray()) {
        EXPECT_EQ(team["owner"].GetInt64(), kOwn);
        ASSERT_GT(team["heroes"].Size(), 0u);
        for (const auto& h : team["heroes"].GetArray()) {
            // The set is shared by both teams, so a hero repeated within a team or across the two
            // fails the insert.
            EXPECT_TRUE(heroes.insert(h["heroType"].GetInt()).second) << "a hero in two teams";
        }
        ASSERT_EQ(team["aliveSoldier"].Size(), 1u);
        // numOfLevel is a list of counts by level, its first entry being level 1; one entry of 5
        // means five soldiers, none above that level.
        const auto& levels = team["aliveSoldier"][0]["numOfLevel"];
        ASSERT_EQ(levels.Size(), 1u);
        EXPECT_EQ(levels[0].GetInt(), 5);
    }
    // A target without teams still gets a teams array, an empty one.
    const JsonTree elsewhere = Parse(R"({"playerId":0,"target":)" + std::to_string(WorldMap::kFreePoint) + "}");
    EXPECT_EQ(
        Parse(world.ReplyJson("game.slgGetMarchTeamData", &elsewhere.Root(), kNow)).Root()["data"]["teams"].Size(), 0u);
}

}  // namespace
}  // namespace wendle::devserver
