// The spatial index of units: filling the sides, building the trees and the target searches.
#include "battle/spatial/KDTreeProxy.h"

#include <algorithm>
#include <string>

#include "battle/spatial/KDFilters.h"
#include "engine/core/Log.h"

namespace wendle {

namespace {

// Keeps the units of two sides in flat arrays, one point per slot, with a tree over each side's
// points, and answers target searches by turning a found point index back into that slot's entity.
// Filll fills a side, then Rebuild builds the trees from the filled positions and tags; after a
// refill, indexes from a tree match the slots again once Rebuild has run. A single search binds
// its checker to the one shared filter, queries the opposite side's tree and reads the unit from
// that side's team. Ground units on a taken spot stay out of the tree and are reached through the
// overlap list.
constexpr int kMaxUnits = PlayerTeam::MAX_UNIT_COUNT_PER_TEAM;
constexpr float kAirHeight = 1.5f;  // how high flying units are drawn above their ground spot

// A group's bit in `PlayerTeam::injuredGroups`.
uint64_t GroupBit(int group) { return uint64_t{1} << (static_cast<uint32_t>(group) & 63u); }
// Goes through the int version, so a group held as the enum and the same group held as a number
// share a bit. The bits wrap at 64: group 65 lands on bit 1, as group 1 does.
uint64_t GroupBit(ItemGroup group) { return GroupBit(static_cast<int>(group)); }

}  // namespace

// The filter keeps the addresses of this object's own two teams, so the proxy must stay where it
// was constructed: a memberwise copy's filter would still look at the first object's units.
KDTreeProxy::KDTreeProxy()
    : filter(attackerTeam, defenderTeam),
      attackerTree(32),
      defenderTree(32),
      query(filter, kMaxUnits),
      positionKeys(kMaxUnits) {
    tempIndexs.reserve(kMaxUnits);
    tempIndexs_2.reserve(kMaxUnits);
}

// Grows the four arrays together, as one slot number is used across them. Resizing may move the
// storage, so a span taken from Slots earlier must be fetched again afterwards.
void KDTreeProxy::Grow(PlayerTeam& team, size_t n) {
    if (!warnedGrowth_) {
        warnedGrowth_ = true;
        eng::Logger::Write(eng::LogType::Warning, "KDTreeProxy: " + std::to_string(n) +
                                                      " units on one side, more than " + std::to_string(kMaxUnits) +
                                                      "; the index grows to hold them");
    }
    // Doubles from the present size, which must not be zero, until n fits: 1000 slots asked to
    // hold 2500 become 4000.
    size_t size = team.datas.size();
    while (size < n) {
        size *= 2;
    }
    team.datas.resize(size);
    team.positions.resize(size);
    team.tags.resize(size);
    team.overlapNodes.resize(size);
}

// Hands out the side's own storage for a caller to write units into and pass back to Filll, which
// knows it by its data pointer. The span covers every slot, so it may be longer than n; the caller
// passes on just the part it filled.
std::span<kd::Node> KDTreeProxy::Slots(bool isAttacker, size_t n) {
    PlayerTeam& team = isAttacker ? attackerTeam : defenderTeam;
    if (n > team.datas.size()) {
        Grow(team, n);
    }
    return team.datas;
}

// Packs the units into slots 0 to countSole - 1, each slot's position, tag and data describing the
// same unit. With ground A, flying B and ground C on one spot, in that order, A gets slot 0, B
// gets slot 1 and takes the key over, and C goes to the overlap list with index 1.
void KDTreeProxy::Filll(std::span<const kd::Node> nodes, bool isAttacker) {
    // Both sides share the key table, so it must be emptied first, or units would overlap with
    // slots of an earlier fill.
    positionKeys.Clear();
    PlayerTeam& team = isAttacker ? attackerTeam : defenderTeam;
    // Filled in place, a unit's slot is never behind the point it becomes: a slot is written
    // only once its own unit has been read.
    const bool inPlace = nodes.data() == team.datas.data();
    if (!inPlace && nodes.size() > team.datas.size()) {
        Grow(team, nodes.size());
    }
    int32_t sole = 0;
    int32_t overlap = 0;
    uint64_t injured = 0;
    for (size_t k = 0; k < nodes.size(); ++k) {
        const kd::Node& node = nodes[k];
        const PositionKey key = PositionKey::Of(node.centerIso);
        // A flying unit always takes the spot over; a ground unit only a free one.
        const int32_t* existing = nullptr;
        if (node.isAir) {
            positionKeys.Set(key, sole);
        } else {
            existing = positionKeys.FindOrAdd(key, sole);
        }
        if (!existing) {
            // Units sent to the overlap list set no bit here; FindPatient's search looks at points
            // alone, so its early exit stays consistent with this.
            injured |= node.injured ? GroupBit(node.group) : 0;
            team.positions[static_cast<size_t>(sole)] = node.centerIso;
            team.tags[static_cast<size_t>(sole)] = CommonTag(node);
            // In place, a unit whose slot has not shifted is already where it belongs, so the copy
            // is skipped.
            if (!inPlace || static_cast<size_t>(sole) != k) {
                team.datas[static_cast<size_t>(sole)] = node;
            }
            ++sole;
        } else {
            team.overlapNodes[static_cast<size_t>(overlap)] = {*existing, node};
            ++overlap;
        }
    }
    team.countSole = sole;
    team.countOverlap = overlap;
    team.injuredGroups = injured;
}

// Resets the counts and leaves the tree as it is; Rebuild is what empties the tree, which the
// searches without a count check of their own depend on.
void KDTreeProxy::Clear(bool isAttacker) {
    PlayerTeam& team = isAttacker ? attackerTeam : defenderTeam;
    team.countSole = 0;
    team.countOverlap = 0;
    team.injuredGroups = 0;
}

void KDTreeProxy::Rebuild() {
    for (bool attacker : {true, false}) {
        PlayerTeam& team = attacker ? attackerTeam : defenderTeam;
        KDTree& tree = attacker ? attackerTree : defenderTree;
        if (team.countSole > 0) {
            tree.BuildArray(team.positions, team.countSole, team.tags);
        } else {
            tree.Clear();
        }
    }
}

// Stores addresses, so the checker and priority must outlive the query that follows. isAttacker
// names the searcher's side: true makes the filter read the defenders.
void KDTreeProxy::Bind(const IChecker& checker, const IPriority* priority, bool isAttacker) {
    filter.checker = &checker;
    filter.priority = priority;
    filter.searcherIsAttacker = isAttacker;
}

// With mustFind, looks first for a preferred target within range, then for the closest acceptable
// one at any distance. Without it, makes one search within range and ignores aggressivePriority.
// An empty entity means nothing was found.
eng::ecs::Entity KDTreeProxy::FindAttackerTarget(eng::Vector2 position, int toLandAir, float rangeSqr, bool mustFind,
                                                 bool aggressivePriority) {
    if (defenderTeam.countSole == 0) {
        return {};
    }
    int i;
    if (mustFind) {
        const KDFilter_Common preferred(aggressivePriority, true, toLandAir);
        Bind(preferred, nullptr, true);
        i = query.RadiusClosest(defenderTree, position, rangeSqr, CommonTagTest(preferred));
        if (i < 0) {
            const KDFilter_Common any(false, true, toLandAir);
            Bind(any, nullptr, true);
            i = query.ClosestPoint(defenderTree, position, CommonTagTest(any));
        }
    } else {
        const KDFilter_Common any(false, true, toLandAir);
        Bind(any, nullptr, true);
        i = query.RadiusClosest(defenderTree, position, rangeSqr, CommonTagTest(any));
    }
    filter.checker = nullptr;  // the checkers above live on this frame only
    return i < 0 ? eng::ecs::Entity{} : defenderTeam.datas[static_cast<size_t>(i)].entity;
}

// Writes the answer of searches[k] to found[k], so found needs at least as many entries as
// searches. With 130 searches the blocks hold 64, 64 and 2.
void KDTreeProxy::FindAttackerTargets(std::span<const AttackerTargetSearch> searches,
                                      std::span<eng::ecs::Entity> found) {
    if (defenderTeam.countSole == 0) {
        std::fill(found.begin(), found.end(), eng::ecs::Entity{});
        return;
    }
    // In blocks of a size the stack holds; a search that must find, or that the tree's grid
    // cannot settle alone, is asked on its own, which binds the filter it may need.
    constexpr size_t kBlock = 64;
    KDTagSearch block[kBlock];
    size_t slots[kBlock];
    int results[kBlock];
    for (size_t base = 0; base < searches.size(); base += kBlock) {
        const size_t end = std::min(searches.size(), base + kBlock);
        size_t n = 0;
        for (size_t k = base; k < end; ++k) {
            const AttackerTargetSearch& s = searches[k];
            if (s.mustFind) {
                found[k] = FindAttackerTarget(s.position, s.toLandAir, s.rangeSqr, true, s.aggressivePriority);
                continue;
            }
            // Packs the batched searches without gaps and notes where each came from: if the
            // second of three must find, the block holds searches 0 and 2, and slots reads 0, 2.
            block[n] = {s.position, s.rangeSqr, CommonTagTest(KDFilter_Common(false, true, s.toLandAir))};
            slots[n] = k;
            ++n;
        }
        query.RadiusClosest(defenderTree, std::span<const KDTagSearch>(block, n), std::span<int>(results, n));
        for (size_t j = 0; j < n; ++j) {
            const AttackerTargetSearch& s = searches[slots[j]];
            const int i = results[j];
            // The unsettled mark is tested before the sign and before any use as an index, so it
            // is taken neither for a miss nor for a slot.
            found[slots[j]] = i == KDQuery::kUnsettled
                                  ? FindAttackerTarget(s.position, s.toLandAir, s.rangeSqr, false, false)
                              : i < 0 ? eng::ecs::Entity{}
                                      : defenderTeam.datas[static_cast<size_t>(i)].entity;
        }
    }
}

// Unlike the attackers' search, mustFind here goes straight to the closest acceptable unit at any
// distance, and rangeSqr then plays no part.
eng::ecs::Entity KDTreeProxy::FindDefenderTarget(eng::Vector2 position, int toLandAir, float rangeSqr, bool mustFind) {
    if (attackerTeam.countSole == 0) {
        return {};
    }
    const KDFilter_Common checker(false, false, toLandAir);
    Bind(checker, nullptr, false);
    // The tags answer as the bound checker does; it stays bound for what they cannot settle.
    const int i = mustFind ? query.ClosestPoint(attackerTree, position, CommonTagTest(checker))
                           : query.RadiusClosest(attackerTree, position, rangeSqr, CommonTagTest(checker));
    filter.checker = nullptr;
    return i < 0 ? eng::ecs::Entity{} : attackerTeam.datas[static_cast<size_t>(i)].entity;
}

eng::ecs::Entity KDTreeProxy::FindRadiusTarget(const IChecker& checker, bool isAttacker, eng::Vector2 position,
                                               float rangeSqr) {
    Bind(checker, nullptr, isAttacker);
    const int i = query.RadiusClosest(SearchedTree(isAttacker), position, rangeSqr);
    return i < 0 ? eng::ecs::Entity{} : SearchedTeam(isAttacker).datas[static_cast<size_t>(i)].entity;
}

// Skips the tree search when no injured point of the searched side can belong to a wanted group. A
// set bit is just a hint, so the checker still decides on each candidate.
eng::ecs::Entity KDTreeProxy::FindPatient(const KDFilter_Doctor& checker, bool isAttacker, eng::Vector2 position,
                                          float rangeSqr) {
    // The checker takes a group only when it is 1 or more; a group's bit may stand for others too
    // (the bits wrap), which only leaves the search to decide.
    uint64_t wanted = 0;
    for (const int group : {checker.target.x, checker.target.y, checker.target.z}) {
        wanted |= group >= 1 ? GroupBit(group) : 0;
    }
    if ((SearchedTeam(isAttacker).injuredGroups & wanted) == 0) {
        return {};
    }
    return FindRadiusTarget(checker, isAttacker, position, rangeSqr);
}

// Adds to the end of results without clearing it. The point's unit goes in unchecked, as the query
// has already chosen it; units overlapping it were never in the tree, so the checker is asked
// about them here. The whole overlap list is scanned for each index, so the cost grows with the
// product of the two counts.
void KDTreeProxy::Append(const IChecker& checker, const PlayerTeam& team, const std::vector<int>& indexes,
                         std::vector<eng::ecs::Entity>& results, bool needOverlap) const {
    for (const int a : indexes) {
        results.push_back(team.datas[static_cast<size_t>(a)].entity);
        if (!needOverlap) {
            continue;
        }
        for (int32_t o = 0; o < team.countOverlap; ++o) {
            const kd::OverlapNode& overlap = team.overlapNodes[static_cast<size_t>(o)];
            if (overlap.index == a && checker.Check(overlap.data)) {
                results.push_back(overlap.data.entity);
            }
        }
    }
}

void KDTreeProxy::FindRadiusTargets(const IChecker& checker, bool isAttacker, eng::Vector2 position, float rangeSqr,
                                    std::vector<eng::ecs::Entity>& results, bool needOverlap) {
    Bind(checker, nullptr, isAttacker);
    query.Radius(SearchedTree(isAttacker), position, rangeSqr, tempIndexs);
    Append(checker, SearchedTeam(isAttacker), tempIndexs, results, needOverlap);
}

// The two index lists are never mixed: the second is used only when the first comes back empty.
void KDTreeProxy::FindRadiusTargets(const IChecker& checker, const IPriority& priority, bool isAttacker,
                                    eng::Vector2 position, float rangeSqr, std::vector<eng::ecs::Entity>& results,
                                    bool needOverlap) {
    Bind(checker, &priority, isAttacker);
    query.RadiusPriority(SearchedTree(isAttacker), position, rangeSqr, tempIndexs, tempIndexs_2);
    if (tempIndexs.empty() && tempIndexs_2.empty()) {
        return;
    }
    Append(checker, SearchedTeam(isAttacker), tempIndexs.empty() ? tempIndexs_2 : tempIndexs, results, needOverlap);
}

void KDTreeProxy::FindRadiusTargetsOnlyLand(const IChecker& checker, bool isAttacker, eng::Vector2 position,
                                            float rangeSqr, std::vector<eng::ecs::Entity>& results) {
    Bind(checker, nullptr, isAttacker);
    query.RadiusOnlyLand(SearchedTree(isAttacker), position, rangeSqr, tempIndexs);
    Append(checker, SearchedTeam(isAttacker), tempIndexs, results, true);
}

void KDTreeProxy::FindRadiusTargetsOnlyAir(const IChecker& checker, bool isAttacker, eng::Vector2 position,
                                           float rangeSqr, std::vector<eng::ecs::Entity>& results) {
    // To world coordinates, up by the flying height, and back to iso coordinates.
    const float a = (position.x - position.y) * 0.5f;
    const float m = (position.x + position.y) * 0.5f - kAirHeight;
    // The sums work out to taking the height off both iso axes: (4, 2) gives a = 1 and m = 1.5,
    // hence (2.5, 0.5).
    const eng::Vector2 lifted{a + m, m - a};
    Bind(checker, nullptr, isAttacker);
    query.RadiusOnlyAir(SearchedTree(isAttacker), lifted, rangeSqr, tempIndexs);
    const PlayerTeam& team = SearchedTeam(isAttacker);
    // No overlap pass is needed: Filll gives every flying unit a slot of its own, so the overlap
    // list holds ground units only.
    for (const int i : tempIndexs) {
        results.push_back(team.datas[static_cast<size_t>(i)].entity);
    }
}

}  // namespace wendle
