// What the pass pages over the pass manager's current group share: their level rows, the rewards a claim of all is
// expected to grant, the two paid tracks' prices and their purchase.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"

namespace eng {
class Component;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class CurPassInfoData;
class ResItem;
struct JCItemData;
struct OperationYRPassDataItemInfo;

namespace pass_page {

/// A page's level rows: copies of the manager's, as the page's list shares them.
using Rows = std::vector<std::shared_ptr<const OperationYRPassDataItemInfo>>;

/// Makes `group` the current one (its tables read again), fills `rows` anew from its level rows and returns the
/// player's state in it.
[[nodiscard]] std::shared_ptr<CurPassInfoData> LoadRows(int32_t group, Rows& rows);
/// The fixed row of the last level (its `IScrollViewFillItem` component) shows the last of `rows`; nothing without
/// either.
void ShowLastRow(eng::SceneObject* row, const Rows& rows);
/// Every claimable track reward of `rows`, as the pass manager's expected rewards of the next claim.
void ExpectClaimable(const Rows& rows);
/// The first price item of the current group's sell row of track `level`; none without a row or price.
[[nodiscard]] const JCItemData* SellCost(int32_t level);
/// Shows that price on `cell` (nothing without either).
void ShowSellPrice(int32_t level, ResItem* cell);
/// Buys track `level`: the confirmation naming its price and the page's `title` when the player can pay, else the
/// recommended purchase, which goes on to the confirmation only when the charge succeeded and `page` is still
/// there. The purchase goes out on the confirmation's first button.
void Buy(int32_t level, eng::Ref<eng::Component> page, eng::Ref<eng::Text> title);

}  // namespace pass_page
}  // namespace wendle
