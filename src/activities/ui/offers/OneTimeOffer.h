// A one-time real-money offer: its pack of a pay group and its quest, whose shown step carries the offer's state.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/ports/ChargeMgrPort.h"
#include "player/TaskItemData.h"

namespace wendle {

/// What sets the first-purchase offer and the gift-pay offer apart in data: their quest group and their pay
/// group. Both dialogs read the offer's state and price through this, so the two tell one story.
struct OneTimeOffer {
    int32_t taskGroup = 0;                   ///< the quest group whose shown step is the offer's state
    EPayGroup payGroup = EPayGroup::Normal;  ///< the group of the pack sold

    /// The shown step of the quest group; null without the group or a step.
    [[nodiscard]] TaskItemPtr ShownTask() const;
    /// The pack is bought and its reward waits (`QUEST_STAT_COMPLETED`).
    [[nodiscard]] bool RewardReady() const;
    /// The reward was taken (`QUEST_STAT_COMPLETED_REWARD`).
    [[nodiscard]] bool RewardTaken() const;
    /// The first pack of the pay group; null while payment is off or the packs are not loaded.
    [[nodiscard]] std::shared_ptr<ChargeData> Pack() const;
    /// The buy label: the text of "fp_instant", and with a pack a blank, its price and the currency code.
    [[nodiscard]] std::string PriceLabel() const;
    /// Claims the shown step's reward without the reward tip; false (nothing sent) unless the reward waits.
    bool Claim() const;
    /// Orders the pack through the payment manager; false (nothing sent) without a pack.
    bool Buy() const;
};

}  // namespace wendle
