// What the goods rows of the event shops share: their reward icons, the pay button's state and the one-unit buy
// with its confirmation.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"

namespace eng {
class Button;
class SceneObject;
}  // namespace eng

namespace wendle {

class UIPropItem;
struct JCItemData;
struct JCShopData;

namespace shop_row {

/// Destroys the reward icon copies in `icons` and forgets them.
void ClearRewards(std::vector<eng::Ref<UIPropItem>>& icons);
/// One icon per reward, copied from `tmpl` under `content`, shown with its description and kept in `icons`; it
/// stops at the first copy that cannot be made, and makes none without template or parent.
void ShowRewards(UIPropItem* tmpl, eng::SceneObject* content, std::vector<JCItemData>& rewards,
                 std::vector<eng::Ref<UIPropItem>>& icons);
/// The pay button usable, and not greyed, while goods `goodsId` can be bought: no quota, or quota left.
void ShowPayState(eng::Button* pay, int32_t goodsId);
/// The pay button's buy of one unit of `row`: the recommended purchase when short of its price, else the
/// confirmation, whose yes buys while `alive` still holds true (the row may be gone by then).
void BuyOne(const JCShopData& row, std::weak_ptr<bool> alive);

}  // namespace shop_row
}  // namespace wendle
