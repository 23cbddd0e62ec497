// One cell of the consumable selection, in the bar or in a host's candidate list: a hero or a fragment stack drawn
// through the compact portrait cell, with an optional clear button.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "ui/common/widgets/IScrollViewFillItem.h"

namespace eng {
class Button;
}

namespace wendle {

class UIHeroBagItem;
class UIHeroEatItemData;

/// Registered as "UIHeroEatItem". Reports clicks through the static `ClickAction` its host sets.
class UIHeroEatItem : public eng::Component, public IScrollViewFillItem {
public:
    /// (entry, the cell is a bar slot, the report means the entry's whole count).
    using Click = std::function<void(const std::shared_ptr<UIHeroEatItemData>&, bool, bool)>;

    // ---- layout fields ----
    eng::Ref<UIHeroBagItem> _showItem;  ///< the portrait cell
    eng::Ref<eng::Button> _btnClear;    ///< the clear button (optional)

    /// Registers the layout type (once).
    static void RegisterClass();
    /// The action every cell reports to (shared by all cells).
    [[nodiscard]] static Click& ClickAction();

    /// A candidate cell's fill: `param` is the entry; nothing is taken from an empty one.
    void SetFillParam(const AnyRef& param, int32_t index) override;
    /// Draws the entry: its count, and grey below one unit.
    void ShowContent();
    /// A bar slot: an entry of the same id grows by `addNum` (reset below one), another entry is taken.
    void SetSelectParam(std::shared_ptr<UIHeroEatItemData> data, int32_t addNum);
    /// Empties the cell.
    void Reset();
    /// The clear button: reports the whole count, then empties the cell.
    void Clear();
    /// A click or long press of the portrait: reports one unit.
    void OnClick();

    [[nodiscard]] bool IsEmpty() const { return _isEmpty; }
    [[nodiscard]] const std::shared_ptr<UIHeroEatItemData>& ShowData() const { return _showData; }
    [[nodiscard]] int32_t ShowCount() const;
    /// The entry's experience times its units; 0 without an entry.
    [[nodiscard]] int64_t EatExp() const;

protected:
    void Awake() override;

private:
    std::shared_ptr<UIHeroEatItemData> _showData;  ///< the entry shown, or none
    bool _isInSelectList = false;                  ///< the cell is a bar slot
    bool _isEmpty = true;                          ///< no entry shown
};

}  // namespace wendle
