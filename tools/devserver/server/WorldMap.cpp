// The seeded world: placement of the objects around the own city, the marches between them, and
// the zone and own-state bodies cut from it.
#include "devserver/server/WorldMap.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>
#include <utility>

#include "engine/codec/Compression.h"
#include "engine/core/Log.h"

namespace wendle::devserver {
namespace {

using Value = eng::json::JsonTree::Value;

// A new command has to be added to Answers and ReplyJson, and to the cache key in Reply if its
// answer depends on the request. ReplyJson treats a name it does not recognise as a zone request.
constexpr std::string_view kZoneCommand = "game.slgLoadZoneMap";
constexpr std::string_view kStateCommand = "game.slgState";
constexpr std::string_view kSearchCommand = "game.slgSearch";
constexpr std::string_view kMiniMapCommand = "game.slgMiniMap";
constexpr std::string_view kTeamsCommand = "game.slgGetMarchTeamData";
constexpr std::string_view kRecallCommand = "game.slgReCallTeam";
constexpr std::string_view kUsePropCommand = "game.useProp";

/// The tile-case requests: answered afresh, never kept.
bool TileCaseCommand(std::string_view command) {
    // Membership has two effects: Takes accepts these commands only in a world with tile cases,
    // and Reply builds their body without touching the cache.
    return command == kTeamsCommand || command == kRecallCommand || command == kUsePropCommand;
}
constexpr int32_t kAllianceLayer = 1;  // the mini-map layer of the own alliance's cities
constexpr size_t kMaxCachedBodies = 256;
// The free area lies this many cells from the own city at most, inside the first zone the client asks for.
constexpr int32_t kFreeAreaReach = 10;

/// How much of each a profile makes.
struct Sizes {
    // SizesOf fills these by position, so the order of the fields matters. `cities` and `players`
    // count the own player; `spread` is the side, in cells, of the square in which objects are
    // drawn.
    int32_t cities, resources, creeps, systemCities, lines, players, spread;
};

// The first four numbers add up to the profile's object count: 45 + 25 + 25 + 5 = 100 for Steady
// and 135 + 75 + 75 + 15 = 300 for Stress. Script units and tile cases come on top.
Sizes SizesOf(WorldProfile profile) {
    if (profile == WorldProfile::Stress) {
        return {135, 75, 75, 15, 200, 150, 160};
    }
    return {45, 25, 25, 5, 30, 50, 64};
}

/// splitmix64: the same numbers for the same seed on every platform and library.
class Draws {
public:
    explicit Draws(uint64_t seed) : state_(seed) {}
    // Each call advances the state, so an extra or missing draw anywhere in the constructor
    // changes everything drawn after it for the same seed.
    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    /// A number from lo to hi, both included.
    int32_t Between(int32_t lo, int32_t hi) {
        // Needs `hi >= lo`. For 0 to 200 the draw is taken modulo 201, which gives 0 to 200.
        return lo + static_cast<int32_t>(Next() % static_cast<uint64_t>(hi - lo + 1));
    }

private:
    uint64_t state_;
};

// A position is y × 500 + x, so 125250 splits into x 250 and y 250.
int32_t X(int32_t pos) { return pos % WorldMap::kSide; }
int32_t Y(int32_t pos) { return pos / WorldMap::kSide; }

// Leaves a comma after the member; Close later turns the last one into the closing bracket. The
// key is written as it stands, so it must need no escaping.
void Num(std::string& out, std::string_view key, int64_t value) {
    out += '"';
    out += key;
    out += "\":";
    out += std::to_string(value);
    out += ',';
}
void Str(std::string& out, std::string_view key, std::string_view value) {
    out += '"';
    out += key;
    out += "\":";
    // The seeded names are plain ASCII; a scenario's own names may need escaping.
    const bool plain = std::all_of(value.begin(), value.end(), [](char c) {
        // The cast matters where `char` is signed: bytes of UTF-8 text from 0x80 up would be
        // negative there and be taken for control characters.
        return c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20;
    });
    if (plain) {
        out += '"';
        out += value;
        out += '"';
    } else {
        eng::json::JsonTree text;
        text.Root().SetString(value.data(), static_cast<rapidjson::SizeType>(value.size()), text.GetAllocator());
        // ToString already supplies the quotes around the text.
        out += text.ToString();
    }
    out += ',';
}
/// Replaces a trailing comma with `close`, or appends it.
void Close(std::string& out, char close) {
    // `{"a":1,` becomes `{"a":1},` and an empty `[` becomes `[],`. The comma added at the end
    // serves the enclosing object, so the code that closes the outermost one removes it with
    // `pop_back`.
    if (!out.empty() && out.back() == ',') {
        out.back() = close;
    } else {
        out += close;
    }
    out += ',';
}

/// Whether the march's segment between the cell centres meets the rectangle of cells.
bool Crosses(int32_t from, int32_t to, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    // Clips the segment against the four edges (the Liang-Barsky method), keeping the part from t0
    // to t1 that is still inside. From cell (0, 0) to (10, 0) against the cells x 4 to 5, y 0, the
    // left edge gives t0 = 0.35 and the right edge t1 = 0.55, so they meet.
    const double ax = X(from) + 0.5, ay = Y(from) + 0.5, bx = X(to) + 0.5, by = Y(to) + 0.5;
    double t0 = 0, t1 = 1;
    const double dx = bx - ax, dy = by - ay;
    const double p[4] = {-dx, dx, -dy, dy};
    // Signed distances from the start to the left, right, upper and lower edge. The 1 is added
    // because the last cell reaches to x1 + 1 and y1 + 1.
    const double q[4] = {ax - x0, x1 + 1 - ax, ay - y0, y1 + 1 - ay};
    for (int i = 0; i < 4; ++i) {
        // The segment runs parallel to this edge, so there is nothing to divide by: it is either
        // outside altogether or not limited by the edge. A segment of zero length takes this way
        // for all four edges.
        if (p[i] == 0) {
            if (q[i] < 0) {
                return false;
            }
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0) {
            t0 = std::max(t0, r);
        } else {
            t1 = std::min(t1, r);
        }
        if (t0 > t1) {
            return false;
        }
    }
    return true;
}

/// One own team `tid`: a hero of its own (hero type `tid`), five soldiers of type 1 at level 1 (the soldier table
/// the client ships has no higher level of that type).
void TeamJson(std::string& out, int64_t owner, int32_t tid) {
    out += '{';
    Num(out, "tid", tid);
    Num(out, "owner", owner);
    out += "\"heroes\":[{";
    Num(out, "heroType", tid);
    Num(out, "level", 10 * tid);
    Num(out, "star", 1);
    Close(out, '}');
    Close(out, ']');
    out += "\"aliveSoldier\":[{\"numOfLevel\":[5]}],";
    Close(out, '}');
}

// Times are kept as offsets and added to `now`, so a march looks equally far along in every
// answer, however long the server has been running.
void LineJson(std::string& out, const WorldLine& l, int64_t now) {
    out += '{';
    Num(out, "id", l.id);
    Num(out, "type", l.type);
    Num(out, "source", l.source);
    Num(out, "target", l.target);
    Num(out, "start", l.start);
    Num(out, "end", l.end);
    Num(out, "startTime", now + l.startOffset);
    Num(out, "arrivalTime", now + l.arrivalOffset);
    out += l.isGoHome ? "\"isGoHome\":true," : "\"isGoHome\":false,";
    Num(out, "battleState", l.battleState);
    // A march without teams leaves the member out entirely instead of sending an empty list.
    if (l.teams > 0) {
        out += "\"sourceTeams\":[";
        for (int32_t tid = 1; tid <= l.teams; ++tid) {
            TeamJson(out, l.source, tid);
        }
        Close(out, ']');
    }
    Close(out, '}');
}

}  // namespace

// Builds the world in a fixed order: players, own city, script units, tile cases, seeded objects,
// marches, free area. Earlier steps claim their cells first, and StateJson relies on the own
// player and own city being the first entries of `players_` and `units_`.
WorldMap::WorldMap(const WorldScript& script, int64_t ownPlayerId, int32_t ownPos)
    : ownId_(ownPlayerId),
      ownUnionId_(script.unionId),
      passedMonsterLevel_(script.passedMonsterLevel),
      tileCases_(script.tileCases) {
    const Sizes n = SizesOf(script.profile);
    Draws draws(script.seed);
    // The own city's anchor, kept where its 2 × 2 cells fit on the map.
    const int32_t ox = std::clamp(X(std::clamp(ownPos, 0, kSide * kSide - 1)), 0, kSide - 2);
    const int32_t oy = std::clamp(Y(std::clamp(ownPos, 0, kSide * kSide - 1)), 0, kSide - 2);
    // Clamping the position before splitting it keeps both coordinates on the map. Position 249999
    // is cell (499, 499), which moves to (498, 498), so `ownPos_` becomes 249498.
    ownPos_ = oy * kSide + ox;

    // Must stay at index 0, because StateJson names the own player by that index and takes index 1
    // for the first other player.
    players_.push_back({ownId_, "Me", ownUnionId_});
    for (int32_t i = 1; i < n.players; ++i) {
        // Every sixth player has no alliance; the others share 31 to 35. Player 8 gets 30 + 2 =
        // 32.
        const int64_t unionId = i % 6 == 0 ? 0 : 30 + i % 6;
        players_.push_back({20000 + i, "Player" + std::to_string(i), unionId});
    }
    if (tileCases_) {
        // The member shares the own alliance (none when the own player has none); the stranger never does.
        players_.push_back({kAllyId, "Ally", ownUnionId_});
        players_.push_back({kStrangerId, "Stranger", ownUnionId_ + 1});
    }
    for (size_t i = 0; i < players_.size(); ++i) {
        // If an id occurs twice, the later entry wins the lookup.
        playerIndex_[players_[i].playerId] = i;
    }

    std::vector<bool> used(static_cast<size_t>(kSide) * kSide, false);
    const auto fits = [&](int32_t x, int32_t y, int32_t side) {
        // The bounds test has to come first, since the loop below indexes `used` unchecked.
        if (x < 0 || y < 0 || x + side > kSide || y + side > kSide) {
            return false;
        }
        for (int32_t dy = 0; dy < side; ++dy) {
            for (int32_t dx = 0; dx < side; ++dx) {
                if (used[static_cast<size_t>(y + dy) * kSide + x + dx]) {
                    return false;
                }
            }
        }
        return true;
    };
    const auto take = [&](int32_t x, int32_t y, int32_t side) {
        // Marks the cells without any test, so call it only after `fits` has accepted the same
        // square.
        for (int32_t dy = 0; dy < side; ++dy) {
            for (int32_t dx = 0; dx < side; ++dx) {
                used[static_cast<size_t>(y + dy) * kSide + x + dx] = true;
            }
        }
    };
    // The square is cut at the map's edge. With a spread of 64 and the own city at x 250, anchors
    // are drawn from x 218 to 282.
    const int32_t half = n.spread / 2;
    const int32_t xLo = std::max(0, ox - half), xHi = std::min(kSide - 1, ox + half);
    const int32_t yLo = std::max(0, oy - half), yHi = std::min(kSide - 1, oy + half);
    // A free anchor in the square around the own city: a few draws, then a scan from a drawn cell.
    const auto place = [&](int32_t side) -> int32_t {
        for (int attempt = 0; attempt < 64; ++attempt) {
            // The declarators are evaluated from left to right, so x is drawn before y with every
            // compiler. A rejected attempt also uses up its two draws.
            const int32_t x = draws.Between(xLo, xHi), y = draws.Between(yLo, yHi);
            if (fits(x, y, side)) {
                take(x, y, side);
                return y * kSide + x;
            }
        }
        // The fallback goes row by row from cell (0, 0) over the whole map, so an object may land
        // outside the square. It takes no draws.
        for (int32_t y = 0; y < kSide; ++y) {
            for (int32_t x = 0; x < kSide; ++x) {
                if (fits(x, y, side)) {
                    take(x, y, side);
                    return y * kSide + x;
                }
            }
        }
        // No anchor on the whole map is free; callers then leave the object out.
        return -1;
    };

    const auto seeded = [](int32_t type, int64_t uuid, int32_t pos, int64_t owner, int32_t side) {
        // The fields not set here keep their defaults. Among them is `searchType` 0, so SearchJson
        // does not find seeded objects.
        WorldUnit u;
        u.type = type;
        u.uuid = uuid;
        u.pos = pos;
        u.owner = owner;
        u.side = side;
        return u;
    };
    // The own city claims its cells before the script's units are tested, and becomes
    // `units_.front()`, which StateJson reads.
    take(ox, oy, 2);
    units_.push_back(seeded(1, ownId_, ownPos_, ownId_, 2));
    // The script's own objects take their cells before any draw; one on the own city is left out.
    for (const WorldUnit& u : script.units) {
        // The test also rejects negative positions, because X or Y is then negative.
        if (!fits(X(u.pos), Y(u.pos), u.side)) {
            eng::Logger::Write(eng::LogType::Warning, "world unit " + std::to_string(u.uuid) +
                                                          " covers the own city or leaves the map; left out");
            continue;
        }
        take(X(u.pos), Y(u.pos), u.side);
        units_.push_back(u);
    }
    if (tileCases_) {
        // Fixed cells around the own city, so that the first view shows them all; one that does not
        // fit (a placed object there, or the map's edge) is left out.
        const auto put = [&](int32_t type, int64_t uuid, int32_t dx, int32_t dy, int64_t owner) -> WorldUnit* {
            const int32_t x = ox + dx, y = oy + dy;
            if (!fits(x, y, 1)) {
                eng::Logger::Write(eng::LogType::Warning,
                                   "world tile case " + std::to_string(uuid) + " has no room; left out");
                return nullptr;
            }
            take(x, y, 1);
            units_.push_back(seeded(type, uuid, y * kSide + x, owner, 1));
            // The pointer is valid only until `units_` grows again, so the caller must finish with
            // it before the next `put`.
            return &units_.back();
        };
        put(2, kFreePoint, 3, 0, 0);
        // The point enters `ownOccupied_` only if it was really placed. StateJson, TeamsJson and
        // RecallJson treat that set as the points the own player holds.
        if (WorldUnit* own = put(2, kOwnGathering, 3, 2, ownId_)) {
            own->occupyOffset = -60;
            own->gatherEndOffset = kGatheringSeconds;
            ownOccupied_.insert(kOwnGathering);
        }
        put(2, kAllyGathering, -2, 0, kAllyId);
        put(2, kStrangerGathering, -2, 2, kStrangerId);
    }
    // Starts at 1 because the own city is already placed. A city's uuid is its owner's player id,
    // which lets the march code look up a targeted player by the target's uuid.
    for (int32_t i = 1; i < n.cities; ++i) {
        const int64_t owner = players_[static_cast<size_t>(i)].playerId;
        if (const int32_t pos = place(2); pos >= 0) {
            units_.push_back(seeded(1, owner, pos, owner, 2));
        }
    }
    const int32_t landless = n.players - n.cities;  // players who only occupy resource points
    for (int32_t i = 0; i < n.resources; ++i) {
        // Even-numbered points go in turn to the players without a city, odd ones stay free. In
        // Steady there are 50 - 45 = 5 such players: points 0 and 2 go to players 45 and 46, and
        // point 10 comes round to player 45 again.
        const int64_t owner =
            i % 2 == 0 && landless > 0 ? players_[static_cast<size_t>(n.cities + (i / 2) % landless)].playerId : 0;
        if (const int32_t pos = place(1); pos >= 0) {
            units_.push_back(seeded(2, 300000 + i, pos, owner, 1));
        }
    }
    for (int32_t i = 0; i < n.creeps; ++i) {
        if (const int32_t pos = place(1); pos >= 0) {
            // Every fifth creep (i = 4, 9, 14, ...) is an event creep, type 5.
            units_.push_back(seeded(i % 5 == 4 ? 5 : 4, 400000 + i, pos, 0, 1));
        }
    }
    for (int32_t i = 0; i < n.systemCities; ++i) {
        if (const int32_t pos = place(3); pos >= 0) {
            units_.push_back(seeded(3, 500000 + i, pos, 0, 3));
        }
    }

    // Marches from a city to another object; every sixth is the own player's, every fourth
    // (counted from the third) is on its way home from a fight.
    std::vector<const WorldUnit*> cities;
    // Both lists point into `units_`, so nothing may be added to it until the seeded marches are
    // made. The marches themselves copy ids and positions.
    std::vector<const WorldUnit*> targets;
    for (const WorldUnit& u : units_) {
        (u.type == 1 ? cities : targets).push_back(&u);
        // Other players' cities are sources and targets alike, while the own city is a source
        // only.
        if (u.type == 1 && u.uuid != ownId_) {
            targets.push_back(&u);
        }
    }
    // With a single city the modulus `cities.size() - 1` below would be zero, hence the demand for
    // at least two.
    for (int32_t i = 0; i < n.lines && cities.size() > 1 && !targets.empty(); ++i) {
        // `cities.front()` is the own city; the others are used in turn from index 1. With 45
        // cities, march 7 starts from index 1 + 7 % 44 = 8.
        const WorldUnit* from = i % 6 == 0 ? cities.front() : cities[1 + static_cast<size_t>(i) % (cities.size() - 1)];
        const WorldUnit* to = targets[static_cast<size_t>(draws.Next() % targets.size())];
        if (to->uuid == from->uuid) {
            // A city cannot march on itself. The replacement comes from the march number, so the
            // sequence of draws is not disturbed.
            to = targets[(static_cast<size_t>(i) + 1) % targets.size()];
        }
        WorldLine l;
        l.id = 700000 + i;
        l.source = from->owner;
        l.target = to->uuid;
        // Every fifth march has type 0. Otherwise the target decides: resource point 1, player
        // city 3, system city 6, either kind of creep 5.
        l.type = i % 5 == 4 ? 0 : to->type == 2 ? 1 : to->type == 1 ? 3 : to->type == 3 ? 6 : 5;
        l.startOffset = -draws.Between(0, 200);
        // Counted from the start, so a march may already have arrived when the answer is made:
        // started 200 s ago and lasting 60 s, it gives -140.
        l.arrivalOffset = l.startOffset + draws.Between(60, 600);
        l.isGoHome = i % 4 == 2;
        // Returning marches alternate between 1 and 2: march 2 gets 1, march 6 gets 2, march 10
        // gets 1 again.
        l.battleState = l.isGoHome ? 1 + (i / 4) % 2 : 0;
        // On the way home only the end points are exchanged; `source` and `target` still name the
        // city that sent the march and the object it went to.
        l.start = l.isGoHome ? to->pos : from->pos;
        l.end = l.isGoHome ? from->pos : to->pos;
        lines_.push_back(l);
    }
    if (tileCases_) {
        // Gives null when the object was left out for want of room; the march to it is then left
        // out as well.
        const auto unitOf = [&](auto match) -> const WorldUnit* {
            const auto it = std::find_if(units_.begin(), units_.end(), match);
            return it != units_.end() ? &*it : nullptr;
        };
        const auto march = [&](int64_t id, int32_t type, const WorldUnit& to, int32_t teams) {
            WorldLine l;
            l.id = id;
            l.type = type;
            l.source = ownId_;
            l.target = to.uuid;
            l.start = ownPos_;
            l.end = to.pos;
            l.startOffset = -30;
            l.arrivalOffset = kMarchSeconds;
            l.teams = teams;
            lines_.push_back(l);
        };
        // The march goes to gather at the free point: its line stays clear of the free area.
        if (const WorldUnit* point = unitOf([](const WorldUnit& u) { return u.uuid == kFreePoint; })) {
            march(kOwnMarch, 1, *point, 1);
        }
        // `units_` is in order of placement, so a system city placed by the script is chosen
        // before a seeded one.
        if (const WorldUnit* city = unitOf([](const WorldUnit& u) { return u.type == 3; })) {
            march(kOwnRally, 7, *city, 2);
        }
        // Has to run last: it tests every march line, and it appends to `units_`, which may
        // invalidate pointers into that vector.
        PlaceFreeArea(ox, oy, fits, take);
    }
}

void WorldMap::PlaceFreeArea(int32_t ox, int32_t oy, const std::function<bool(int32_t, int32_t, int32_t)>& fits,
                             const std::function<void(int32_t, int32_t, int32_t)>& take) {
    // The nearest anchor to the own city (a few cells off it) where the 2 × 2 area and the cell (x, y + 2) are free
    // and no march line crosses them: a tap there selects the cell, not a march.
    std::vector<std::pair<int32_t, int32_t>> offsets;
    // Collects 21 × 21 offsets less the inner 7 × 7, which leaves 392 candidates.
    for (int32_t dy = -kFreeAreaReach; dy <= kFreeAreaReach; ++dy) {
        for (int32_t dx = -kFreeAreaReach; dx <= kFreeAreaReach; ++dx) {
            if (std::abs(dx) > 3 || std::abs(dy) > 3) {
                offsets.emplace_back(dx, dy);
            }
        }
    }
    // Compares squared distances. The stable sort keeps equal distances in the order they were
    // collected, so every library picks the same place; the first candidate is (0, -4).
    std::stable_sort(offsets.begin(), offsets.end(), [](const auto& a, const auto& b) {
        return a.first * a.first + a.second * a.second < b.first * b.first + b.second * b.second;
    });
    for (const auto& [dx, dy] : offsets) {
        const int32_t x = ox + dx, y = oy + dy;
        if (!fits(x, y, 2) || !fits(x, y + 2, 1)) {
            continue;
        }
        const bool crossed = std::any_of(lines_.begin(), lines_.end(), [&](const WorldLine& l) {
            // The tested rectangle is two cells wide and three high, so it includes (x + 1, y +
            // 2), a cell that is not reserved below.
            return Crosses(l.start, l.end, x, y, x + 1, y + 2);
        });
        if (crossed) {
            continue;
        }
        take(x, y, 2);
        take(x, y + 2, 1);
        // Added after the marches were made, so none of them targets this creep. Its side keeps
        // the default of 1, matching the single cell taken for it.
        WorldUnit creep;
        creep.type = 4;
        creep.uuid = kBlockingCreep;
        creep.pos = (y + 2) * kSide + x;
        units_.push_back(creep);
        // Set only when a place was found; otherwise the member keeps its initial value.
        freeArea_ = y * kSide + x;
        return;
    }
    eng::Logger::Write(eng::LogType::Warning, "world tile case: no free 2 x 2 area near the own city; left out");
}

bool WorldMap::Answers(std::string_view command) {
    // Says only that the world knows the command; Takes decides whether it handles a particular
    // request.
    return command == kZoneCommand || command == kStateCommand || command == kSearchCommand ||
           command == kMiniMapCommand || TileCaseCommand(command);
}

bool WorldMap::Takes(std::string_view command, const Value* request) const {
    if (!Answers(command)) {
        return false;
    }
    if (!TileCaseCommand(command)) {
        return true;
    }
    // Using any item other than the city move is declined here, even in a world with tile cases.
    return tileCases_ && (command != kUsePropCommand || IntOf(request, "item_id") == kMoveCityItem);
}

// Gives the anchor cell for `args` [x, y], or -1 if they are not exactly two integers on the map.
// [250, 250] gives 125250; [499, 0] gives -1, because the city would reach over the edge.
int32_t WorldMap::MoveTargetOf(const Value* request) {
    if (!request || !request->IsObject()) {
        return -1;
    }
    const auto args = request->FindMember("args");
    if (args == request->MemberEnd() || !args->value.IsArray() || args->value.Size() != 2 ||
        !args->value[0].IsInt64() || !args->value[1].IsInt64()) {
        return -1;
    }
    // Kept in 64 bits until the range check has passed, so a huge number is rejected and not cut
    // down to a cell that looks valid.
    const int64_t x = args->value[0].GetInt64(), y = args->value[1].GetInt64();
    // The city covers x..x+1 and y..y+1: both must be on the map.
    if (x < 0 || y < 0 || x > kSide - 2 || y > kSide - 2) {
        return -1;
    }
    return static_cast<int32_t>(y * kSide + x);
}

// An empty text means there is nothing to push. The target goes through the same check as in
// UsePropJson, so a push is made for exactly those moves that are answered with code 0. The world
// itself is not changed: its own city stays at `ownPos_`.
std::string WorldMap::PushBefore(std::string_view command, const Value* request) const {
    if (command != kUsePropCommand || !Takes(command, request)) {
        return {};
    }
    const int32_t pos = MoveTargetOf(request);
    if (pos < 0) {
        return {};
    }
    return "{\"code\":0,\"expire_time\":0,\"data\":{\"data\":{\"updateTimeVars\":{\"SLG_Point\":{\"value\":" +
           std::to_string(pos) + "}}}}}";
}

// Each value falls back on its own: id 1, and the map's centre, 125250. The position is checked
// only for being non-negative here; the constructor clamps it to the map.
std::pair<int64_t, int32_t> WorldMap::OwnOf(const eng::json::JsonTree& player) {
    int64_t id = 1;
    int32_t pos = (kSide / 2) * kSide + kSide / 2;
    const Value& root = player.Root();
    if (!root.IsObject()) {
        return {id, pos};
    }
    if (auto it = root.FindMember("player_id"); it != root.MemberEnd() && it->value.IsInt64()) {
        id = it->value.GetInt64();
    }
    if (auto vars = root.FindMember("time_vars"); vars != root.MemberEnd() && vars->value.IsObject()) {
        if (auto point = vars->value.FindMember("SLG_Point");
            point != vars->value.MemberEnd() && point->value.IsObject()) {
            if (auto v = point->value.FindMember("value");
                v != point->value.MemberEnd() && v->value.IsInt() && v->value.GetInt() >= 0) {
                pos = v->value.GetInt();
            }
        }
    }
    return {id, pos};
}

// A missing or malformed list gives no zones, and ZoneJson then finds no units or marches.
std::vector<WorldMap::Rect> WorldMap::ZonesOf(const Value* request) {
    std::vector<Rect> out;
    if (!request || !request->IsObject()) {
        return out;
    }
    const auto zones = request->FindMember("zones");
    if (zones == request->MemberEnd() || !zones->value.IsArray()) {
        return out;
    }
    const auto coord = [](const Value& zone, const char* corner, const char* axis) -> int32_t {
        if (!zone.IsObject()) {
            return -1;
        }
        const auto c = zone.FindMember(corner);
        if (c == zone.MemberEnd() || !c->value.IsObject()) {
            return -1;
        }
        const auto v = c->value.FindMember(axis);
        return v != c->value.MemberEnd() && v->value.IsInt() ? v->value.GetInt() : -1;
    };
    for (const Value& zone : zones->value.GetArray()) {
        int32_t x0 = coord(zone, "start", "x"), y0 = coord(zone, "start", "y");
        int32_t x1 = coord(zone, "end", "x"), y1 = coord(zone, "end", "y");
        if (x0 < 0 || y0 < 0 || x1 < 0 || y1 < 0) {
            continue;  // a corner that is not a cell asks for nothing
        }
        // Corners may come in either order, and the far side is cut at the map's edge: x from 510
        // to 490 becomes 490 to 499. A zone wholly beyond the edge ends up with its start after
        // its end and matches nothing.
        out.emplace_back(std::min(x0, x1), std::min(y0, y1), std::min(std::max(x0, x1), kSide - 1),
                         std::min(std::max(y0, y1), kSide - 1));
    }
    return out;
}

// A missing member, a wrong type and a real 0 all give 0, so callers cannot tell them apart.
int64_t WorldMap::LongOf(const Value* request, const char* key) {
    if (!request || !request->IsObject()) {
        return 0;
    }
    const auto it = request->FindMember(key);
    return it != request->MemberEnd() && it->value.IsInt64() ? it->value.GetInt64() : 0;
}

int32_t WorldMap::IntOf(const Value* request, const char* key) {
    if (!request || !request->IsObject()) {
        return 0;
    }
    const auto it = request->FindMember(key);
    // Numbers beyond 32 bits count as missing too. For `dataType` the resulting 0 means units and
    // marches together.
    return it != request->MemberEnd() && it->value.IsInt() ? it->value.GetInt() : 0;
}

namespace {

/// The alliances of the players `which` and those of `held` (the alliances holding system cities).
void UnionsJson(std::string& out, const std::vector<WorldPlayer>& players, const std::set<size_t>& which,
                std::set<int64_t> held = {}) {
    out += "\"unions\":[";
    std::set<int64_t> unions = std::move(held);
    // 0 stands for no alliance and may have been passed in by ZoneJson. The set also removes
    // duplicates and writes the alliances in ascending order of id.
    unions.erase(0);
    for (size_t i : which) {
        if (players[i].unionId != 0) {
            unions.insert(players[i].unionId);
        }
    }
    for (int64_t id : unions) {
        out += '{';
        Num(out, "id", id);
        Str(out, "name", "Union" + std::to_string(id));
        Num(out, "lev", 1);
        Close(out, '}');
    }
    Close(out, ']');
}

void PlayerList(std::string& out, std::string_view key, const std::vector<WorldPlayer>& players,
                const std::set<size_t>& which) {
    out += '"';
    out += key;
    out += "\":[";
    for (size_t i : which) {
        const WorldPlayer& p = players[i];
        out += '{';
        Num(out, "playerId", p.playerId);
        Str(out, "name", p.name);
        Num(out, "unionId", p.unionId);
        if (p.unionId != 0) {
            Str(out, "unionName", "Union" + std::to_string(p.unionId));
        }
        // Levels follow the index in `players_`: index 0 has 1, index 29 has 30, and index 30
        // starts again at 1.
        Num(out, "cc_lev", 1 + static_cast<int64_t>(i % 30));
        Num(out, "serverId", 1);
        Close(out, '}');
    }
    Close(out, ']');
}

/// One object; `passed` (when above 0) is the own city's beaten creep level.
void UnitJson(std::string& out, const WorldUnit& u, int64_t now, int32_t passed, bool close = true) {
    out += '{';
    Num(out, "type", u.type);
    Num(out, "uuid", u.uuid);
    Num(out, "pos", u.pos);
    Num(out, "owner", u.owner);
    Num(out, "subType", u.subType);
    Num(out, "zone", 1);
    Num(out, "hp", 1000);
    switch (u.type) {
        case 1:
            if (passed > 0) {
                Num(out, "passedMonsterLevel", passed);
            }
            // Every fifth city is shielded; another fifth is only in the second protection state, which blocks
            // scouting alone.
            if (u.uuid % 5 == 0) {
                // City uuids are player ids, so the choice is the same in every answer: 20005 is
                // shielded and 20002 is in the second state. The expiry moves along with `now`.
                out += "\"stateExpireTime\":{\"1\":" + std::to_string(now + 3600) + "},";
            } else if (u.uuid % 5 == 2) {
                out += "\"stateExpireTime\":{\"2\":" + std::to_string(now + 1800) + "},";
            }
            break;
        case 2:
            Num(out, "cap", 5000);
            // Free points carry no gathering members at all; held ones without offsets of their
            // own began 100 s ago and finish in 500 s.
            if (u.owner != 0) {
                Num(out, "occupyTime", now + u.occupyOffset.value_or(-100));
                Num(out, "gatherCompletedTime", now + u.gatherEndOffset.value_or(500));
                Num(out, "gatherResNum", 1000);
            }
            break;
        case 3:
            Str(out, "name", u.name.empty() ? "City" + std::to_string(u.uuid) : u.name);
            if (u.unionId != 0) {
                Num(out, "unionId", u.unionId);
            }
            if (u.occupyOffset) {
                Num(out, "occupyTime", now + *u.occupyOffset);
            }
            if (u.state != 0) {
                Num(out, "state", u.state);
            }
            break;
        default:
            Num(out, "mult", u.mult);
            Num(out, "expireTime", now + u.expireOffset.value_or(7200));
            break;
    }
    // With `close` false the object stays open, ending in a comma, so that the caller can add
    // members of its own.
    if (close) {
        Close(out, '}');
    }
}

}  // namespace

std::string WorldMap::ZoneJson(const std::vector<Rect>& zones, int32_t dataType, int64_t now) const {
    const auto inside = [&](int32_t pos) {
        // Only the anchor cell counts: a larger object that merely reaches into the zone is left
        // out.
        return std::any_of(zones.begin(), zones.end(), [&](const Rect& r) {
            const auto [x0, y0, x1, y1] = r;
            return X(pos) >= x0 && X(pos) <= x1 && Y(pos) >= y0 && Y(pos) <= y1;
        });
    };
    const auto crosses = [&](const WorldLine& l) {
        return std::any_of(zones.begin(), zones.end(), [&](const Rect& r) {
            const auto [x0, y0, x1, y1] = r;
            return Crosses(l.start, l.end, x0, y0, x1, y1);
        });
    };
    std::set<size_t> who;
    std::set<int64_t> held;
    const auto note = [&](int64_t id) {
        // Ids that belong to no player, such as owner 0 or the uuid of a creep, are passed over.
        if (auto it = playerIndex_.find(id); it != playerIndex_.end()) {
            who.insert(it->second);
        }
    };
    // Units and marches are written into separate texts first, because writing them collects the
    // players and alliances that stand ahead of them in the answer.
    std::string units = "\"units\":[";
    // A `dataType` of 1 asks for units alone, 2 for marches alone, anything else for both. "units"
    // is present even when empty, whereas "marchingLines" is left out for 1.
    if (dataType != 2) {
        for (const WorldUnit& u : units_) {
            if (inside(u.pos)) {
                UnitJson(units, u, now, u.uuid == ownId_ && u.type == 1 ? passedMonsterLevel_ : 0);
                note(u.owner);
                held.insert(u.type == 3 ? u.unionId : 0);
            }
        }
    }
    Close(units, ']');
    std::string lines = "\"marchingLines\":[";
    if (dataType != 1) {
        for (const WorldLine& l : lines_) {
            // A march is sent even if both its ends lie outside, as long as its line passes
            // through a zone.
            if (inside(l.start) || inside(l.end) || crosses(l)) {
                LineJson(lines, l, now);
                note(l.source);
                note(l.target);
            }
        }
    }
    Close(lines, ']');
    std::string out = "{\"code\":0,\"expire_time\":0,\"data\":{";
    UnionsJson(out, players_, who, std::move(held));
    PlayerList(out, "players", players_, who);
    out += units;
    if (dataType != 1) {
        out += lines;
    }
    Close(out, '}');
    Close(out, '}');
    // Drops the comma that Close put after the outermost brace; with it the text would not be
    // valid JSON.
    out.pop_back();
    return out;
}

std::string WorldMap::StateJson(int64_t now) const {
    // Index 0 is the own player, who is listed even without any march.
    std::set<size_t> who{0};
    std::string marches = "\"marchingLines\":{";
    std::string occupys = "\"occupys\":{";
    std::string queues = "\"dataExt\":[";
    int32_t tid = 0;
    int64_t firstOwn = 0;
    for (const WorldLine& l : lines_) {
        if (l.source != ownId_) {
            continue;
        }
        firstOwn = firstOwn ? firstOwn : l.id;
        marches += "\"" + std::to_string(l.id) + "\":";
        LineJson(marches, l, now);
        // Lists points the own player is marching to gather at. Points already held are skipped
        // because the loop below adds them, which would repeat the key.
        if (l.type == 1 && !l.isGoHome && ownOccupied_.count(l.target) == 0) {
            occupys += "\"" + std::to_string(l.target) + "\":true,";
        }
        queues += '{';
        Num(queues, "type", 1);
        Num(queues, "targetPos", l.end);
        // Queue entries are numbered from 1 in the order of the own marches.
        Num(queues, "tid", ++tid);
        Num(queues, "marchingLineId", l.id);
        Num(queues, "startTime", now + l.startOffset);
        Num(queues, "entTime", now + l.arrivalOffset);
        Close(queues, '}');
        if (auto it = playerIndex_.find(l.target); it != playerIndex_.end()) {
            who.insert(it->second);
        }
    }
    for (int64_t point : ownOccupied_) {
        occupys += "\"" + std::to_string(point) + "\":true,";
    }
    Close(marches, '}');
    Close(occupys, '}');
    Close(queues, ']');
    std::string out = "{\"code\":0,\"expire_time\":0,\"data\":{";
    UnionsJson(out, players_, who);
    PlayerList(out, "roles", players_, who);
    out += "\"unit\":";
    // The own city is left open so that the marches, occupied points, rallies and garrisons join
    // it as members. The first Close after them ends "unit", which puts "dataExt" beside it under
    // "data".
    UnitJson(out, units_.front(), now, passedMonsterLevel_, false);
    // The own troops garrison the first other player's city, and the first own march leads a rally.
    const std::string garrisons = players_.size() > 1 ? "\"" + std::to_string(players_[1].playerId) + "\":true" : "";
    const std::string assembles = firstOwn ? "\"" + std::to_string(firstOwn) + "\":true" : "";
    out += marches + occupys + "\"assembles\":{" + assembles + "},\"garrisons\":{" + garrisons + "},";
    Close(out, '}');
    out += queues;
    Close(out, '}');
    Close(out, '}');
    out.pop_back();
    return out;
}

std::string WorldMap::SearchJson(int32_t type, int32_t lev) const {
    // Nearest to the own city first, as a player looks for the next target; ties by position.
    const auto distance = [&](int32_t pos) {
        // Squared distances are enough for ordering and avoid rounding.
        const int64_t dx = X(pos) - X(ownPos_), dy = Y(pos) - Y(ownPos_);
        return dx * dx + dy * dy;
    };
    std::vector<int32_t> found;
    for (const WorldUnit& u : units_) {
        // Type 0 is refused because it marks objects that no search finds; without the test it
        // would match the seeded ones.
        if (type != 0 && u.searchType == type && u.lev == lev) {
            found.push_back(u.pos);
        }
    }
    std::sort(found.begin(), found.end(),
              [&](int32_t a, int32_t b) { return std::pair(distance(a), a) < std::pair(distance(b), b); });
    std::string out = "{\"code\":0,\"expire_time\":0,\"data\":{\"unitsPos\":[";
    for (int32_t pos : found) {
        out += std::to_string(pos);
        out += ',';
    }
    Close(out, ']');
    Close(out, '}');
    Close(out, '}');
    out.pop_back();
    return out;
}

std::string WorldMap::MiniMapJson(int32_t type) const {
    // The alliance layer: the cities of the own alliance's players, the own one first and
    // included (the overview leaves it out itself). Without an alliance, or for another layer,
    // the world has no markers.
    std::string out = "{\"code\":0,\"expire_time\":0,\"data\":{\"data\":[";
    // "data" inside "data" is a list with one entry at most, which holds all positions of the
    // layer. The own city comes first because it is the first unit.
    if (type == kAllianceLayer && ownUnionId_ != 0) {
        out += "{\"pos\":[";
        for (const WorldUnit& u : units_) {
            const auto it = playerIndex_.find(u.owner);
            if (u.type == 1 && it != playerIndex_.end() && players_[it->second].unionId == ownUnionId_) {
                out += std::to_string(u.pos);
                out += ',';
            }
        }
        Close(out, ']');
        Num(out, "type", kAllianceLayer);
        Close(out, '}');
    }
    Close(out, ']');
    Close(out, '}');
    Close(out, '}');
    out.pop_back();
    return out;
}

std::string WorldMap::TeamsJson(int64_t target) const {
    std::string out = "{\"code\":0,\"expire_time\":0,\"data\":{\"teams\":[";
    // Any other target gets an empty list, still with code 0.
    if (ownOccupied_.count(target) != 0) {
        TeamJson(out, ownId_, 1);
        TeamJson(out, ownId_, 2);
    }
    Close(out, ']');
    Close(out, '}');
    Close(out, '}');
    out.pop_back();
    return out;
}

std::string WorldMap::RecallJson(const Value* request) const {
    const int64_t target = LongOf(request, "targetId");
    // The target may be either a march of the own player or a point the player holds. The request
    // must also name the own player, and nothing is removed from the world, so the same recall
    // succeeds again.
    const bool ownMarch = std::any_of(lines_.begin(), lines_.end(),
                                      [&](const WorldLine& l) { return l.id == target && l.source == ownId_; });
    const bool own = LongOf(request, "player_id") == ownId_ && (ownOccupied_.count(target) != 0 || ownMarch);
    return "{\"code\":" + std::to_string(own ? 0 : kRefused) + ",\"expire_time\":0}";
}

std::string WorldMap::UsePropJson(const Value* request) const {
    if (MoveTargetOf(request) < 0) {
        return "{\"code\":" + std::to_string(kRefused) + ",\"expire_time\":0}";
    }
    return "{\"code\":0,\"expire_time\":0,\"data\":{\"rewards\":[]}}";
}

// Dispatches by command, with the zone request as the last case. Callers should pass only commands
// that Takes has accepted.
std::string WorldMap::ReplyJson(std::string_view command, const Value* request, int64_t now) const {
    if (command == kTeamsCommand) {
        return TeamsJson(LongOf(request, "target"));
    }
    if (command == kRecallCommand) {
        return RecallJson(request);
    }
    if (command == kUsePropCommand) {
        return UsePropJson(request);
    }
    if (command == kStateCommand) {
        return StateJson(now);
    }
    if (command == kSearchCommand) {
        return SearchJson(IntOf(request, "type"), IntOf(request, "lev"));
    }
    if (command == kMiniMapCommand) {
        return MiniMapJson(IntOf(request, "type"));
    }
    return ZoneJson(ZonesOf(request), IntOf(request, "dataType"), now);
}

// Returns the gzipped body, or null when compression fails. The cipher is not applied here, so the
// same body can be shared between connections.
std::shared_ptr<const std::vector<uint8_t>> WorldMap::Reply(std::string_view command, const Value* request,
                                                            int64_t now) {
    if (TileCaseCommand(command)) {
        const std::string json = ReplyJson(command, request, now);
        auto zipped = eng::codec::GzipCompress({reinterpret_cast<const uint8_t*>(json.data()), json.size()});
        return zipped ? std::make_shared<const std::vector<uint8_t>>(std::move(*zipped)) : nullptr;
    }
    std::string key(command);
    // The bodies contain absolute times, so the second is part of the key: equal requests within
    // one second share a body, and later ones get a new one.
    key += '|' + std::to_string(now);
    if (command == kSearchCommand) {
        key += '|' + std::to_string(IntOf(request, "type")) + '|' + std::to_string(IntOf(request, "lev"));
    } else if (command == kMiniMapCommand) {
        key += '|' + std::to_string(IntOf(request, "type"));
    } else if (command == kZoneCommand) {
        key += '|' + std::to_string(IntOf(request, "dataType"));
        // Uses the normalised zones, so requests that differ only in the order of a zone's corners
        // share an entry. The order of the zones still counts.
        for (const auto& [x0, y0, x1, y1] : ZonesOf(request)) {
            key += '|' + std::to_string(x0) + ',' + std::to_string(y0) + ',' + std::to_string(x1) + ',' +
                   std::to_string(y1);
        }
    }
    {
        // The lock covers the lookup alone; building and compressing run without it, so a slow
        // body does not hold up other requests.
        std::lock_guard lock(mutex_);
        if (auto it = cache_.find(key); it != cache_.end()) {
            return it->second;
        }
    }
    const std::string json = ReplyJson(command, request, now);
    auto zipped = eng::codec::GzipCompress({reinterpret_cast<const uint8_t*>(json.data()), json.size()});
    if (!zipped) {
        return nullptr;
    }
    auto body = std::make_shared<const std::vector<uint8_t>>(std::move(*zipped));
    std::lock_guard lock(mutex_);
    // Clearing the cache does not harm bodies still being sent, since each holder has its own
    // shared pointer.
    if (cache_.size() >= kMaxCachedBodies) {
        cache_.clear();  // the world's bodies are cheap to make again
    }
    // If two threads built the same body at once, the first entry stays; the other thread returns
    // its own copy, which has the same content.
    cache_.emplace(std::move(key), body);
    return body;
}

}  // namespace wendle::devserver
