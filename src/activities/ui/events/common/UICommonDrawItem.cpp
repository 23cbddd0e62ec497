// One prize of the draw ring: its layout fields and the limited stock text.
#include "activities/ui/events/common/UICommonDrawItem.h"

#include <string>

#include "activities/LotteryMgr.h"
#include "config/tables/JCActivity.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

using T = UICommonDrawItem;

// Binds the prize icon and the stock text to their layout names.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UICommonDrawItem", {MemberComponentRef<UIPropItem, &T::_propItem>("_propItem", "UIPropItem"),
                                           MemberComponentRef<eng::Text, &T::_txtLimit>("_txtLimit", "Text")});
}

// Initialized for its side effect: it ships `RegisterFields` during static initialization.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

// Out of line, so the class's layout fields come with every program that uses it.
UICommonDrawItem::~UICommonDrawItem() = default;

// Identity of a prize without its amount, so 5 and 10 of the same item match. Both the stock
// lookup below and the draw page's search for the halo's target depend on this.
bool UICommonDrawItem::SameReward(const JCItemData& a, const JCItemData& b) {
    return a.type == b.type && a.id == b.id && a.lev == b.lev && a.quality == b.quality;
}

void UICommonDrawItem::SetConfig(const JCItemData& reward, int32_t actType) {
    _config = reward;
    actType_ = actType;
    Refresh();
}

void UICommonDrawItem::Refresh() {
    if (!_config) {
        return;
    }
    JCItemData& prize = *_config;
    if (UIPropItem* icon = _propItem.get()) {
        icon->Show(prize);
        icon->SetDescEnable(true);
    }
    // Hidden first, so every early exit below, and a prize that has no limit, leaves no text from
    // an earlier prize.
    widget_show::SetShown(_txtLimit.get(), false);
    const JCLotteryData* row = LotteryMgr::Instance()->GetDrawConfigFromCount(1, actType_);
    if (!row) {
        return;
    }
    // The single-draw row lists the limited prizes; the first match supplies the stock.
    for (const JCItemData& limited : row->inventory) {
        if (!SameReward(limited, prize)) {
            continue;
        }
        // The order of the parts is part of the key: group 3, type 1, id 200, level 0, quality 4
        // gives "lot_l_3_1_200_0_4".
        const std::string key =
            text::Format("lot_l_{0}_{1}_{2}_{3}_{4}", row->group, prize.type, prize.id, prize.lev, prize.quality);
        const std::shared_ptr<CJsonVar> drawn = SelfPlayerInfo::Instance()->GetPlayerInfo().GetVar(key);
        // In an inventory entry `weight` serves as the total stock. A missing variable means none
        // drawn: 10 in stock with 3 drawn leaves 7.
        const int64_t left = int64_t{limited.weight} - (drawn ? drawn->value : 0);
        widget_show::SetShown(_txtLimit.get(), true);
        widget_show::SetText(_txtLimit.get(), Localization::GetText("christmas_des_25") + std::to_string(left));
        break;
    }
}

}  // namespace wendle
