// Whom a battle bonus reaches: the units that benefit and the enemies it counts against.
#include "config/battle/BattleArgs.gen.h"

namespace wendle {
namespace {

// A list naming `AllHero` reaches every hero group but the hero chip.
bool IsHeroGroup(ItemGroup group) {
    return group == ItemGroup::HeroInfantry || group == ItemGroup::HeroChariot || group == ItemGroup::HeroAirForce ||
           group == ItemGroup::HeroUnknown;
}

bool FitGroup(const FixedList<int32_t, 15>& groups, ItemGroup group) {
    for (int32_t entry : groups) {
        if (entry == static_cast<int32_t>(group) ||
            (entry == static_cast<int32_t>(ItemGroup::AllHero) && IsHeroGroup(group))) {
            return true;
        }
    }
    return false;
}

bool FitId(const FixedList<int32_t, 15>& ids, int32_t id) {
    for (int32_t entry : ids) {
        if (entry == id) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool Addition::FitSource(ItemGroup group, int32_t id) const { return sourceAll || FitSource(group) || FitSource(id); }
bool Addition::FitSource(ItemGroup group) const { return FitGroup(sourceGroup, group); }
bool Addition::FitSource(int32_t id) const { return FitId(sourceId, id); }
bool Addition::FitTarget(ItemGroup group, int32_t id) const { return targetAll || FitTarget(group) || FitTarget(id); }
bool Addition::FitTarget(ItemGroup group) const { return FitGroup(targetGroup, group); }
bool Addition::FitTarget(int32_t id) const { return FitId(targetId, id); }

}  // namespace wendle
