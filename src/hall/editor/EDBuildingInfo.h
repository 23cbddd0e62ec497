// The level editor's building panel: the building last selected on the map, its level and its kind's sub-panel.
#pragma once

#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "events/CEventOwner.h"

namespace eng {
class Button;
class InputField;
class Text;
}  // namespace eng

namespace wendle {

class BaseMapBuildData;
class EDHeroInfo;
class EDSoldierInfo;
class EDTurretInfo;
class EDWallControl;

/// Follows the map's building selection while it is shown; showing or hiding it forgets the selection.
class EDBuildingInfo : public eng::Component, public CEventOwner {
public:
    // ---- layout fields ----
    eng::Ref<eng::Text> _txtName;           ///< "[name]"
    eng::Ref<eng::Text> _txtConfigID;       ///< "[配置ID:{0}]"
    eng::Ref<eng::Text> _txtID;             ///< "[ID:{0}]"
    eng::Ref<eng::InputField> _inputLevel;  ///< the building's level
    eng::Ref<eng::Button> _btnLevelFix;     ///< sets it
    eng::Ref<EDHeroInfo> _heroInfo;         ///< the hero platform's sub-panel
    eng::Ref<EDTurretInfo> _turretInfo;     ///< the defence platform's
    eng::Ref<EDSoldierInfo> _soldierInfo;   ///< the bunker's
    eng::Ref<EDWallControl> _wallControl;   ///< the walls' and mines'

    /// Shows the map building `data`.
    void UpdateBuildingInfo(std::shared_ptr<BaseMapBuildData> data);
    /// Writes the typed level into the building's record and redraws it.
    void OnLevelFix();
    /// The building shown, or null.
    [[nodiscard]] const std::shared_ptr<BaseMapBuildData>& Selected() const { return _baseMapBuilding; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::shared_ptr<BaseMapBuildData> _baseMapBuilding;  ///< `_baseMapBuilding`
};

}  // namespace wendle
