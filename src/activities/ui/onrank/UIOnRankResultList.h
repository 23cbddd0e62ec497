// The ranking activity's result list: the top 100 of a stage or of the total ranking, the player's own place,
// score and rewards, a countdown and three rule texts.
#pragma once

#include <cstdint>
#include <vector>

#include "activities/ui/onrank/OnRankAwardStrip.h"
#include "activities/ui/onrank/RankRemainTime.h"
#include "config/items/JCItemData.gen.h"
#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/WidgetBinding.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class ScrollViewFiller;
class UIOnRankResultItem;
enum class ERankType : int32_t;

/// Opened with a `RankModelArguments` payload; each showing asks for 100 rows and draws the list, the own place
/// and the own rewards when the reply of the shown type arrives.
class UIOnRankResultList final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/OnRankActivity/UIOnRankResultList";  ///< layout
    static constexpr int32_t kRows = 100;

    /// The open payload.
    struct RankModelArguments {
        ERankType rankType{};
        int32_t stage = 0;  ///< the stage's activity config id
    };

    /// The stage of the last opening; the rows read their rewards from it.
    static int32_t& StageId();
    /// 15 to 18 and 35 to 38 give stages 1 to 4; anything else 0.
    [[nodiscard]] static int32_t RankType2Stage(ERankType rankType);
    [[nodiscard]] static std::vector<JCItemData> GetAwardList(int32_t groupId, int32_t rank);

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    void RefreshPanel();
    void RefreshTotalPanel();
    void RefreshStagePanel();
    void UpdateRemainTime(int64_t dataEndTime);
    void UpdateAwardList(const std::vector<JCItemData>& items);
    void UpdateRankList();

    [[nodiscard]] ERankType CurRankType() const { return _curRankType; }
    [[nodiscard]] const onrank::AwardCells& AwardList() const { return _awardList; }
    [[nodiscard]] ScrollViewFiller* List() const { return _scrollViewFiller.get(); }

    static void RegisterClass();

protected:
    void Awake() override;

private:
    static const BindTable<UIOnRankResultList>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void OnRankSuccess(int32_t rankType);  ///< `_OnRankSuccess`

    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::Text> _txtTime;
    eng::Ref<eng::Text> _txtTip1;
    eng::Ref<eng::Text> _txtTip2;
    eng::Ref<eng::Text> _txtTip3;
    eng::Ref<eng::SceneObject> _goList;
    eng::Ref<ScrollViewFiller> _scrollViewFiller;
    eng::Ref<UIOnRankResultItem> _goItem;
    eng::Ref<eng::Text> _txtRankNum;
    eng::Ref<eng::Text> _txtScore;
    eng::Ref<eng::SceneObject> _txtTip;
    eng::Ref<eng::SceneObject> _goAwardList;
    eng::Ref<eng::SceneObject> _goAwardItem;
    ERankType _curRankType{};
    onrank::AwardCells _awardList;
    RankRemainTime remain_;
};

}  // namespace wendle
