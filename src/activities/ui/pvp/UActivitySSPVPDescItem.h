// One tier row of the PvP tier table: its icon, its name, its score range and its rewards.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class UILink;
class UIPropItem;
struct JCItemData;
struct JCRankRewardData;

/// Sits on the row template beside its `UILink`; reward items are made on first use and reused by position.
class UActivitySSPVPDescItem : public eng::Component {
public:
    static constexpr const char* kIconRoot = "Assets/ArtResources/Textures/Atlas/Activity/";
    static constexpr int32_t kHeroArenaGroup = 10;  ///< the hero arena's group shows no icons beside the numbers

    /// Draws the tier of reward group `type`.
    void Show(const JCRankRewardData& data, int32_t type);
    /// Shows the rewards, reusing the items made so far.
    void InitRewardView(const std::vector<JCItemData>& _rewards);

    [[nodiscard]] const std::vector<eng::Ref<UIPropItem>>& Items() const { return _listItem; }

private:
    void Bind();

    eng::Ref<UILink> _uiLink;
    eng::Ref<eng::Text> _txtTitle;                ///< "txtTitle"
    eng::Ref<eng::Text> _txtScoreA;               ///< "txt1Score"
    eng::Ref<eng::Text> _txtMinScoreB;            ///< "txt2MinScore"
    eng::Ref<eng::Text> _txtMaxScoreB;            ///< "txt2MaxScore"
    eng::Ref<eng::Image> _imgRank;                ///< "imgRank"
    eng::Ref<eng::SceneObject> _goScoreA;         ///< "goOne"
    eng::Ref<eng::SceneObject> _goScoreB;         ///< "goTwo"
    eng::Ref<eng::SceneObject> _goRewardContent;  ///< "goContent"
    eng::Ref<eng::SceneObject> _goRewardItem;     ///< "goRewardItem"
    std::vector<eng::Ref<UIPropItem>> _listItem;  ///< reward items, reused in order
    bool bound_ = false;
};

}  // namespace wendle
