// The gift reward cell: the item or hero-card face of one reward and its flight's start.
#include "base/dialogs/backpack/UIGiftRewardItem.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "engine/math/Vector3.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "heroes/HeroCardData.h"
#include "heroes/HeroItemLookups.h"
#include "heroes/HeroMgr.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "player/items/PropData.h"
#include "player/items/PropMgr.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/HeroCardItem.h"
#include "ui/shared/ItemIcon.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Shows one gift reward and later describes it for the flight animation. Show stores the reward
// and picks the item or hero-card path by its type; each path builds a temporary record, wraps it
// for its icon and leaves the result in _showData. GetMoveData needs both the stored reward and
// that result, so it yields data only after a Show that produced something and before SetEmpty.
void RegisterType(eng::UiTypeTable& table) {
    using T = UIGiftRewardItem;
    table.Register<T>("UIGiftRewardItem",
                      {eng::fields::MemberComponentRef<HeroCardItem, &T::_heroItem>("_heroItem", "HeroCardItem"),
                       eng::fields::MemberComponentRef<ItemIcon, &T::_propItem>("_propItem", "ItemIcon")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void UIGiftRewardItem::Show(const JCItemData& data) {
    _baseData = data;
    // Reset before the switch, so a reward that shows nothing cannot hand the previous reward's
    // data to GetMoveData.
    _showData.reset();
    switch (data.BigType()) {
        case EType::TYPE_HERO_CARD:
            ShowHeroCard(data);
            break;
        case EType::TYPE_ITEM:
            ShowProp(data);
            break;
        default:
            break;
    }
}

// The clamp turns a number of 3,000,000,000 into a count of 2,147,483,647.
void UIGiftRewardItem::ShowProp(const JCItemData& data) {
    PropMgr* props = PropMgr::Instance();
    auto record = std::make_shared<CJsonProps>();
    record->type = data.id;
    // The item record counts in 32 bits; a larger reward number shows as the largest count, not a wrapped one.
    record->count = static_cast<int32_t>(
        std::clamp<int64_t>(data.number, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    auto prop = std::make_shared<PropData>(0, props ? props->GetPropConfig(data.id) : nullptr, std::move(record));
    // Raised on every call, so a pop-up with three item rewards raises three tips.
    UIPopupTips::Show(prop->GiftTip(), 0);
    if (ItemIcon* icon = _propItem.get()) {
        icon->Show(prop);
    }
    _showData = std::move(prop);
}

void UIGiftRewardItem::ShowHeroCard(const JCItemData& data) {
    std::shared_ptr<HeroCardModel> model;
    HeroMgr* heroes = HeroMgr::Instance();
    // Without the manager or a config row the model stays null; the icon is still called, with
    // that null.
    if (auto row = heroes ? heroes->GetHeroWeaponConfig(data.id) : nullptr) {
        auto record = std::make_shared<CJsonHeroesCard>();
        record->type = data.id;
        record->quality = data.quality;
        record->level = data.lev;
        record->count = data.number;
        model = HeroItemLookups::CardModel(std::make_shared<HeroCardData>(0, std::move(row), std::move(record)));
    }
    if (HeroCardItem* icon = _heroItem.get()) {
        icon->Show(model, true);
    }
    // An any that holds a null pointer still has a value, so storing a null model would make
    // GetMoveData report a card to fly.
    if (model) {
        _showData = std::move(model);
    }
}

void UIGiftRewardItem::SetEmpty() {
    _baseData.reset();
    widget_show::SetShown(_propItem.get(), false);
}

std::shared_ptr<PropMoveData> UIGiftRewardItem::GetMoveData() const {
    // A cell that shows nothing (a reward of another kind, a card without its row) has no icon to fly.
    if (!_baseData || !_showData.has_value()) {
        return nullptr;
    }
    auto data = std::make_shared<PropMoveData>();
    data->type = _baseData->BigType();
    data->showData = _showData;
    // The position is read at the time of the call, so the caller must have the cell in its final
    // place first; z is dropped.
    const eng::Vector3 at = transform().position();
    data->startPos = {at.x, at.y};
    return data;
}

}  // namespace wendle
