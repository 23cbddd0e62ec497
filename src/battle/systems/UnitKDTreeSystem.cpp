// The unit KD-tree system: collecting both sides' targetable units and rebuilding the index.
#include "battle/systems/UnitKDTreeSystem.h"

#include <algorithm>

#include "ecs/core/ECSHelper.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/Query.h"

namespace wendle {

namespace {

// Rebuilds the index of targetable units from scratch on every step. Each side is collected block
// by block straight into the proxy's slots, sorted by unique id and handed over as filled, and the
// trees are rebuilt once both sides are in. Sorting makes the node order follow the ids instead of
// the storage order. Flying units of both sides also go into one shared list along the way.
constexpr size_t kTeamRoom = PlayerTeam::MAX_UNIT_COUNT_PER_TEAM;

template <class SideTag>
eng::ecs::QueryDesc SideQuery() {
    eng::ecs::QueryDesc desc;
    desc.With<BattleEntityTag, Position, ConfigID, SideTag, VisibleState, HP>();
    desc.Without<NotAsGoal, DeathState>();
    return desc;
}

}  // namespace

UnitKDTreeSystem::UnitKDTreeSystem() : BattleSystem(true) {}

UnitKDTreeSystem::~UnitKDTreeSystem() = default;

UnitKDTreeSystem* UnitKDTreeSystem::Instance() { return WorldSystem<UnitKDTreeSystem>(); }

void UnitKDTreeSystem::OnCreate() {
    BattleSystem::OnCreate();
    __kdTreeProxy = std::make_unique<KDTreeProxy>();
    __airforceNodes.reserve(32);
    sortScratch_.reserve(kTeamRoom);
    __attackerQuery = &GetQuery(SideQuery<AttackerTag>());
    __defenderQuery = &GetQuery(SideQuery<DefenderTag>());
}

void UnitKDTreeSystem::OnDestroy() {
    if (__kdTreeProxy) {
        __kdTreeProxy->Dispose();
    }
    __airforceNodes = {};
}

size_t UnitKDTreeSystem::Collect(eng::ecs::Query& query, bool isAttacker) {
    size_t n = 0;
    query.ForEachBlock([&](eng::ecs::BlockView& view) {
        // Straight into the side's own slots: the fill takes them in place.
        kd::Node* nodes = __kdTreeProxy->Slots(isAttacker, n + view.Count()).data() + n;
        const auto entities = view.Entities();
        const auto positions = view.Read<Position>();
        const auto configs = view.Read<ConfigID>();
        const auto hps = view.Read<HP>();
        // Optional components are present or absent for a whole block, so they are tested once
        // here and not per unit.
        const bool hasMax = view.Has<HPMaxVariable>();
        const bool hasId = view.Has<UniqueID>();
        const bool hasRotate = view.Has<Rotate>();
        const bool aggressive = view.Has<AggressiveTag>();
        const std::span<const HPMaxVariable> maxes =
            hasMax ? view.Read<HPMaxVariable>() : std::span<const HPMaxVariable>{};
        const std::span<const UniqueID> ids = hasId ? view.Read<UniqueID>() : std::span<const UniqueID>{};
        const std::span<const Rotate> rotates = hasRotate ? view.Read<Rotate>() : std::span<const Rotate>{};
        for (uint32_t i = 0; i < view.Count(); ++i) {
            const ConfigID& config = configs[i];
            kd::Node& node = nodes[i];  // every field is set below
            // The maximum is tested for first because its span is empty without the component;
            // such a unit never counts as injured.
            node.injured = hasMax && hps[i].value < maxes[i].runtime;
            node.aggressive = aggressive;
            node.isAir = config.air;
            node.type = config.type;
            node.group = config.group;
            node.special = config.special;
            node.landAir = config.landAir;
            node.pathNum = config.arenaPathNum;
            node.uniqueId = hasId ? static_cast<int32_t>(ids[i].id) : 0;
            node.angle = hasRotate ? rotates[i].angle : 0;
            node.configId = config.configId;
            node.entity = entities[i];
            node.centerIso = positions[i].distancePositionIso();
            if (config.air) {
                __airforceNodes.push_back({isAttacker, entities[i], positions[i].center});
            }
        }
        n += view.Count();
    });
    return n;
}

// Sorts stably: nodes with equal ids, such as the 0 of units without one, keep the order they were
// collected in.
void UnitKDTreeSystem::SortByUniqueId(std::span<kd::Node> nodes) {
    const size_t n = nodes.size();
    if (n < 2) {
        return;
    }
    bool sorted = true;
    int32_t lowest = nodes[0].uniqueId;
    int32_t highest = lowest;
    for (size_t i = 1; i < n; ++i) {
        const int32_t id = nodes[i].uniqueId;
        sorted = sorted && nodes[i - 1].uniqueId <= id;
        lowest = std::min(lowest, id);
        highest = std::max(highest, id);
    }
    // One pass finds both the order and the id range, so an already sorted side costs no copying.
    if (sorted) {
        return;
    }
    sortScratch_.resize(n);
    // The ids of a battle are its units' 16-bit numbers, so they mostly span little more than the
    // units: counted into place, stably, in two passes. A wider span is merged instead.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(highest) - lowest) + 1;
    // With 200 units, spans up to 4 * 200 + 4096 = 4896 are counted; the limit keeps the counter
    // table in proportion to the units.
    if (span <= 4 * n + 4096) {
        idStarts_.assign(static_cast<size_t>(span) + 1, 0);
        for (const kd::Node& node : nodes) {
            // Counts sit one place up, so the running sums become start positions. Ids 7, 5, 7
            // give 0, 1, 0, 2 and then 0, 1, 1, 3: id 5 goes to place 0, the two 7s to places 1
            // and 2.
            ++idStarts_[static_cast<size_t>(node.uniqueId - lowest) + 1];
        }
        for (size_t k = 1; k < idStarts_.size(); ++k) {
            idStarts_[k] += idStarts_[k - 1];
        }
        for (const kd::Node& node : nodes) {
            sortScratch_[idStarts_[static_cast<size_t>(node.uniqueId - lowest)]++] = node;
        }
        std::copy(sortScratch_.begin(), sortScratch_.end(), nodes.begin());
        return;
    }
    // A stable merge sort on the kept buffer: the library's stable sort takes a fresh buffer each call.
    kd::Node* from = nodes.data();
    kd::Node* to = sortScratch_.data();
    for (size_t width = 1; width < n; width *= 2) {
        for (size_t lo = 0; lo < n; lo += 2 * width) {
            const size_t mid = std::min(lo + width, n);
            const size_t hi = std::min(lo + 2 * width, n);
            size_t a = lo, b = mid, out = lo;
            while (a < mid && b < hi) {
                // The right run wins only when strictly smaller; taking it on a tie would break
                // the stability.
                to[out++] = from[b].uniqueId < from[a].uniqueId ? from[b++] : from[a++];
            }
            while (a < mid) {
                to[out++] = from[a++];
            }
            while (b < hi) {
                to[out++] = from[b++];
            }
        }
        std::swap(from, to);
    }
    // An odd number of passes ends in the scratch buffer. Five nodes take widths 1, 2 and 4, so
    // the result must be copied back.
    if (from != nodes.data()) {
        std::copy(from, from + n, nodes.data());
    }
}

void UnitKDTreeSystem::Step() {
    // Cleared once for both sides, as each Collect call appends to it.
    __airforceNodes.clear();
    const auto side = [&](eng::ecs::Query& query, bool isAttacker) {
        const size_t n = Collect(query, isAttacker);
        if (n == 0) {
            // Without this, a side that has lost its last unit would keep the nodes of an earlier
            // step.
            __kdTreeProxy->Clear(isAttacker);
            return;
        }
        const std::span<kd::Node> nodes = __kdTreeProxy->Slots(isAttacker, n).first(n);
        SortByUniqueId(nodes);
        __kdTreeProxy->Filll(nodes, isAttacker);
    };
    side(*__attackerQuery, true);
    side(*__defenderQuery, false);
    __kdTreeProxy->Rebuild();
}

}  // namespace wendle
