// The filter area of the backpack: the filter button and the panel of the current tab.
#pragma once

#include <cstdint>

#include "base/dialogs/backpack/UIBackpackRowItemData.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
}

namespace wendle {

class UIBackpackSiftBase;
class UIBackpackSiftCard;
class UIBackpackSiftEquip;

/// Registered as "UIBackpackSiftCom". Only the card tab (81) and the equipment tab (88) have a
/// panel; the area shows on them while their list is not empty.
class UIBackpackSiftCom : public eng::Component {
public:
    static constexpr int32_t kCardTab = 81;   ///< the hero-card tab
    static constexpr int32_t kEquipTab = 88;  ///< the equipment tab

    // ---- layout fields ----
    eng::Ref<UIBackpackSiftCard> _siftCard;    ///< the card panel
    eng::Ref<UIBackpackSiftEquip> _siftEquip;  ///< the equipment panel
    eng::Ref<eng::Button> _btnSift;            ///< the filter button

    /// Every panel closes; the area shows only for a tab with a panel and entries.
    void SetTabType(int32_t tabType, BackpackEntries bagItemData);
    /// Opens or closes the current tab's panel (nothing without a panel or entries).
    void ShowSift();

    [[nodiscard]] bool IsShowSift() const { return _isShow; }
    [[nodiscard]] int32_t CurTabType() const { return _curTabType; }

protected:
    void Awake() override;

private:
    /// The panel of a tab type (`_needSiftList`: 81 the card panel, 88 the equipment panel),
    /// or null.
    [[nodiscard]] UIBackpackSiftBase* PanelOf(int32_t tabType) const;

    int32_t _curTabType = -1;      ///< the backpack's current tab
    BackpackEntries _bagItemData;  ///< the tab's unfiltered entries
    bool _isShow = false;          ///< the tab's panel is open
};

}  // namespace wendle
