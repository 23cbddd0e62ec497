// One cell of a battle deploy bar: a unit kind, hero, super weapon or the reinforcement call, its counts and its
// selection.
#pragma once

#include <cstdint>
#include <memory>

#include "battle/session/BattleMgr.h"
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

/// Shows one deployable entry and selects it for placement when pressed; keeps its counts current from the
/// placement and death events while it is enabled. The owners fill it with `Init`.
class BattleUnitItem : public eng::Component, public CEventOwner {
public:
    static constexpr int32_t kReinforceId = 9999;       ///< the config id of the reinforcement cell
    static constexpr int32_t kSystemSource = 9;         ///< `source` of a unit the system provides
    static constexpr int32_t kBuildingSelected = -100;  ///< `OnSelectUnitEvent` value of a building selection
    static constexpr int32_t kGuideSelectStep = 12;     ///< the fight guide's step that waits for a cell press

    // ---- layout fields ----
    eng::Ref<eng::SceneObject> selectObj;         ///< selection frame
    eng::Ref<eng::SceneObject> soilderCountMask;  ///< badge behind the count text (optional) (sic)
    eng::Ref<eng::Image> UnitType;                ///< tag of a unit the system provides
    eng::Ref<eng::Image> iconBG;                  ///< icon background, hidden while selected
    eng::Ref<eng::Image> Icon;                    ///< the icon; its object carries the pressed button
    eng::Ref<eng::Image> Mask;                    ///< cover while nothing is left to place (optional)
    eng::Ref<eng::SceneObject> soilderPoint;      ///< population badge (sic)
    eng::Ref<eng::Text> soilderPointText;         ///< population of one (sic)
    eng::Ref<eng::Text> soilderCountText;         ///< count text (sic)

    eng::Ref<eng::Button> selectUnitbtn;  ///< the button on `Icon`, found on creation
    /// The entry shown, shared with its owner (the owner changes the counts and calls `RefreshCurrenSoliderCount`);
    /// the cell writes only `placed`, for super weapons. Never null: an empty entry until the first `Init`.
    std::shared_ptr<UnitPlaceData> unitSetData = std::make_shared<UnitPlaceData>();

    /// Unselected look, keeps `data` (null: an empty entry), then the counts and the look.
    void Init(std::shared_ptr<UnitPlaceData> data);
    /// Rewrites the count text and the cover. (sic)
    void RefreshCurrenSoliderCount();
    /// The press: selects this entry for placement.
    void OnPointSetUnit();

    /// Whether the selection frame shows.
    [[nodiscard]] bool Selected() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void InitView();
    void SetSelected(bool on);
    [[nodiscard]] bool IsSuperWeapon() const { return unitSetData->type == UnitPlaceData::PlaceType::SuperWeapon; }
    [[nodiscard]] bool IsReinforce() const { return unitSetData->cfgId == kReinforceId; }
};

}  // namespace wendle
