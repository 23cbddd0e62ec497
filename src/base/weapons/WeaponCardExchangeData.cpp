// The exchange row's price and reward, each looked up once.
#include "base/weapons/WeaponCardExchangeData.h"

#include <utility>

#include "config/items/JCItemData.gen.h"
#include "config/tables/JCShop.gen.h"
#include "player/items/PropData.h"
#include "player/items/PropMgr.h"

namespace wendle {

// Wraps one shop row and answers its honor price and first item reward on demand, keeping each
// answer once it has been found.
WeaponCardExchangeData::WeaponCardExchangeData(std::shared_ptr<JCShopData> shopData) : _shopData(std::move(shopData)) {}

int32_t WeaponCardExchangeData::Score() {
    // Zero doubles as "not looked up yet", so a row without an honor price is checked again on
    // each call and still yields 0.
    if (_needScore != 0) {
        return _needScore;
    }
    if (_shopData && _shopData->cost.BigType() == EType::TYPE_WEAPON_HONOR) {
        _needScore = static_cast<int32_t>(_shopData->cost.number);
    }
    return _needScore;
}

std::shared_ptr<PropData> WeaponCardExchangeData::Prop() {
    // With no row or no item reward `_prop` stays null, and a null result is looked up again on
    // the next call.
    if (_prop || !_shopData) {
        return _prop;
    }
    for (const auto& reward : _shopData->rewards) {
        if (reward.BigType() == EType::TYPE_ITEM) {
            _prop = PropMgr::Instance()->GetOncePropData(reward.id);
            break;
        }
    }
    return _prop;
}

int32_t WeaponCardExchangeData::ShopId() const { return _shopData ? _shopData->id : 0; }

}  // namespace wendle
