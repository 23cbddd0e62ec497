// The bag manager's slot and the empty bag's answers.
#include "app/ports/BagMgrPort.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "config/items/JCItemData.gen.h"
#include "config/legacy/Data.h"
#include "foundation/design/ServiceSlotImpl.h"

namespace wendle {
namespace {

// Answers affordability and shortage questions from the amounts that the virtual GetResNum and
// OwnedOfCostKey report. The kind test asks GetResNum only for kinds IsCounted accepts and passes
// the rest; CalcResourceNeed works by key instead.
bool IsCounted(EType et) {
    switch (et) {
        case EType::TYPE_ITEM:
        case EType::TYPE_TALENT_PROP:
        case EType::TYPE_HERO_HONOR:
        case EType::TYPE_R1:
        case EType::TYPE_R2:
        case EType::TYPE_R5:
        case EType::TYPE_R6:
        case EType::TYPE_CHANGE_CREDIT:
        case EType::TYPE_CREDIT:
        case EType::TYPE_TICKET:
        case EType::TYPE_HONOR:
            return true;
        default:
            return false;
    }
}

}  // namespace

bool BagMgrPort::CheckResEnough(const JCItemData* cost) {
    return !cost || CheckResEnough(cost->BigType(), cost->number, cost->id);
}

bool BagMgrPort::CheckResEnough(EType et, int64_t needV, int32_t id) {
    return !IsCounted(et) || GetResNum(et, id) >= needV;
}

void BagMgrPort::CalcResourceNeed(const Data& costs, Data& ret) {
    int64_t total = 0;
    for (std::string_view key : {"r1", "r2", "r5", "r6", "r14"}) {
        const int64_t cost = costs.getLongLong(key);
        // A negative amount counts as 0, so a shortage never exceeds the cost and the subtraction
        // cannot overflow.
        const int64_t owned = std::max<int64_t>(OwnedOfCostKey(key), 0);
        if (cost > 0 && cost > owned) {
            const int64_t shortage = cost - owned;
            ret.set(key, shortage);
            // Compares with the room left before adding, since signed overflow is undefined; the
            // sum stops at the maximum.
            total = shortage > std::numeric_limits<int64_t>::max() - total ? std::numeric_limits<int64_t>::max()
                                                                           : total + shortage;
        }
    }
    // Set even when 0, unlike a key without shortage: r1 costing 500 with 200 owned adds 300 here.
    ret.set("total", total);
}

template struct ServiceSlot<BagMgrPort>;

}  // namespace wendle
