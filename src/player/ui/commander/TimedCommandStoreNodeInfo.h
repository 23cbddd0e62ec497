// The store panel of the timed commander dialog: the rows of one sub-group of the event's store group.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "events/CEventOwner.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

struct JCShopData;
class UIMultiStoreItem;

/// A component on the dialog's store host. The rows are the exchange store's cards, copied from the template and
/// reused between tabs; buying happens inside a card, and any purchase refills the rows shown.
class TimedCommandStoreNodeInfo : public eng::Component, public CEventOwner {
public:
    static constexpr const char* kScrollView = "ScrollView";         ///< the list, below the panel
    static constexpr const char* kContent = "ScrollView/goContent";  ///< the rows' parent
    static constexpr const char* kTemplate = "UIMultiStoreItem";     ///< the row template, kept beside the list

    static constexpr int32_t GROUPS1 = 1;
    static constexpr int32_t GROUPS2 = 2;
    static constexpr int32_t GROUPS3 = 3;
    static constexpr int32_t GROUPS4 = 4;
    static constexpr int32_t GROUPS5 = 5;

    /// The panel's own widgets below its host `host`: the list, its content and the row template.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& host);

    /// Shows the rows of sub-group `type` (1 to 5; another value keeps the sub-group) of `storeGroup`.
    void SetInfo(int32_t type, int32_t storeGroup);
    /// Sets the row views from the rows chosen, reusing the views made so far.
    void UpdateView();

    [[nodiscard]] int32_t ChildGroup() const { return _childGroup; }
    [[nodiscard]] const std::vector<std::shared_ptr<JCShopData>>& ShopDatas() const { return _shopDatasList; }
    [[nodiscard]] const std::vector<eng::Ref<UIMultiStoreItem>>& StoreList() const { return _storeList; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    eng::Ref<eng::SceneObject> _scrollRect;
    eng::Ref<eng::SceneObject> _content;
    eng::Ref<UIMultiStoreItem> _storeItem;  ///< the row template
    int32_t _group = 0;                     ///< the event's store group
    int32_t _childGroup = 0;                ///< the sub-group shown
    std::vector<std::shared_ptr<JCShopData>> _shopDatasList;
    std::vector<eng::Ref<UIMultiStoreItem>> _storeList;
};

}  // namespace wendle
