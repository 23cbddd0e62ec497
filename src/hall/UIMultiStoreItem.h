// One goods card of the multi-tab exchange store.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wendle {

struct CJsonStores;
struct JCShopData;
class RedDotCom;
class UIPropItem;

/// A card copied from the store's template; its widgets are set in the layout.
class UIMultiStoreItem : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Image> _imgBackground;  ///< quality frame
    eng::Ref<eng::Image> _imgSale;        ///< the discount badge
    eng::Ref<eng::Text> _txtSale;
    eng::Ref<eng::Text> _txtLimit;  ///< purchase count or rank requirement
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtCost;
    eng::Ref<eng::Image> _imgCost;
    eng::Ref<eng::Text> _txtSellout;  ///< the sold-out mark
    eng::Ref<RedDotCom> _imgDot;
    eng::Ref<UIPropItem> _propItem;
    eng::Ref<eng::Button> _btnBuy;

private:
    bool _isFliping = false;                    ///< a flip is running (sic)
    std::shared_ptr<JCShopData> _config;        ///< the goods row shown
    std::shared_ptr<CJsonStores> _serverStore;  ///< the server slot, or none for a local season goods
    int32_t _lastLimit = 0;                     ///< the purchase count shown last
};

}  // namespace wendle
