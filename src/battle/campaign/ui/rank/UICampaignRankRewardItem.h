// One reward tier row of the campaign reward preview: the places or the score of the tier and its items.
#pragma once

#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

struct JCRankRewardData;

/// Its references are set in the layout; the preview calls `Show`. The tier must outlive the row's showing (it is
/// a row of the config table).
class UICampaignRankRewardItem : public eng::Component {
public:
    /// Keeps the widget's layout fields in the program (they are declared when it starts).
    static void RegisterClass();

    /// No effect.
    void InitBase() {}
    /// `isStart`: a score tier ("campaign_text_333" with its first number), else a place tier.
    void Show(const JCRankRewardData& rewardCfg, bool isStart);
    void ShowPreviewList();

    [[nodiscard]] const std::vector<eng::Ref<eng::SceneObject>>& ListItem() const { return _listItem; }

    // ---- layout fields ----
    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::SceneObject> _goPropTemp;  ///< item cell template, holding a `UIPropItem` "goProp"
    eng::Ref<eng::SceneObject> _goPropContent;

private:
    const JCRankRewardData* _rewardCfg = nullptr;
    std::vector<eng::Ref<eng::SceneObject>> _listItem;
};

}  // namespace wendle
