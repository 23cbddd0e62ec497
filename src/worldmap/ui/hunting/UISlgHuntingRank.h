// The hunting ranking dialog: the ranking tab with the own row, and the rank rewards tab.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "player/RankMgr.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Button;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

struct JCRankRewardData;
class ScrollViewFiller;
class UISlgHuntingRankItem;

/// Opened from the hunting dialog with no context. It asks for nothing: it shows the ranking the rank manager holds
/// and redraws on every ranking reply.
class UISlgHuntingRank final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Slg/UISlgHuntingRank";
    static constexpr int32_t kRankTab = 1;
    static constexpr int32_t kRewardTab = 0;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    void OnClickRank();
    void OnClickPreview();
    void UpdateTab();
    void UpdateUI();

    [[nodiscard]] int32_t TabIndex() const { return _tabIndex; }
    [[nodiscard]] ScrollViewFiller* RankList() const { return _svfScrollView.get(); }
    [[nodiscard]] ScrollViewFiller* RewardList() const { return _svfScrollPreview.get(); }
    [[nodiscard]] UISlgHuntingRankItem* SelfRank() const { return _selfRank.get(); }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UISlgHuntingRank>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    eng::Ref<eng::Button> _btnRank;
    eng::Ref<eng::Button> _btnPreview;
    eng::Ref<eng::SceneObject> _goRank;
    eng::Ref<eng::SceneObject> _goPreview;
    eng::Ref<ScrollViewFiller> _svfScrollView;
    eng::Ref<ScrollViewFiller> _svfScrollPreview;
    eng::Ref<UISlgHuntingRankItem> _selfRank;
    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::SceneObject> rankItem_;    ///< the ranking list's row template
    eng::Ref<eng::SceneObject> rewardItem_;  ///< the reward list's row template
    int32_t _tabIndex = kRankTab;
    RankMgr::PlayerList _players;                                      ///< the ranking shown
    std::vector<std::shared_ptr<const JCRankRewardData>> _rewardRows;  ///< the reward bands shown
};

}  // namespace wendle
