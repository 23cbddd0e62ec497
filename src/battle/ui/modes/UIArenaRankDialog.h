// The arena ranking: ranks 1 to 50 and one row per wider reward range, each with its rewards.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/SingleInstanceUI.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class ScrollViewFiller;
class UIArenaRankRewardItem;
struct CJsonPlayerBase;

/// The ranking of the arena `RankMgr.ArenaRankType` names. It sends nothing: it shows what the rank manager holds and
/// redraws on every rank reply.
class UIArenaRankDialog final : public SingleInstanceUI<UIArenaRankDialog> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Activity/UIArenaRankDialog";  ///< layout
    static constexpr int32_t kNamedRows = 50;  ///< ranks that always have a row of their own

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    void InitUI();
    void OnRankSuccess(int32_t rankType);  ///< `_OnRankSuccess`
    /// The list's change offers nothing.
    void OnSvfChanged() {}
    void OnClickClose() { Close(); }
    void OnClickReturn() { Back(); }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    eng::Ref<ScrollViewFiller> _svfScrollView;
    eng::Ref<UIArenaRankRewardItem> _rankRewardItem;  ///< the row template
    eng::Text* _txtTitle = nullptr;

    /// The rows of the last `InitUI`.
    [[nodiscard]] const std::vector<std::shared_ptr<CJsonPlayerBase>>& Rows() const { return *rows_; }
    /// The title label and the list of ranks; null without one.
    [[nodiscard]] const eng::Text* TitleText() const { return _txtTitle; }
    [[nodiscard]] const ScrollViewFiller* ScrollView() const { return _svfScrollView.get(); }

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIArenaRankDialog>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    /// The list shown, shared with the filler; never null.
    std::shared_ptr<std::vector<std::shared_ptr<CJsonPlayerBase>>> rows_ =
        std::make_shared<std::vector<std::shared_ptr<CJsonPlayerBase>>>();
};

}  // namespace wendle
