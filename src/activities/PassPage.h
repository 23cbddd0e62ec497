// The pass rules every pass page and dialog shares: their level rows, the rewards a claim of all is expected to
// grant, the two paid tracks' prices, the grey-out of a purchase or claim button, and the purchase.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"

namespace eng {
class Button;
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
/// Every claimable track reward of `rows` into `out` (emptied first); only the first item of each track with
/// `firstItemOnly`.
void CollectClaimable(const Rows& rows, std::vector<JCItemData>& out, bool firstItemOnly);
/// Every claimable track reward of `rows`, as the pass manager's expected rewards of the next claim.
void ExpectClaimable(const Rows& rows);
/// Greys (or restores) every grey-out under `button`, the button's own included; nothing without a button.
void SetGray(eng::Button* button, bool gray);
/// Whether `button`'s own grey-out is grey: a greyed purchase or claim does nothing.
[[nodiscard]] bool IsGray(const eng::Button* button);
/// The first price item of the current group's sell row of track `level`; none without a row or price.
[[nodiscard]] const JCItemData* SellCost(int32_t level);
/// Shows the price `cost` on `cell` (nothing without either).
void ShowPrice(const JCItemData* cost, ResItem* cell);
/// Shows the current group's price of track `level` on `cell`.
void ShowSellPrice(int32_t level, ResItem* cell);
/// A purchase at `cost`: `confirm` at once when the player can pay, else the recommended purchase, which goes on to
/// `confirm` only when the charge succeeded and `page` is still there. Nothing without a cost.
void PayThen(const JCItemData* cost, eng::Ref<eng::Component> page, std::function<void()> confirm);
/// The purchase confirmation of sale row `sellId` at `cost` naming the pass `passName`; its first button calls
/// `send` with the row.
void ConfirmPurchase(const JCItemData& cost, int32_t sellId, const std::string& passName,
                     std::function<void(int32_t)> send);
/// Buys track `level`: the confirmation naming its price and the page's `title` when the player can pay, else the
/// recommended purchase, which goes on to the confirmation only when the charge succeeded and `page` is still
/// there. The purchase goes out on the confirmation's first button.
void Buy(int32_t level, eng::Ref<eng::Component> page, eng::Ref<eng::Text> title);

}  // namespace pass_page
}  // namespace wendle
