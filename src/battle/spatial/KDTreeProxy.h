// The battle's spatial index of units: per side the units, one KD tree over their spots and the
// searches that name the searching side and look among the other.
#pragma once

#include <span>
#include <vector>

#include "battle/spatial/IChecker.h"
#include "battle/spatial/KDQuery.h"
#include "battle/spatial/KDTree.h"
#include "battle/spatial/KDTreeFilter.h"
#include "battle/spatial/PlayerTeam.h"
#include "battle/spatial/PositionKey.h"

namespace wendle {

struct KDFilter_Doctor;

/// One attacker's search of a block: the arguments of `KDTreeProxy::FindAttackerTarget`.
struct AttackerTargetSearch {
    eng::Vector2 position;
    int toLandAir = 0;
    float rangeSqr = 0;
    bool mustFind = false;
    bool aggressivePriority = false;
};

/// Refilled and rebuilt once per logic step. Units on one spot (to 0.1) share one tree point;
/// the others of that spot are overlap nodes, which the multi-target searches can add. Results
/// are appended to the caller's list. Arrays are sized for 2048 units per side; a side with more
/// grows them (one warning per battle) so that no unit drops out of the index.
class KDTreeProxy {
public:
    KDTreeProxy();
    KDTreeProxy(const KDTreeProxy&) = delete;
    KDTreeProxy& operator=(const KDTreeProxy&) = delete;

    /// Fills one side from `nodes`, sorted by `uniqueId`: the first ground unit of a spot (and
    /// every flying unit) becomes a tree point, later ground units of the spot its overlaps. `Filll` (sic).
    /// `nodes` may be the first slots of `Slots` of the same side: they are then filled in place.
    void Filll(std::span<const kd::Node> nodes, bool isAttacker);
    /// One side's unit slots, at least `n` of them (a side outgrowing its arrays grows as `Filll`
    /// grows it). A step can collect its units here and fill the side from them in place, so the
    /// units are not copied from a list of their own; what the slots hold is the side's until then.
    [[nodiscard]] std::span<kd::Node> Slots(bool isAttacker, size_t n);
    /// Empties one side.
    void Clear(bool isAttacker);
    /// Builds both trees over their sides' points (an empty side's tree is cleared).
    void Rebuild();

    /// An attacker's target among the defenders, walls never; with `mustFind` the nearest at any
    /// distance when none is in range (then aggressiveness does not matter).
    [[nodiscard]] eng::ecs::Entity FindAttackerTarget(eng::Vector2 position, int toLandAir, float rangeSqr,
                                                      bool mustFind, bool aggressivePriority);
    /// `FindAttackerTarget` of each search into the same slot of `found` (which holds as many),
    /// the searches in range only of one block asked of the tree at once.
    void FindAttackerTargets(std::span<const AttackerTargetSearch> searches, std::span<eng::ecs::Entity> found);
    /// A defender's target among the attackers; with `mustFind` the nearest at any distance.
    [[nodiscard]] eng::ecs::Entity FindDefenderTarget(eng::Vector2 position, int toLandAir, float rangeSqr,
                                                      bool mustFind);
    /// The nearest unit in range that `checker` accepts.
    [[nodiscard]] eng::ecs::Entity FindRadiusTarget(const IChecker& checker, bool isAttacker, eng::Vector2 position,
                                                    float rangeSqr);
    /// `FindRadiusTarget` with a doctor's checker; none at once when no point of the searched side
    /// is injured in one of the checker's groups, as most searches of a doctor without a patient are.
    [[nodiscard]] eng::ecs::Entity FindPatient(const KDFilter_Doctor& checker, bool isAttacker, eng::Vector2 position,
                                               float rangeSqr);
    /// Every accepted unit in range; with `needOverlap` the accepted overlaps of each point too.
    void FindRadiusTargets(const IChecker& checker, bool isAttacker, eng::Vector2 position, float rangeSqr,
                           std::vector<eng::ecs::Entity>& results, bool needOverlap);
    /// The accepted units in range of the better priority class only.
    void FindRadiusTargets(const IChecker& checker, const IPriority& priority, bool isAttacker, eng::Vector2 position,
                           float rangeSqr, std::vector<eng::ecs::Entity>& results, bool needOverlap);
    /// The accepted ground units in range, overlaps included.
    void FindRadiusTargetsOnlyLand(const IChecker& checker, bool isAttacker, eng::Vector2 position, float rangeSqr,
                                   std::vector<eng::ecs::Entity>& results);
    /// The accepted flying units in range of the point lifted to the flying height.
    void FindRadiusTargetsOnlyAir(const IChecker& checker, bool isAttacker, eng::Vector2 position, float rangeSqr,
                                  std::vector<eng::ecs::Entity>& results);
    void Dispose() {}

    [[nodiscard]] const PlayerTeam& AttackerTeam() const { return attackerTeam; }
    [[nodiscard]] const PlayerTeam& DefenderTeam() const { return defenderTeam; }
    [[nodiscard]] const KDTree& AttackerTree() const { return attackerTree; }
    [[nodiscard]] const KDTree& DefenderTree() const { return defenderTree; }

private:
    [[nodiscard]] PlayerTeam& SearchedTeam(bool isAttacker) { return isAttacker ? defenderTeam : attackerTeam; }
    [[nodiscard]] KDTree& SearchedTree(bool isAttacker) { return isAttacker ? defenderTree : attackerTree; }
    void Bind(const IChecker& checker, const IPriority* priority, bool isAttacker);
    void Append(const IChecker& checker, const PlayerTeam& team, const std::vector<int>& indexes,
                std::vector<eng::ecs::Entity>& results, bool needOverlap) const;
    void Grow(PlayerTeam& team, size_t n);

    PlayerTeam attackerTeam;
    PlayerTeam defenderTeam;
    KDTreeFilter filter;
    KDTree attackerTree;
    KDTree defenderTree;
    KDQuery query;
    PositionKeyMap positionKeys;
    std::vector<int> tempIndexs;
    std::vector<int> tempIndexs_2;
    bool warnedGrowth_ = false;  // the one warning of a battle with an oversized side
};

}  // namespace wendle
