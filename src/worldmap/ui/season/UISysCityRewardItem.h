// One city of the system-city rewards: its name and level and its package buttons.
#pragma once

#include <cstdint>
#include <optional>

#include "config/tables/SlgPlaceTables.gen.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace wendle {

/// Set in the row template of `UISysCityRewardRule`. A package button's click reports the city, the package (1 to
/// 3), the row's tab and the point right of the button's centre by half its width.
class UISysCityRewardItem : public eng::Component {
public:
    /// "{0}[Lv.{1}]" with the city's name and level; the ranking package only on the first-occupation tab.
    void SetData(const JCSlgSystemCityData& data, bool firstReward);
    /// The click of package button `index` (1 to 3).
    void OnPackageClick(int32_t index);

    [[nodiscard]] const std::optional<JCSlgSystemCityData>& Data() const { return _data; }
    [[nodiscard]] bool FirstReward() const { return _firstReward; }

    eng::Ref<eng::Text> _txtCityName;
    eng::Ref<eng::Button> _btn1;
    eng::Ref<eng::Button> _btn2;  ///< the ranking package
    eng::Ref<eng::Button> _btn3;

protected:
    void Awake() override;

private:
    std::optional<JCSlgSystemCityData> _data;
    bool _firstReward = false;
};

}  // namespace wendle
