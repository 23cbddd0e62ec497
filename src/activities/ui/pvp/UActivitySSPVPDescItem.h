// One tier row of the PvP tier table: its icon, its name, its score range and its rewards.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
class SceneObject;
class Text;
struct WidgetRow;
}  // namespace eng

namespace wendle {

class UILink;
class UIPropItem;
struct JCItemData;
struct JCRankRewardData;
template <class Owner>
struct BoundWidget;

/// Sits on the row template beside its `UILink`, which names the widgets it binds from its table; reward items are
/// made on first use and reused by position.
class UActivitySSPVPDescItem : public eng::Component {
public:
    static constexpr const char* kIconRoot = "Assets/ArtResources/Textures/Atlas/Activity/";
    static constexpr int32_t kHeroArenaGroup = 10;  ///< the hero arena's group shows no icons beside the numbers

    /// Draws the tier of reward group `type`.
    void Show(const JCRankRewardData& data, int32_t type);
    /// Shows the rewards, reusing the items made so far.
    void InitRewardView(const std::vector<JCItemData>& _rewards);

    [[nodiscard]] const std::vector<eng::Ref<UIPropItem>>& Items() const { return _listItem; }

    /// The rows of a row template at `path` in its dialog's table (saved inactive).
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& path);

private:
    /// The row's widgets and what it binds to them.
    static const std::vector<BoundWidget<UActivitySSPVPDescItem>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void Bind();

    eng::Ref<UILink> _uiLink;
    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::Text> _txtScoreA;               ///< the one number
    eng::Ref<eng::Text> _txtMinScoreB;            ///< the range's first number
    eng::Ref<eng::Text> _txtMaxScoreB;            ///< the range's last number
    eng::Ref<eng::Image> _imgRank;                ///< the tier's icon
    eng::Ref<eng::SceneObject> _goScoreA;         ///< the group of one number
    eng::Ref<eng::SceneObject> _goScoreB;         ///< the group of a range
    eng::Ref<eng::SceneObject> _goRewardContent;  ///< where the reward items go
    eng::Ref<eng::SceneObject> _goRewardItem;     ///< the reward item template
    std::vector<eng::Ref<UIPropItem>> _listItem;  ///< reward items, reused in order
    bool bound_ = false;
};

}  // namespace wendle
