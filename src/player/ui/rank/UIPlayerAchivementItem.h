// One achievement row: stars, the current stage's title, text and progress, and for the player's own achievements
// the claim button and the credit reward.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"
#include "ui/common/widgets/IScrollViewFillItem.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Slider;
class Text;
}  // namespace eng

namespace wendle {

class TaskGroupData;

/// (sic) the class's name. Set in the layout, in the player card's achievement list and in the hall's achievement
/// book, which reaches it only through the list's fill interface. `TagSelf`, a layout value, marks the player's
/// own achievements: only then does the row change its claim button and reward block.
class UIPlayerAchivementItem final : public eng::Component, public IScrollViewFillItem {
public:
    static constexpr int32_t kCreditTypes[] = {60, 61};  ///< the award types whose amounts the reward shows

    /// Takes `param` as a task group; a group other than the shown one is stored and drawn.
    void SetFillParam(const AnyRef& param, int32_t index) override;
    /// `_OnClick`: claims the current stage's reward; the row redraws on a successful reply.
    void OnClick();

    [[nodiscard]] const std::shared_ptr<TaskGroupData>& Data() const { return _data; }

    std::vector<eng::Ref<eng::Image>> imgStars;  ///< the star marks, in order
    std::vector<eng::SpritePtr> sprStar;         ///< 0 the lit star, 1 the unlit star
    eng::Ref<eng::Text> txtTitle;
    eng::Ref<eng::Text> txtContent;
    eng::Ref<eng::Text> txtFinish;  ///< the finished mark
    eng::Ref<eng::Slider> sliProc;
    eng::Ref<eng::Text> txtProc;
    eng::Ref<eng::Button> btnGet;
    eng::Ref<eng::SceneObject> goAwd;  ///< the credit reward block
    eng::Ref<eng::Text> txtAwdCnt;
    bool TagSelf = false;  ///< the player's own achievement: claim button and reward

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// `_RefreshContent`: draws the current stage; nothing without data.
    void RefreshContent();

    std::shared_ptr<TaskGroupData> _data;  ///< the achievement shown
};

}  // namespace wendle
