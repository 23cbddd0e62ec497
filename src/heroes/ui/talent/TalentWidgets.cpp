// The shared drawing of one talent.
#include "heroes/ui/talent/TalentWidgets.h"

#include "config/tables/TalentData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {

void TalentWidgets::Show(TalentData& talent) const {
    ImageRefHelperExt::SetSpriteDynamic(icon.get(), talent.Icon(), TalentData::IconRoot());
    widget_show::SetText(name.get(), talent.QualityName());
    if (level) {
        widget_show::SetText(level.get(),
                             text::Format(" (Lv.{0}/{1})", talent.Level(), TalentData::GetMaxSkillLevel()));
        // The name and the level share one line: its layout follows the new level text at once.
        if (eng::RectTransform* holder = widget_show::Rect(level->GameObject().parent())) {
            eng::LayoutRebuilder::ForceRebuildLayoutImmediate(holder);
        }
    }
    widget_show::SetText(desc.get(), talent.Desc());
}

}  // namespace wendle
