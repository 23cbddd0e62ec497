// The season gifts page of the world-battle hub: the gift store's cells and the chests along the bar of gifts bought.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "events/CEventOwner.h"
#include "player/StoreMgr.h"
#include "player/TaskMgr.h"

namespace eng {
class RectTransform;
class SceneObject;
class Slider;
class Text;
}  // namespace eng

namespace wendle {

class UISystemGlobalGiftBoxItem;

/// A page of the hub's layout. It fetches its store rows and chest groups once, on its first showing, and keeps both;
/// while shown a store purchase redraws the cells only and a task update the chests only.
class UISystemGlobalGift : public eng::Component, public CEventOwner {
public:
    static constexpr int32_t kStoreGroup = 20900;  ///< the store rows and the chests' task list

    void RefreshContent();   ///< `_RefreshContent`
    void RefresStoreItem();  ///< `_RefresStoreItem` (sic)
    void RefreshBoxs();      ///< `_RefreshBoxs`

    [[nodiscard]] const std::vector<eng::Ref<eng::SceneObject>>& StoreItems() const { return _storeItems; }
    [[nodiscard]] const std::vector<eng::Ref<UISystemGlobalGiftBoxItem>>& BoxItems() const { return _boxItems; }

    eng::Ref<eng::Text> txtBuyCnt;
    eng::Ref<UISystemGlobalGiftBoxItem> boxItem;
    eng::Ref<eng::Slider> sliProc;
    eng::Ref<eng::RectTransform> traStart;
    eng::Ref<eng::RectTransform> traEnd;
    eng::Ref<eng::SceneObject> storeItem;  ///< the store cell template (a `UICommonStoreItem`)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<StoreMgr::ShopList> _giftShops;
    bool shopsFetched_ = false;
    std::vector<eng::Ref<eng::SceneObject>> _storeItems;
    TaskGroupList* _taskGDs = nullptr;  ///< the task manager's own list, which outlives the page
    std::vector<eng::Ref<UISystemGlobalGiftBoxItem>> _boxItems;
};

}  // namespace wendle
