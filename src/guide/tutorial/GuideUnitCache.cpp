// The side of every battle unit a tutorial action created.
#include "guide/tutorial/GuideUnitCache.h"

#include <unordered_map>

#include "engine/core/GlobalState.h"

namespace wendle {
namespace {

struct UnitSides {
    std::unordered_map<int64_t, bool> _instanceIds;  ///< instance id -> attacking side
};

}  // namespace

void GuideUnitCache::SetAttacker(int64_t instanceId, bool bAttacker) {
    eng::Global<UnitSides>()._instanceIds[instanceId] = bAttacker;
}

bool GuideUnitCache::GetAttacker(int64_t instanceId) {
    const auto& ids = eng::Global<UnitSides>()._instanceIds;
    const auto it = ids.find(instanceId);
    return it != ids.end() && it->second;
}

}  // namespace wendle
