// The level editor's bunker panel: the bunker's soldiers, their level and the soldier to add.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class InputField;
class SceneObject;
}  // namespace eng

namespace wendle {

class BuildingData;
class EDSoldierInfoListItem;
struct CJsonUnit;

/// Shown by the building panel for an infantry bunker.
class EDSoldierInfo : public eng::Component {
public:
    static constexpr size_t kMaxSoldiers = 18;  ///< soldiers a bunker holds

    // ---- layout fields ----
    eng::Ref<eng::InputField> _inputLevel;  ///< the soldiers' level
    eng::Ref<eng::Button> _btnLevelFix;     ///< sets it
    eng::Ref<eng::Button> _btnSoldierAdd;   ///< adds the soldier type chosen in the item list
    eng::Ref<EDSoldierInfoListItem> _item;  ///< the row template
    eng::Ref<eng::SceneObject> _goContent;  ///< the rows' parent

    /// Shows the bunker `building` with `units`, one row each.
    void UpdateUI(std::shared_ptr<BuildingData> building, const std::vector<std::shared_ptr<CJsonUnit>>& units);
    void OnAdd();
    void OnLevelFix();
    /// The rows made.
    [[nodiscard]] const std::vector<eng::Ref<EDSoldierInfoListItem>>& Items() const { return _items; }

protected:
    void Awake() override;

private:
    std::shared_ptr<BuildingData> _buildingData;          ///< `_buildingData`
    std::vector<eng::Ref<EDSoldierInfoListItem>> _items;  ///< `_items`
};

}  // namespace wendle
