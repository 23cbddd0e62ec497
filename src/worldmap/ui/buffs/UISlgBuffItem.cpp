// One cell of the world-map buff item list.
#include "worldmap/ui/buffs/UISlgBuffItem.h"

#include <limits>

#include "config/items/JCProp.gen.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "player/items/PropMgr.h"
#include "player/StoreMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/UIPopupTips.h"
#include "util/log/DebugLogger.h"

namespace wendle {

namespace {

// Shows one buff item's name and sends a request to use it when its button is pressed. A static
// initialiser ships the layout registration of the two widget fields, Awake wires the button, and
// SetConfig stores the item that OnBtnPay later acts on.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship([](eng::UiTypeTable& table) {
        using namespace eng::fields;
        using T = UISlgBuffItem;
        table.Register<T>("UISlgBuffItem", {MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text"),
                                            MemberComponentRef<eng::Button, &T::_btnPay>("_btnPay", "Button")});
    });
    return true;
}();

/// The item id as the tables key it; 0 (no row) for an id past their range.
int32_t TableId(int64_t id) {
    // The range is tested before the cast, so a large id cannot wrap onto another item's row:
    // 3000000000 gives 0, as does -5.
    return id >= 0 && id <= std::numeric_limits<int32_t>::max() ? static_cast<int32_t>(id) : 0;
}

}  // namespace

std::vector<eng::WidgetRow> UISlgBuffItem::Widgets(const std::string& path) {
    return {{path, eng::WidgetKind::Registered, "UISlgBuffItem"}};
}

void UISlgBuffItem::Awake() {
    if (eng::Button* pay = _btnPay.get()) {
        // Clearing first keeps a press at one OnBtnPay call.
        pay->onClick.RemoveAllListeners();
        pay->onClick.AddListener([this] { OnBtnPay(); });
    }
}

void UISlgBuffItem::SetConfig(int64_t id) {
    _propID = id;
    // Replaced even when no row is found: the old name stays on screen, but the null row makes
    // OnBtnPay return at once.
    _propData = PropMgr::Instance()->GetPropConfig(TableId(id));
    if (!_propData) {
        DebugLogger::LogError("propData == null");
        return;
    }
    if (_txtName) {
        _txtName->SetText(Localization::GetText("props" + std::to_string(_propData->id) + "_name"));
    }
}

void UISlgBuffItem::OnBtnPay() {
    if (!_propData) {
        return;
    }
    // An item without an automatic shop row stops here, before its owned count is looked at.
    if (!StoreMgr::Instance()->GetAutoShopDataByID(_propData->shop_id)) {
        DebugLogger::LogError("shop == null");
        return;
    }
    if (PropMgr::Instance()->GetPropsCountById(TableId(_propID)) < 1) {
        UIPopupTips::ShowLocalized("error_tips_1037");
        return;
    }
    PropMgr::Instance()->ReqUseProp(TableId(_propID), 1, true, nullptr, nullptr);
}

}  // namespace wendle
