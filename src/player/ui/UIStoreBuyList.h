// The base store's goods page: the cards of the shown category, made from the template and reused across fills.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "playerui/EStoreItemType.gen.h"

namespace wendle {

class BuildingData;
class UIStoreBuyItem;
struct JCShopData;

/// A component on the goods page; the template and the content are set in the layout. The goods lists belong to
/// the store manager and are held, not copied.
class UIStoreBuyList : public eng::Component {
public:
    using GoodsList = std::vector<std::shared_ptr<JCShopData>>;
    using BuildingList = std::vector<std::shared_ptr<BuildingData>>;

    // ---- layout fields ----
    eng::Ref<UIStoreBuyItem> _buyItem;
    eng::Ref<eng::RectTransform> _traContent;

    /// Fills the page with the goods or buildings of `type`; a goods group never received leaves the rows as
    /// they were.
    void SetShowType(EStoreItemType type);
    void CreateBuyList(const GoodsList& goods);
    void CreateBuildingList(const BuildingList& buildings, EStoreItemType type);
    /// Destroys every row and empties the list.
    void ClearBuyList();

    [[nodiscard]] const std::vector<eng::Ref<UIStoreBuyItem>>& Rows() const { return _uiItemList; }
    [[nodiscard]] const std::shared_ptr<GoodsList>& GroupShopData() const { return _groupShopData; }

private:
    /// Row `i`, made from the template when it does not exist yet, activated; null without a template.
    UIStoreBuyItem* RowAt(size_t i);
    /// Deactivates the rows past `count` and, for more than 6, moves the content back to the start.
    void Settle(size_t count);

    std::vector<eng::Ref<UIStoreBuyItem>> _uiItemList;  ///< the rows made so far
    std::shared_ptr<GoodsList> _groupShopData;          ///< the goods of the page, or null
    std::shared_ptr<BuildingList> _buildingData;        ///< the buildings of the page, or null
};

}  // namespace wendle
