// One mail row of the mail dialog: its text, date, link and rewards with their claim.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "ui/common/widgets/ServerListBound.h"

namespace eng {
class Button;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

struct CJsonMail;
class UIPropItem;

/// A row copied from the dialog's template; its widgets are set in the layout. It shows one mail and claims its
/// rewards through the mail manager.
class UIMailItem : public eng::Component {
public:
    static constexpr size_t kMaxFlights = 13;                                ///< reward icons flown at most
    static constexpr const char* kFlightDialog = "UIMainPropMoveAnimation";  ///< the reward flight, by name

    /// A row already showing a mail with the same id only refreshes its state; another mail fills it anew.
    void SetShowData(std::shared_ptr<CJsonMail> mail);
    /// The claim button while the rewards are not taken, the taken mark once they are.
    void RefreshState();
    /// Text, local date, link and rewards of the mail shown.
    void RefreshContent();
    /// The reward icons anew, one per reward item, reusing those made before.
    void InitRewardList();
    /// Claims the mail's rewards (the mail manager locks input until the reply).
    void OnClickGetReward();
    /// Follows the mail's link.
    void OnClickSkip();
    /// A successful claim: the rewards shown as a tip, and their icons flying from the claim button.
    void OnMailGet();

    [[nodiscard]] const std::shared_ptr<CJsonMail>& Mail() const { return mail; }
    [[nodiscard]] const std::vector<eng::Ref<UIPropItem>>& RewardIcons() const { return _listItem; }

    // ---- layout fields ----
    eng::Ref<eng::Text> txtContent;
    eng::Ref<eng::Text> txtAwdContent;
    eng::Ref<eng::Text> txtDay;
    eng::Ref<eng::Text> txtRemainTime;
    eng::Ref<eng::SceneObject> goAwardContainer;
    eng::Ref<eng::SceneObject> goGot;  ///< the "taken" mark
    eng::Ref<eng::Button> btnGet;
    eng::Ref<eng::SceneObject> rewardContent;  ///< parent of the reward icons
    eng::Ref<UIPropItem> rewardItem;           ///< the reward icon template
    eng::Ref<eng::SceneObject> goSkip;         ///< the link, shown only with a link
    eng::Ref<eng::Text> txtSkip;               ///< the link's label; its object carries the link button

protected:
    void Awake() override;

private:
    std::shared_ptr<CJsonMail> mail;
    std::vector<eng::Ref<UIPropItem>> _listItem;  ///< reward icons made so far
    ServerListBound rewards_{"UIMailItem", "rewards", ServerListBound::kScrolledRows};
};

}  // namespace wendle
