// One cell of the level editor's item list: a building kind, a mine level, a unit or a hero to place.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "events/CEventOwner.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

enum class UILevelEditing_InfoType : int32_t;  // the home base's list of item kinds
struct JCBuildingData;
struct JCHeroData;
struct JCUnitData;

/// Made by the editor screen from its cell template. A click selects the cell as what the next tap on the map
/// inserts, a second click deselects it; at most one cell of the list is selected at a time.
class UIEditingItem : public eng::Component, public CEventOwner {
public:
    using InfoType = UILevelEditing_InfoType;

    // ---- layout fields ----
    eng::Ref<eng::Image> _imgIcon;          ///< the item's icon
    eng::Ref<eng::SceneObject> _imgSelect;  ///< the selection marker
    eng::Ref<eng::Text> _txtName;           ///< the item's name
    eng::Ref<eng::Button> _btn;             ///< the click

    /// A building kind.
    void InitBuildingItem(std::shared_ptr<const JCBuildingData> config);
    /// A mine of `level`.
    void InitMineItem(std::shared_ptr<const JCBuildingData> config, int32_t level);
    /// A unit of the row, inserted as `type`.
    void InitUnitConfig(std::shared_ptr<JCUnitData> config, InfoType type);
    /// A hero of the row, bound as `type`.
    void InitHeroConfig(std::shared_ptr<JCHeroData> config, InfoType type);

    /// Fires the click event with this cell.
    void OnClick();

    [[nodiscard]] bool Selected() const { return _select; }
    [[nodiscard]] InfoType Type() const { return _infoType; }
    [[nodiscard]] int32_t ConfigId() const { return _configId; }
    [[nodiscard]] int32_t LevelInfo() const { return _levelInfo; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Reset(InfoType type, int32_t configId, int32_t level);
    void SetSelect(bool on);

    bool _select = false;                                ///< `_select`
    InfoType _infoType = static_cast<InfoType>(-1);      ///< `_infoType`, none at first
    int32_t _configId = 0;                               ///< `_configId`
    std::shared_ptr<const JCBuildingData> _buildingCfg;  ///< `_buildingCfg`
    std::shared_ptr<JCUnitData> _unitCfg;                ///< `_unitCfg`
    std::shared_ptr<JCHeroData> _heroCfg;                ///< `_heroCfg`
    int32_t _levelInfo = 0;                              ///< `_levelInfo`
};

}  // namespace wendle
