// The Christmas store page: the event store page on the fixed daily and limited shops.
#pragma once

#include <cstdint>
#include <optional>

#include "activities/ui/events/common/UICommonStore.h"
#include "engine/core/Life.h"

namespace wendle {

class UIXmasStoreItem;

/// Lists the goods of shop group 20024 (daily) or 20027 (limited) with `UIXmasStoreItem` rows; the shop last shown
/// is kept while the dialog is cached, and the switch texts keep what the layout gives them. A purchase of any goods
/// shows the success tip and refreshes every row shown.
class UIXmasStore : public UICommonStore {
public:
    // ---- layout fields (beside the store page's list, buttons and texts) ----
    /// The row template; it hides the store page's own `_storeItem`, whose rows are of another kind.
    eng::Ref<UIXmasStoreItem> _storeItem;

    /// Selects the shop `index` (0 daily, 1 limited) as its button would, then lists it.
    void OnClickStore(int32_t index) { SelectTab(index); }
    /// Lists the goods of the selected shop.
    void UpdateView() { FillView(); }

    [[nodiscard]] int32_t IndexClicking() const { return SelectedTab(); }

    /// True once the page types are known to layouts.
    static bool Shipped();

protected:
    void Awake() override;
    void OnShow() override;

    [[nodiscard]] std::optional<int32_t> ShopGroup(int32_t index) const override;
    [[nodiscard]] eng::SceneObject* RowTemplate() const override;
    void ShowTitleNames() override {}
    void ShowTitleColours() override {}
    void RefreshRow(const ScrollFillView& view) override;
};

}  // namespace wendle
