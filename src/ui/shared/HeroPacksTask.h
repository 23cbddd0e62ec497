// What the hero packs store's dialog and its activity page share: the packs' task and its claim, the bundle's
// purchase question, the hero choice, and the usable-or-grey look of their buttons.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "config/items/JCItemData.gen.h"
#include "player/TaskItemData.h"

namespace eng {
class Button;
class Image;
}  // namespace eng

namespace wendle {
class GrayGraphics;
}  // namespace wendle

namespace wendle::hero_packs {

/// The choice dialog the change button opens, in its pack heroes' mode.
inline constexpr const char* kChoiceDialog = "UIHeroChoiceDialog";
inline constexpr int32_t kPackChoice = 1;
/// How long after a claim's reply its rewards' tip shows.
inline constexpr float kRewardTipDelay = 0.1f;

/// The current task of the hero packs' first task group, or null.
[[nodiscard]] TaskItemPtr PacksTask();
/// Whether the packs' task waits for its claim; none while the player has no packs' task group (the button is
/// then left as it is).
[[nodiscard]] std::optional<bool> TaskClaimable();
/// Claims the packs' task when it is completed; `onRewards` gets a successful reply's rewards while `alive` still
/// holds true (the screen may be gone by then).
void ClaimTask(std::weak_ptr<bool> alive, std::function<void(const std::vector<JCItemData>&)> onRewards);
/// Asks whether to buy the bundle for `price`, or offers the top-up when the player cannot pay it; the purchase
/// goes out only on the player's yes while `alive` holds true.
void AskBundlePurchase(const JCItemData& price, std::weak_ptr<bool> alive);
/// Opens the hero choice for the packs.
void OpenHeroChoice();
/// A button made clickable or inert, greyed when inert.
void SetUsable(eng::Button* button, GrayGraphics* gray, bool usable);
/// Shows the icon of `item` on `image` (nothing without either).
void ShowIcon(eng::Image* image, JCItemData& item);

}  // namespace wendle::hero_packs
