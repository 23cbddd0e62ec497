// The rewards of a sign-in reply flying to the hall's counters.
#include "activities/ui/events/common/RewardFlyOut.h"

#include <utility>

#include "base/dialogs/UIMainPropMoveAnimation.h"
#include "config/items/CItemData.h"
#include "config/items/ItemLookups.h"
#include "config/items/JCItemData.gen.h"
#include "ui/shared/UIPropItem.h"

namespace wendle {

// Builds one animation entry for each non-null reward and hands the batch to the fly-out overlay.
// Play is the entry point and Moves does the conversion, giving every entry the same start
// position. The reward's type decides whether the entry shows its item data or a hero card.
std::vector<std::shared_ptr<PropMoveData>> RewardFlyOut::Moves(const std::vector<std::shared_ptr<JCItemData>>& rewards,
                                                               eng::Vector2 startPos) {
    std::vector<std::shared_ptr<PropMoveData>> moves;
    moves.reserve(rewards.size());
    for (const std::shared_ptr<JCItemData>& reward : rewards) {
        if (!reward) {
            continue;
        }
        auto move = std::make_shared<PropMoveData>();
        move->type = reward->BigType();
        move->startPos = startPos;
        std::shared_ptr<CItemData> item = reward->GetItemData();
        // The card lookup dereferences the item, so a hero card without item data takes the other
        // branch and its showData stays null.
        if (move->type == EType::TYPE_HERO_CARD && item) {
            move->showData = ItemLookups::Current().HeroCardData(*item);
        } else {
            move->showData = item;
        }
        moves.push_back(std::move(move));
    }
    return moves;
}

void RewardFlyOut::Play(const std::vector<std::shared_ptr<JCItemData>>& rewards, eng::Vector2 startPos) {
    if (rewards.empty()) {
        return;
    }
    UIMainPropMoveAnimation::Show(Moves(rewards, startPos), nullptr, kGapSeconds);
}

}  // namespace wendle
