// One lost-unit cell of a battle report row: the unit's picture and count, or a hero's level and break-through badge.
#pragma once

#include <cstdint>

#include "config/items/JCItemData.gen.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle {

class UICommonBreakLv;

/// A cell copied from the row's template; its widgets are set in the layout.
class UILogsItemUnit final : public eng::Component {
public:
    static constexpr int32_t kMaxShownLevel = 200;  ///< a hero's level text stops here; the badge tells the rest

    /// Shows `item`.
    void SetConfig(const JCItemData& item);
    /// A hero: "Lv.{0}" capped at 200 and the break-through badge above it; another item: its number, no badge.
    void UpdateUI();

    [[nodiscard]] const JCItemData& Config() const { return _config; }

    // ---- layout fields ----
    eng::Ref<eng::Text> _txtCount;
    eng::Ref<eng::Image> _imgUnit;
    eng::Ref<UICommonBreakLv> _imgBreak;

private:
    JCItemData _config;
};

}  // namespace wendle
