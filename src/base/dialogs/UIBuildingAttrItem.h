// One attribute row of a building dialog: its name, its value, the next level's gain and two bars against its top.
#pragma once

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class RectTransform;
class Text;
}  // namespace eng

namespace wendle {

class BuildingAttrData;

/// Filled by the building dialogs; it subscribes to nothing. The next-level text and bar show only in the upgrade
/// view.
class UIBuildingAttrItem : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Text> txtTitle;            ///< the attribute's name
    eng::Ref<eng::Text> txtCurValue;         ///< the current value
    eng::Ref<eng::Text> txtNextValue;        ///< the next level's gain
    eng::Ref<eng::RectTransform> traBg;      ///< the full bar: its size is the bars' full width and height
    eng::Ref<eng::RectTransform> traCurLv;   ///< the bar of the current value
    eng::Ref<eng::RectTransform> traNextLv;  ///< the bar of the next level's value

    /// Shows `data` (held by its owner for as long as the row shows it) in the upgrade view when `bUpgrade`. The
    /// object already shown only takes the view flag: its texts and bars stay as they were.
    void SetShowData(BuildingAttrData* data, bool bUpgrade);

    [[nodiscard]] const BuildingAttrData* Data() const { return data_; }

private:
    void RefreshContent();  ///< `_RefreshContent`
    void RefreshState();    ///< `_RefreshState`

    BuildingAttrData* data_ = nullptr;  ///< `_data`
    bool bShowUpgrade_ = false;         ///< `_bShowUpgrade`
};

}  // namespace wendle
