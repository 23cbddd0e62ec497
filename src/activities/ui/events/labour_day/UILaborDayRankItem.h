// One row of the labour-day ranking: the rank or rank range with its medal, the player, the score and the rank's
// rewards; also the player's own row.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "ui/common/widgets/IScrollViewFillItem.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class UIPropItem;
struct CJsonPlayerBase;
struct JCItemData;

/// A list cell of the ranking, or the dialog's own row; its widgets are set in the layout. The rewards are those of
/// the shown rank in reward group 20044.
class UILaborDayRankItem : public eng::Component, public IScrollViewFillItem {
public:
    static constexpr int32_t kRewardGroup = 20044;  ///< `EBattleGroupType.BattleGroupLaborDay`
    static constexpr int32_t kRangedFrom = 51;      ///< ranks from here show their reward row's range
    static constexpr const char* kMedalRoot = "Assets/ArtResources/Textures/Atlas/Hall/";  ///< "rank_1" .. "rank_3"

    // ---- layout fields ----
    eng::Ref<eng::Text> _txtRank;                ///< the rank, or "low - high"
    eng::Ref<eng::Text> _txtPlayerName;          ///< the player
    eng::Ref<eng::Text> _txtPoint;               ///< the score
    eng::Ref<eng::Image> _imgTop;                ///< medal of ranks 1 to 3
    eng::Ref<eng::SceneObject> _goRewardLayout;  ///< parent of the reward icons
    eng::Ref<UIPropItem> _rewardIcon;            ///< the reward icon template
    eng::Ref<eng::Text> _txtCond;                ///< shown on an unranked own row (optional)
    eng::Ref<eng::Text> _txtEmptyRank;           ///< shown on an unranked own row (optional)

    /// The list's fill call: a new entry redraws, the same entry again changes nothing.
    void SetFillParam(const AnyRef& param, int32_t index) override;
    /// Shows `player` and redraws.
    void SetPlayer(std::shared_ptr<CJsonPlayerBase> player);
    /// The player's own unranked row: no rank, the own name and the own labour-day score; `rankType` is not used.
    void SetPlayerEmpty(int32_t rankType);

    [[nodiscard]] int32_t Idx() const { return _idx; }
    [[nodiscard]] const std::shared_ptr<CJsonPlayerBase>& Player() const { return _player; }
    /// The reward icons of the current content.
    [[nodiscard]] const std::vector<eng::Ref<UIPropItem>>& RewardsList() const { return _rewardsList; }
    /// The row's rank (`_txtRank`), player (`_txtPlayerName`), score (`_txtPoint`) and unranked mark
    /// (`_txtEmptyRank`) labels, null while the layout has none.
    [[nodiscard]] const eng::Text* RankText() const { return _txtRank.get(); }
    [[nodiscard]] const eng::Text* NameText() const { return _txtPlayerName.get(); }
    [[nodiscard]] const eng::Text* PointText() const { return _txtPoint.get(); }
    [[nodiscard]] const eng::Text* EmptyRankText() const { return _txtEmptyRank.get(); }

    /// Registers the row's layout fields (once, with the type table's shipping).
    [[nodiscard]] static bool Shipped();

protected:
    /// Hides the icon template.
    void Awake() override;

private:
    void RefreshContent();  ///< `_RefreshContent`
    void ClearRewards();
    /// The icons of `rewards`; the icons already showing the same rewards are kept as they are.
    void ShowRewards(const std::vector<JCItemData>& rewards);
    /// Whether the icons show `rewards` now, each one alive.
    [[nodiscard]] bool ShowsRewards(const std::vector<JCItemData>& rewards) const;
    /// A hidden copy of the icon template to show again, else a new copy under the reward layout; null without them.
    UIPropItem* TakeIcon(UIPropItem* tmpl, eng::SceneObject* parent);

    int32_t _idx = 0;                                ///< `_idx`
    std::shared_ptr<CJsonPlayerBase> _player;        ///< `_player`
    std::vector<eng::Ref<UIPropItem>> _rewardsList;  ///< `_rewardsList`
    /// Icon copies of earlier content, hidden: a list redraws its rows on every rank reply, and making the same
    /// few icons again each time is what would cost.
    std::vector<eng::Ref<UIPropItem>> spareIcons_;
    /// What the icons of `_rewardsList` show, in order: the next rank reply mostly brings the same rewards to the
    /// same row, and setting an icon's picture again hides it until the picture has loaded anew.
    struct ShownReward {
        int32_t type;
        int32_t id;
        int64_t number;
        int32_t quality;
        int32_t lev;
    };
    std::vector<ShownReward> shownRewards_;
    int32_t shownMedal_ = 0;  ///< the medal "rank_N" the medal image holds; 0: none set yet
};

}  // namespace wendle
