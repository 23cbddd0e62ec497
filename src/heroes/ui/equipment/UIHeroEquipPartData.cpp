// The hero equipment slot.
#include "heroes/ui/equipment/UIHeroEquipPartData.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "heroes/equipment/HeroEquipData.h"
#include "heroes/equipment/HeroEquipMgr.h"
#include "heroes/ui/equipment/HeroEquipItem.h"
#include "ui/shared/RedDotCom.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {

// Keeps a slot's cell and red dot in step with the piece it holds. `SetShow` stores and draws the
// piece, `Reset` clears it, and both then call `SetRedDot`, which reads `equipData`, so that field
// has to change first.
void UIHeroEquipPartData::SetShow(const std::shared_ptr<HeroEquipData>& data) { SetShow(data, true); }

void UIHeroEquipPartData::SetShow(const std::shared_ptr<HeroEquipData>& data, bool isUpShow) {
    if (HeroEquipItem* item = equipItem.get()) {
        equipData = data;
        widget_show::SetShown(item, true);
        item->Show(data);
        item->SetUpEnable(isUpShow);
    }
    SetRedDot();
}

void UIHeroEquipPartData::SetRedDot() {
    int32_t count = 0;
    if (!equipData) {
        const auto pieces = HeroEquipMgr::Instance()->GetHeroEquipData(part, true);
        // Null entries are skipped, and one unworn piece is enough: the dot gets 1, not the number
        // of free pieces.
        const bool free = std::any_of(pieces.begin(), pieces.end(), [](const auto& p) { return p && !p->IsWear(); });
        count = free ? 1 : 0;
    }
    if (redDotCom) {
        redDotCom->SetRedDotInfo(count);
    }
}

void UIHeroEquipPartData::Reset() {
    equipData = nullptr;
    SetRedDot();
    widget_show::SetShown(equipItem.get(), false);
}

void UIHeroEquipPartData::SetRedDotEnable() {
    // Leaves `equipData` alone, so the next `SetRedDot` can light the dot again.
    if (redDotCom) {
        redDotCom->SetRedDotInfo(0);
    }
}

}  // namespace wendle
