// The Christmas rank reward dialog: the top 50 places of the Christmas ranking and one row per later reward tier.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

struct CJsonPlayerBase;
class ScrollViewFiller;
template <class Owner>
struct BoundWidget;

/// Opened by the Christmas rank page. It sends no request of its own: it draws the last Christmas rank reply and
/// rebuilds its list on every rank reply.
class UIChristmasRankDialog : public CGameUI {
public:
    static constexpr const char* kResKey =
        "Assets/ArtResources/Prefabs/UI/Christmas/UIChristmasRankDialog";  ///< layout
    static constexpr size_t kPlaces = 50;                                  ///< places listed before the tiers

    using Rows = std::vector<std::shared_ptr<CJsonPlayerBase>>;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    /// Follows the rank replies and draws.
    void OnUIEnable() override;
    /// Removes the subscriptions.
    void OnUIDisable() override;

    /// 50 places (players of the last reply, blank places after them), then one blank row per later tier.
    void InitUI();

    /// The rows given to the list.
    [[nodiscard]] const std::shared_ptr<Rows>& ListRows() const { return rows_; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    /// Hides the row template and sets the title.
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIChristmasRankDialog>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    eng::Ref<ScrollViewFiller> _svfScrollView;   ///< `_svfScrollView`
    eng::Ref<eng::SceneObject> _rankRewardItem;  ///< `_rankRewardItem`, the row template
    eng::Ref<eng::Text> _txtTitle;               ///< `_txtTitle`
    std::shared_ptr<Rows> rows_;
};

}  // namespace wendle
