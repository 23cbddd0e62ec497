// One row of what a building level unlocks: a building type with its extra copies, or an academy item.
#pragma once

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle {

class AcademyData;
class BuildUnlockData;

/// Filled by the building dialogs; it subscribes to nothing.
class UIBuildUnlockItem : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Image> imgIcon;  ///< the building's or the item's icon
    eng::Ref<eng::Text> txtTips;   ///< "+{n}" extra copies, or the newly unlocked text

    /// Shows a building type of `data` (held by its owner), caching its template building in `data->BData`; a type
    /// not yet buildable reads "build_text_4". Nothing for null or a type without a template.
    void SetShowData(BuildUnlockData* data);
    /// Shows an academy item as newly unlocked; nothing for null.
    void SetShowUnlockAcademyData(AcademyData* data);

private:
    BuildUnlockData* data_ = nullptr;     ///< `_data`
    AcademyData* academyData_ = nullptr;  ///< `_academyData`
};

}  // namespace wendle
