// The labour-day ranking: the top 20 players with each rank's rewards, the player's own row and the grand prize.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

class ScrollViewFiller;
class UILaborDayRankItem;
struct CJsonPlayerBase;
template <class Owner>
struct BoundWidget;

/// Opened from the labour-day rank page. It sends nothing: it shows the rank list the page asked for and rebuilds on
/// every rank reply while shown. Closing hides it and keeps it for the next opening.
class UILaborDayRankDialog : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/LaborDay/UILaborDayRankDialog";  ///< layout
    static constexpr int32_t kRows = 20;      ///< rows always shown
    static constexpr int32_t kRankType = 22;  ///< `ERankType.RANK_TYPE_LABOR_DAY`

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    /// Subscribes to the rank replies and builds the rows.
    void OnUIEnable() override;
    /// Ends the subscriptions.
    void OnUIDisable() override;

    /// Rebuilds the rows, the own row and the grand-prize line.
    void InitUI();
    void OnClickClose() { Close(); }
    void OnClickReturn() { Back(); }

    /// The rows of the last build, in rank order.
    [[nodiscard]] const std::vector<std::shared_ptr<CJsonPlayerBase>>& Rows() const { return *rows_; }
    [[nodiscard]] UILaborDayRankItem* SelfRank() const { return _selfRank.get(); }
    /// The rank list.
    [[nodiscard]] ScrollViewFiller* List() const { return _svfScrollView.get(); }
    [[nodiscard]] eng::Text* TitleText() const { return _txtTitle.get(); }
    /// The grand-prize line, and the rank-1 player's name and score when the grand prize is reached.
    [[nodiscard]] eng::Text* TopRewardText() const { return _txtTopReward.get(); }
    [[nodiscard]] eng::Text* TopPlayerText() const { return _txtTopPlayer.get(); }
    [[nodiscard]] eng::Text* TopPointText() const { return _txtTopPoint.get(); }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    /// Sets the title.
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UILaborDayRankDialog>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    eng::Ref<ScrollViewFiller> _svfScrollView;     ///< the rank list
    eng::Ref<UILaborDayRankItem> _rankRewardItem;  ///< the row template
    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<UILaborDayRankItem> _selfRank;  ///< the player's own row
    eng::Ref<eng::Text> _txtTopReward;       ///< the grand-prize line
    eng::Ref<eng::Text> _txtTopPlayer;       ///< the rank-1 player once the grand prize is reached
    eng::Ref<eng::Text> _txtTopPoint;        ///< that player's score

    /// The list shown, shared with the filler; never null.
    std::shared_ptr<std::vector<std::shared_ptr<CJsonPlayerBase>>> rows_ =
        std::make_shared<std::vector<std::shared_ptr<CJsonPlayerBase>>>();
};

}  // namespace wendle
