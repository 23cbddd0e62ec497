// A player city on the world map: its picture by the owner's displayed level, its relation marker,
// the city-move effect and the tap that opens the city's pop-up.
#pragma once

#include <vector>

#include "worldmap/info/SlgCityInfoManager.h"
#include "worldmap/view/SlgMapObjectController.h"

namespace eng {
class UiTypeTable;
}  // namespace eng

namespace wendle {

class SlgCityController : public SlgMapObjectController {
public:
    static constexpr const char* kPopup = "UISlgCity";

    CityInfo _info;                                           ///< the record last given to `Initialize` (a copy)
    eng::Ref<eng::SceneObject> _qianChengEffect;              ///< city-move effect (set in the template)
    std::vector<eng::Ref<eng::SceneObject>> cityIconMinList;  ///< relation markers: own, alliance, other

    /// Shows the record: name, picture and relation marker. Called by the city visual manager
    /// each time the record is created or updated.
    void Initialize(const CityInfo& info);
    /// Restarts the city-move effect by hiding and showing it; nothing without one.
    void PlayEffect();

    [[nodiscard]] const char* PopupName() const override { return kPopup; }
    [[nodiscard]] std::any PopupRecord() const override { return _info; }
    [[nodiscard]] eng::Vector2Int RecordCell() const override { return _info.pos; }
    [[nodiscard]] const CityInfo& Info() const { return _info; }

    /// Declares the type to layouts (the map's template registers it with its own).
    static void RegisterLayoutType(eng::UiTypeTable& table);

protected:
    void OnEnable() override;
};

}  // namespace wendle
