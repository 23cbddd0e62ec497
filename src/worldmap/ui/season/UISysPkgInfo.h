// The package panel of the system-city rewards: the detail of the tapped package, placed next to its button.
#pragma once

#include <cstdint>
#include <optional>

#include "config/tables/SlgPlaceTables.gen.h"
#include "engine/core/Life.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
}  // namespace eng

namespace wendle {

class UISysPkgDetail1;
class UISysPkgDetail2;

/// Set in the layout; stays open until its close button or another package.
class UISysPkgInfo : public eng::Component {
public:
    /// Shows the panel; packages 1 and 3 in the first detail, 2 in the second, placed at `screenPoint`; any other
    /// index changes nothing else.
    void SetData(const JCSlgSystemCityData& data, int32_t packageIndex, bool firstReward, eng::Vector3 screenPoint);

    eng::Ref<eng::Button> _btnClose;
    eng::Ref<UISysPkgDetail1> _detail1;
    eng::Ref<UISysPkgDetail2> _detail2;

protected:
    void Awake() override;

private:
    std::optional<JCSlgSystemCityData> _data;
    bool _firstReward = false;
};

}  // namespace wendle
