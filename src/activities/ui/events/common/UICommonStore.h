// The two-store page of an event dialog: two shop tabs, each bound to one activity whose server type is a shop group.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "activities/ui/events/common/EventPage.h"
#include "app/ports/CommonStorePort.h"
#include "engine/core/Life.h"

namespace eng {
class Button;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class ScrollViewFiller;
struct ScrollFillView;
class UICommonStoreItem;
struct JCActivityData;

/// Lists the selected store's shop rows with one `UICommonStoreItem` per row. The tab stays selected across
/// refreshes and purchases.
class UICommonStore : public EventPage, public CommonStorePage {
public:
    // ---- layout fields ----
    eng::Ref<ScrollViewFiller> _svfScrollView;
    eng::Ref<UICommonStoreItem> _storeItem;  ///< row template
    eng::Ref<eng::Button> _btnStore1;
    eng::Ref<eng::Text> _txtStore1;
    eng::Ref<eng::Button> _btnStore2;
    eng::Ref<eng::Text> _txtStore2;
    eng::Ref<eng::Text> _txtTip;  ///< a tip of the layout; never written here

    ~UICommonStore() override;

    /// Links the type's layout fields in wherever the event screens are registered.
    static void RegisterClass();

    /// Stores both rows (copies); once both are set, shows the titles and fills the selected tab's list.
    void SetConfig(const JCActivityData* config1, const JCActivityData* config2) override;
    /// The titles, then the selected tab again.
    void UpdateUI();
    /// Selects tab 0 or 1 and fills its list.
    void SelectTab(int32_t index);

    [[nodiscard]] int32_t SelectedTab() const { return _indexClicking; }
    /// The goods list (`_svfScrollView`) and the store's title (`_txtStore1`), null while the layout has none.
    [[nodiscard]] ScrollViewFiller* List() const { return _svfScrollView.get(); }
    [[nodiscard]] const eng::Text* StoreTitle() const { return _txtStore1.get(); }

protected:
    void Awake() override;
    void OnShow() override;

    /// Fills the list from the selected store's shop group.
    void FillView();

    // ---- what a fixed configuration of the page changes ----
    /// The shop group of store `index` (0 or 1): here its row's server type; none while that row is missing.
    [[nodiscard]] virtual std::optional<int32_t> ShopGroup(int32_t index) const;
    /// The object the list copies its rows from: here `_storeItem`'s.
    [[nodiscard]] virtual eng::SceneObject* RowTemplate() const;
    /// Shows the two store titles: here the rows' names.
    virtual void ShowTitleNames();
    /// Colours the two store titles by the selection.
    virtual void ShowTitleColours();
    /// Redraws one shown row after a purchase.
    virtual void RefreshRow(const ScrollFillView& view);

private:
    [[nodiscard]] bool Ready() const { return ShopGroup(0) && ShopGroup(1); }
    void OnPurchased();

    int32_t _indexClicking = 0;
    std::shared_ptr<JCActivityData> _config1;
    std::shared_ptr<JCActivityData> _config2;
};

}  // namespace wendle
