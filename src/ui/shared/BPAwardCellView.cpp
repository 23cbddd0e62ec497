// The item face and the ready-mark animation the pass award cells share.
#include "ui/shared/BPAwardCellView.h"

#include <memory>

#include "config/items/CItemData.h"
#include "config/items/ItemLookups.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/HeroCardItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {

using widget_show::SetShown;

// Fills an award cell's widgets and advances its ready mark, holding no state of its own.
// `ShowItemFace` writes the number first, then stops if the item has no data, leaving the other
// widgets as they were. Its two branches each set both the icon and the hero card, so a cell
// reused for another kind shows no leftover. `StepReadyMark` keeps its clock and index in the
// caller's variables.
void BPAwardCellView::ShowItemFace(JCItemData& item, eng::Text* number, eng::Image* quality, eng::Image* icon,
                                   HeroCardItem* heroCard) {
    if (number) {
        number->SetText(item.number != 0 ? std::to_string(item.number) : std::string());
    }
    const std::shared_ptr<CItemData> data = item.GetItemData();
    if (!data) {
        return;
    }
    ImageRefHelperExt::SetSpriteDynamic(quality, data->QualityIcon(), CItemData::QualityRoot());
    if (item.type == static_cast<int32_t>(EType::TYPE_HERO_CARD)) {
        SetShown(icon, false);
        SetShown(heroCard, true);
        if (heroCard) {
            heroCard->Show(ItemLookups::Current().HeroCardData(*data), true);
        }
        return;
    }
    SetShown(heroCard, false);
    SetShown(icon, true);
    ImageRefHelperExt::SetSpriteDynamic(icon, data->GetIconPath(), data->GetPathRoot());
}

void BPAwardCellView::StepReadyMark(eng::Image* mark, const std::vector<std::string>& frames, const std::string& root,
                                    float interval, float& time, int32_t& frame) {
    if (!mark || !mark->GameObject().ActiveInHierarchy() || frames.empty()) {
        return;
    }
    time += static_cast<float>(eng::Time::deltaTime());
    if (time <= interval) {
        return;
    }
    time = 0;
    // The caller may pass a shorter list than last time, so the kept index is checked before use.
    if (frame < 0 || static_cast<size_t>(frame) >= frames.size()) {
        frame = 0;
    }
    ImageRefHelperExt::SetSpriteDynamic(mark, frames[static_cast<size_t>(frame)], root);
    // With 4 frames, index 3 wraps to 0; the early return on an empty list also rules out a modulo
    // by zero.
    frame = (frame + 1) % static_cast<int32_t>(frames.size());
}

}  // namespace wendle
