// One compact cell of the hero pedestal list: a hero to stand on a pedestal building, tinted when it stands on
// the pedestal shown and greyed when it stands elsewhere or its type already stands somewhere.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "ui/common/widgets/IScrollViewFillItem.h"

namespace wendle {

class UIHeroBagItem;
class UIHeroBagItemData;

/// Registered as "UIHeroPedestalItem". The pedestal dialog sets the two statics when it is created and on each
/// refresh, and clears them when it is disposed.
class UIHeroPedestalItem : public eng::Component, public IScrollViewFillItem {
public:
    using Click = std::function<void(const std::shared_ptr<UIHeroBagItemData>&)>;
    static constexpr int32_t kHeroBaseGuideStep = 3;  ///< the hero-base tutorial's hero pick

    // ---- layout fields ----
    eng::Ref<UIHeroBagItem> _showItem;  ///< the cell drawn

    /// Registers the layout type (once).
    static void RegisterClass();
    /// The action every item calls with its record on a click (shared by all items).
    [[nodiscard]] static Click& ClickAction();
    /// The id of the pedestal building the dialog shows (shared by all items).
    [[nodiscard]] static int64_t& ShowBuilding();

    /// The list's fill: `param` is the record; nothing is taken from an empty one.
    void SetFillParam(const AnyRef& param, int32_t index) override;
    /// The hero stands in a building.
    [[nodiscard]] bool IsBattle() const { return _isBattle; }
    [[nodiscard]] const std::shared_ptr<UIHeroBagItemData>& ShowData() const { return _showData; }

private:
    void OnClick();

    std::shared_ptr<UIHeroBagItemData> _showData;  ///< the record shown
    bool _isBattle = true;                         ///< the hero stands in a building
};

}  // namespace wendle
