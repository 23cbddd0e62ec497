// What the turret and super-trap dialogs share.
#include "base/dialogs/MountInstall.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "app/Global.h"
#include "base/units/UnitData.h"
#include "base/units/UnitMgr.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/JCBuilding.gen.h"
#include "engine/core/Engine.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "player/items/PropData.h"
#include "player/items/PropMgr.h"
#include "ui/shared/UIPopupUseAccelerate.h"
#include "util/time/UtilityCountdown.h"

namespace wendle::mount_install {

// Stateless helpers turn unit, item and clock data into what the mount dialogs check, draw or
// send. CostRecord prepares the input of the resource check, and CardItems turns chosen card
// counts into stacks from the player's items. RemainNow works out the time left from an earlier
// reading, a value ShowRemain can draw. SortedUnits fixes the order of the list, and SameUnit
// compares a mounted unit with a selected one.
Data CostRecord(UnitData* unit) {
    Data costs(DATA_TYPE::Type_Dictionary);
    const std::shared_ptr<JCBuildingCost> cost = unit ? unit->Cost() : nullptr;
    costs.set("r1", cost ? cost->r1 : int64_t{0});
    costs.set("r2", cost ? cost->r2 : int64_t{0});
    costs.set("r5", cost ? cost->r5 : int64_t{0});
    return costs;
}

eng::OrderedMap<int64_t, int32_t> CardItems(int32_t oneHCnt, int32_t tenMCnt) {
    eng::OrderedMap<int64_t, int32_t> items;
    const struct {
        int32_t type;
        int32_t count;
    } cards[] = {{UIPopupUseAccelerate::kHourCardId, oneHCnt}, {UIPopupUseAccelerate::kTenMinCardId, tenMCnt}};
    for (const auto& c : cards) {
        if (c.count <= 0) {
            continue;
        }
        // A card without a record, or whose record has no id above 0, is left out without notice,
        // so the result can be empty although counts were chosen.
        const std::shared_ptr<PropData> prop = PropMgr::Instance()->GetPropDataWithDefault(c.type);
        if (prop && prop->ID() > 0) {
            items.InsertOrAssign(prop->ID(), c.count);
        }
    }
    return items;
}

int32_t RemainNow(int32_t remain, double start) {
    // Only whole seconds count: with remain 90 read at 100.0, a clock of 112.7 gives 12 elapsed
    // and 78 left. The result goes below 0 once the countdown is over, which ShowRemain treats
    // like 0.
    const double elapsed = std::trunc(eng::Time::RealtimeSinceStartup() - start);
    // Held to the 32-bit range: a countdown read long ago must not wrap to a large time left.
    const double left = static_cast<double>(remain) - elapsed;
    return static_cast<int32_t>(std::clamp(left, static_cast<double>(std::numeric_limits<int32_t>::min()),
                                           static_cast<double>(std::numeric_limits<int32_t>::max())));
}

void ShowRemain(eng::Text* time, eng::Text* fee, eng::Slider* bar, int32_t rt, int32_t total) {
    if (rt < 1) {
        if (bar) {
            bar->SetValue(1);
        }
        return;
    }
    if (time) {
        time->SetText(Utility::ToDayHourMin(rt));
    }
    Global::SetTextContent(fee, EType::TYPE_CREDIT, static_cast<int64_t>(Global::TimeToCredits(rt)), true, "N0");
    if (bar) {
        // With 30 s left of 120 the bar stands at 90 / 120 = 0.75. The test on total also keeps
        // the division away from zero.
        bar->SetValue(total < 1 ? 1.0f : static_cast<float>(total - rt) / static_cast<float>(total));
    }
}

std::vector<std::shared_ptr<UnitData>> SortedUnits(int32_t group) {
    std::vector<std::shared_ptr<UnitData>> units = UnitMgr::Instance()->GetMoreUnitDatas(group, true);
    // Stable, so units of the same type keep the order the manager gave them. The comparison reads
    // both pointers, so the list must hold no null.
    std::stable_sort(units.begin(), units.end(),
                     [](const std::shared_ptr<UnitData>& a, const std::shared_ptr<UnitData>& b) {
                         return a->TypeID() < b->TypeID();
                     });
    return units;
}

bool SameUnit(const UnitData* a, const UnitData* b) {
    return a && b && a->TypeID() == b->TypeID() && a->Level() == b->Level();
}

}  // namespace wendle::mount_install
