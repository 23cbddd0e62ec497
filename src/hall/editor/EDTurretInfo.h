// The level editor's defence platform panel: the platform's turret and its level.
#pragma once

#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class InputField;
class Text;
}  // namespace eng

namespace wendle {

class BuildingData;
struct CJsonTurrets;

/// Shown by the building panel for a defence platform.
class EDTurretInfo : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Text> _txtName;            ///< "[name]", or "[未关联炮塔]"
    eng::Ref<eng::Text> _txtID;              ///< "[ID:{0}]"
    eng::Ref<eng::Text> _txtType;            ///< "[配置ID:{0}]"
    eng::Ref<eng::InputField> _inputLevel;   ///< the turret's level
    eng::Ref<eng::Button> _btnLevelFix;      ///< sets it
    eng::Ref<eng::Button> _btnTurretAdd;     ///< adds the turret type chosen in the item list
    eng::Ref<eng::Button> _btnTurretChange;  ///< switches the turret to that type

    /// Shows the platform `building` with `turret` (null: none).
    void UpdateUI(std::shared_ptr<BuildingData> building, std::shared_ptr<CJsonTurrets> turret);
    void OnAdd();
    void OnChange();
    void OnLevelFix();

protected:
    void Awake() override;

private:
    std::shared_ptr<BuildingData> _buildingData;  ///< `_buildingData`
    std::shared_ptr<CJsonTurrets> _turret;        ///< `_turret`
};

}  // namespace wendle
