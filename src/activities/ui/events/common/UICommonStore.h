// The two-store page of an event dialog: two shop tabs, each bound to one activity whose server type is a shop group.
#pragma once

#include <cstdint>
#include <memory>

#include "activities/ui/events/common/EventPage.h"
#include "app/ports/CommonStorePort.h"
#include "engine/core/Life.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace wendle {

class ScrollViewFiller;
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

protected:
    void Awake() override;
    void OnShow() override;

private:
    /// Fills the list from the selected store's shop group.
    void FillView();
    void OnPurchased();

    int32_t _indexClicking = 0;
    std::shared_ptr<JCActivityData> _config1;
    std::shared_ptr<JCActivityData> _config2;
};

}  // namespace wendle
