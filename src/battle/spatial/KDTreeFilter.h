// The filter that turns a query's point indexes back into the searched side's units.
#pragma once

#include "battle/spatial/Filter.h"
#include "battle/spatial/IChecker.h"
#include "battle/spatial/PlayerTeam.h"

namespace wendle {

/// Asks the stored checker and priority about the unit of a point of the searched side: the
/// defenders when the searcher is an attacker, else the attackers.
class KDTreeFilter final : public Filter {
public:
    KDTreeFilter(PlayerTeam& attackers, PlayerTeam& defenders) : attackerTeam(&attackers), defenderTeam(&defenders) {}

    bool OnFilter(int index) override { return checker->Check(Searched().datas[static_cast<size_t>(index)]); }
    int GetPriority(int index) override { return priority->Weight(Searched().datas[static_cast<size_t>(index)]); }
    bool IsAir(int index) override { return Searched().datas[static_cast<size_t>(index)].isAir; }

    PlayerTeam* attackerTeam;
    PlayerTeam* defenderTeam;
    bool searcherIsAttacker = false;
    const IChecker* checker = nullptr;
    const IPriority* priority = nullptr;

    /// The units of the searched side, slot i for point i.
    [[nodiscard]] const kd::Node* SearchedNodes() const { return Searched().datas.data(); }

private:
    [[nodiscard]] PlayerTeam& Searched() const { return searcherIsAttacker ? *defenderTeam : *attackerTeam; }
};

}  // namespace wendle
