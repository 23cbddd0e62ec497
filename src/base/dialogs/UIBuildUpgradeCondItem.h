// One upgrade condition row of a building dialog: a building type at a level, met or not, with a shortcut.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wendle {

class BuildingData;

/// Filled by the building dialogs; it subscribes to nothing. An unmet condition whose type the player owns offers
/// a shortcut to the upgrade view of the player's best building of that type.
class UIBuildUpgradeCondItem : public eng::Component {
public:
    static constexpr const char* kMet = " \u221a";  ///< after a met condition
    static constexpr const char* kUnmet = " x";     ///< after an unmet one

    // ---- layout fields ----
    eng::Ref<eng::Image> imgIcon;   ///< the required building type's icon
    eng::Ref<eng::Text> txtName;    ///< the condition line
    eng::Ref<eng::Button> btnSkip;  ///< the shortcut; optional

    /// Shows the condition of a building of `buildingType` at (internal) level `lv`; the template building is kept
    /// while the type stays the same. Nothing for a type without a template.
    void SetShowData(int32_t buildingType, int32_t lv);
    /// Opens the building info dialog on the upgrade view of the best building; nothing without one or while it
    /// upgrades or researches.
    void OnClickSkip();  ///< `_OnClickSkip`

    [[nodiscard]] const std::shared_ptr<BuildingData>& MaxLvBuilding() const { return maxLvBd_; }

protected:
    void Awake() override;

private:
    int32_t buildingType_ = 0;                    ///< `_buildingType`
    int32_t buildingLv_ = 0;                      ///< `_buildingLv`
    std::shared_ptr<BuildingData> buildingData_;  ///< `_buildingData`: the template of the required type
    std::shared_ptr<BuildingData> maxLvBd_;       ///< `_maxLvBd`: the player's best building of the type, or null
};

}  // namespace wendle
