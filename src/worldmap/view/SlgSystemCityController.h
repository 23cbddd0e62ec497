// A system or king city on the world map: its picture from its config row, its smoke effect, the
// size-dependent highlight and tap area, and the tap that opens its pop-up.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "worldmap/info/SlgCityInfoManager.h"
#include "worldmap/view/SlgMapObjectController.h"

namespace eng {
class UiTypeTable;
}  // namespace eng

namespace wendle {

class SlgSystemCityController : public SlgMapObjectController {
public:
    static constexpr const char* kPopup = "UISlgSystemCity";
    static constexpr const char* kKingPopup = "UISlgClickKingCity";
    /// Smoke entry i (from 0) is shown for the icon named this followed by i + 1.
    static constexpr const char* kSmokePrefix = "slg_cz";

    SystemCityInfo _info;                             ///< the record last given to `Initialize` (a copy)
    std::vector<eng::Ref<eng::SceneObject>> yanList;  ///< smoke effects (set in the template)
    int32_t lv = 0;                                   ///< config level of the picture last loaded
    eng::Ref<eng::SceneObject> suoIcon;               ///< child "suoIcon": lock marker (not changed here)

    /// Shows the record: name, picture, smoke, highlight and tap area. Called by the system-city
    /// visual manager each time the record is created or updated.
    void Initialize(const SystemCityInfo& info);

    [[nodiscard]] const char* PopupName() const override { return _info.IsKingCity() ? kKingPopup : kPopup; }
    [[nodiscard]] std::any PopupRecord() const override { return _info; }
    [[nodiscard]] eng::Vector2Int RecordCell() const override { return _info.pos; }
    [[nodiscard]] const SystemCityInfo& Info() const { return _info; }

    static void RegisterLayoutType(eng::UiTypeTable& table);

protected:
    void Awake() override;

private:
    eng::Routine LoadPicture(std::string path);
    std::string loadingPath_;  // the picture asked for last; a load that finishes late for another is dropped
};

}  // namespace wendle
