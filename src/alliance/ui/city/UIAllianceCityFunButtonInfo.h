// The function bar of the alliance city: the selected building's title, description and function buttons.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "config/legacy/BaseUiEnums.gen.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class RectTransform;
class Text;
}  // namespace eng

namespace wendle {

class AllianceBuildingData;
class BaseMapBuildData;
class UIMainFunButtonItem;

/// Lives on the city screen's "goBottom". Shows one button per function of the selected alliance building (cloned
/// from the template as needed and reused, never destroyed) and performs a pressed function: a dialog by name, a
/// confirmation, or the speed-up with credits.
class UIAllianceCityFunButtonInfo : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<UIMainFunButtonItem> btnItem;        ///< the template button
    eng::Ref<eng::RectTransform> goBtnContainer;  ///< the buttons' parent
    eng::Ref<eng::RectTransform> goContainer;     ///< layout only
    eng::Ref<eng::Text> txtTitle;                 ///< name and level
    eng::Ref<eng::Text> txtContent;               ///< the description; hidden while empty

    /// Takes the map building's model when it is another building than the shown one (null when it is no alliance
    /// building, which keeps the content shown) and redraws while one is set.
    void SetData(const std::shared_ptr<BaseMapBuildData>& buildingData, bool isInBuilding);
    /// Shows `data` (a newer object of the building) and redraws; null keeps nothing to draw.
    void RefreshData(const std::shared_ptr<AllianceBuildingData>& data);
    /// `_OnClickItem`: performs function `type` for the shown building.
    void OnClickItem(EBuildingFunType type);
    /// The speed-up of the shown building's running upgrade or construction.
    void OnAccelerate();

    [[nodiscard]] const std::shared_ptr<AllianceBuildingData>& Data() const { return _data; }
    [[nodiscard]] const std::vector<UIMainFunButtonItem*>& FunItems() const { return _funItems; }

protected:
    void Awake() override;

private:
    void RefreshContent();  ///< `_RefreshContent`
    void OnCancelUpgrade() const;
    void Place(UIMainFunButtonItem& item, size_t slot) const;  ///< the button's place in the row

    std::shared_ptr<AllianceBuildingData> _data;  ///< the building shown, or null
    bool _isInBuilding = false;                   ///< editing mode
    std::vector<UIMainFunButtonItem*> _funItems;  ///< every button made, in order; never shrinks
};

}  // namespace wendle
