// The level editor's unit panel: the unit or the kind of units selected on the map, and their level.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "events/CEventOwner.h"

namespace eng {
class Button;
class InputField;
class Text;
}  // namespace eng

namespace wendle {

/// Follows the map's unit selection while it is shown.
class EDUnitInfo : public eng::Component, public CEventOwner {
public:
    static constexpr int32_t kNono = 0;                ///< `MapHandleState.Nono` (sic)
    static constexpr int32_t kSelectingUnit = 4;       ///< `MapHandleState.SelectingUnit`
    static constexpr int32_t kSelectingKindsUnit = 5;  ///< `MapHandleState.SelectingKindsUnit`

    // ---- layout fields ----
    eng::Ref<eng::Text> _txtName;           ///< "[单个:{0}],[类型:{1}]" or "[群组:{0}],[类型:{1}]"
    eng::Ref<eng::Text> _txtID;             ///< "[ID:{0}]" or "[群组数量:{0}]"
    eng::Ref<eng::InputField> _inputLevel;  ///< the units' level
    eng::Ref<eng::Button> _btnLevelFix;     ///< sets it

    /// Shows the units `ids` as the map handler's state selected them.
    void UpdateUnitInfo(const std::vector<int64_t>& ids);
    /// Sets the level of every unit of the last accepted selection.
    void OnLevelFix();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    int32_t _handleState = kNono;  ///< `_handleState`, as a `MapHandleState` value
    std::vector<int64_t> _ids;     ///< `_ids`
};

}  // namespace wendle
