// The cross-server ore-war ranking: ranks 1 to 50 and the reward ranges after them, the time to the end of the
// result period and the player's own points.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "net/records/HeroRecords.gen.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class ScrollViewFiller;

/// Asks for rank type 13 when shown and draws its list on each rank reply.
class UIOresWarRankDialog : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Activity/UIOresWarRankDialog";  ///< layout
    static constexpr int32_t kRankType = 13;  ///< `ERankType.RANK_TYPE_STRADDLE_MINING_WARFARE`

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Builds the rows from the manager's alliances and the reward ranges, and fills the list.
    void InitUI();
    /// Has no effect.
    void OnSvfChanged() {}
    void OnClickClose() { Close(); }
    void OnClickReturn() { Back(); }

    /// The rows the list shows.
    [[nodiscard]] const std::vector<std::shared_ptr<CJsonUnionBase>>& Rows() const { return rows_; }
    [[nodiscard]] ScrollViewFiller* Filler() const { return _svfScrollView.get(); }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIOresWarRankDialog>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    eng::Ref<ScrollViewFiller> _svfScrollView;   ///< the list
    eng::Ref<eng::SceneObject> _rankRewardItem;  ///< the row template
    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::Text> _txtTimer;                       ///< time to the end of the result period
    eng::Ref<eng::Text> _txtPoint;                       ///< the player's points
    std::vector<std::shared_ptr<CJsonUnionBase>> rows_;  ///< the list's rows
};

}  // namespace wendle
