// What both sign-in managers share: the day bits of a sign-in mask, the cost confirmation and the
// reward list of a sign reply.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "config/items/JCItemData.gen.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgRsp.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle::sign {

/// The bit of day `day` (bit `day - 1`) of a sign-in mask; none for a day outside 1..31, whose
/// shift would be negative or past the mask.
[[nodiscard]] std::optional<bool> DayBit(int32_t mask, int32_t day);

/// The one-button confirmation of a sign-in price: title "limit_purchase_tip4", the text of
/// `contentKey` with {0} the amount and {1} the item's name (the text of "resource_type60" for
/// credits, type 61), button "btn_ok"; `onOk` runs on the button.
void ConfirmCost(std::string_view contentKey, const JCItemData& cost, std::function<void()> onOk);

/// A reply's reward list as an event carries it; null for an absent list.
[[nodiscard]] std::shared_ptr<std::vector<std::shared_ptr<JCItemData>>> EventRewards(
    const std::shared_ptr<std::vector<JCItemData>>& rewards);

/// The reward list of a sign reply `Rsp` for its success event, once the rewards' tip is shown; none
/// when there is nothing to raise: no reply, a refusal (shown as its error tip) or a reply without data.
template <class Rsp>
[[nodiscard]] std::optional<std::shared_ptr<std::vector<std::shared_ptr<JCItemData>>>> SignReplyRewards(
    const std::shared_ptr<CSTcpMsg>& msg) {
    if (!msg || !msg->Rsp) {
        return std::nullopt;
    }
    if (msg->Rsp->code != 0) {
        UIPopupTips::ShowNetErrorCode(msg->Rsp->code);
        return std::nullopt;
    }
    const auto rsp = msg->template RspAs<Rsp>();
    if (!rsp || !rsp->data) {
        return std::nullopt;
    }
    if (rsp->data->reward) {
        UIPopupTips::ShowRewardText(rsp->data->reward.get(), 0, "");
    }
    return EventRewards(rsp->data->reward);
}

}  // namespace wendle::sign
