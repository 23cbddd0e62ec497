// The Christmas store page: the daily and the limited shop behind two switch buttons.
#pragma once

#include <cstdint>

#include "activities/ui/events/common/EventPage.h"
#include "engine/core/Life.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace wendle {

class ScrollViewFiller;
class UIXmasStoreItem;

/// Lists the goods of shop group 20024 (daily) or 20027 (limited); the shop last shown is kept while the dialog is
/// cached. A purchase of any goods shows the success tip and refreshes every row shown.
class UIXmasStore : public EventPage {
public:
    // ---- layout fields ----
    eng::Ref<ScrollViewFiller> _svfScrollView;  ///< the recycling goods list
    eng::Ref<UIXmasStoreItem> _storeItem;       ///< the row template
    eng::Ref<eng::Button> _btnStore1;           ///< the daily shop
    eng::Ref<eng::Button> _btnStore2;           ///< the limited shop
    eng::Ref<eng::Text> _txtStore1;             ///< the layout's label, never written
    eng::Ref<eng::Text> _txtStore2;             ///< the layout's label, never written
    eng::Ref<eng::Text> _txtTip;                ///< the layout's tip, never written

    /// Selects the shop `index` (0 daily, 1 limited) as its button would, then lists it.
    void OnClickStore(int32_t index);
    /// Lists the goods of the selected shop.
    void UpdateView();

    [[nodiscard]] int32_t IndexClicking() const { return _indexClicking; }

    /// True once the page types are known to layouts.
    static bool Shipped();

protected:
    void Awake() override;
    void OnShow() override;

private:
    void OnPurchased();

    int32_t _indexClicking = 0;  ///< `_indexClicking`
};

}  // namespace wendle
