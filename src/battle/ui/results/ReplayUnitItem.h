// One cell of the replay end screen: a unit type or a hero of one side, with how many took part and were lost.
#pragma once

#include <cstdint>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle {

class UICommonBreakLv;
struct UnitPlaceData;
namespace battle {
struct PlayerInfo;
}

/// Registered as "ReplayUnitItem"; the replay end screen takes it from its pool, one per entry.
class ReplayUnitItem : public eng::Component {
public:
    static constexpr int32_t kMaxShownLevel = 200;  ///< the level shown; the break badge shows the rest

    // ---- layout fields ----
    eng::Ref<eng::Text> txtLv;            ///< level (heroes) or count
    eng::Ref<eng::Text> txtDead;          ///< losses
    eng::Ref<eng::Image> imgIcon;         ///< portrait
    eng::Ref<UICommonBreakLv> _imgBreak;  ///< break-through badge; may be absent

    /// Fills the cell for `data`, an entry of the side whose player is `info`.
    void Init(const UnitPlaceData& data, const battle::PlayerInfo& info);
};

}  // namespace wendle
