// One row of the system-city list: the city cell, name and level, first effect, holder and two reward buttons.
#pragma once

#include <optional>

#include "config/tables/SlgPlaceTables.gen.h"
#include "engine/core/Life.h"
#include "engine/math/Vector2Int.h"
#include "engine/scene/Component.h"
#include "net/records/WorldMapRecords.gen.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace wendle {

class UISysCityItemInfo;

/// Set in the row template of `UISysCityInfoList`; its references come from the row layout.
class UISysCityInfoItem : public eng::Component {
public:
    /// The cell, "{0}  Lv.{1}", the first effect and "None" as the holder until `SetBelongInfo`.
    void SetBaseInfo(const JCSlgSystemCityData& config, eng::Vector2Int leaderPosition);
    /// The holder's name and server, or "slg_syscity_text_39" without one.
    void SetBelongInfo(const CJsonSlgUnionBaseData* belong);
    /// Reports package `index` (1 or 3) with the left edge of its button as a screen point.
    void OnPkgClick(int32_t index);

    [[nodiscard]] const std::optional<JCSlgSystemCityData>& Config() const { return _config; }

    eng::Ref<UISysCityItemInfo> _goCity;
    eng::Ref<eng::Text> _txtCityName;
    eng::Ref<eng::Text> _txtAddition;
    eng::Ref<eng::Text> _txtAlliance;
    eng::Ref<eng::Button> _goPkg1;
    eng::Ref<eng::Button> _goPkg3;

protected:
    void Awake() override;

private:
    std::optional<JCSlgSystemCityData> _config;
};

}  // namespace wendle
