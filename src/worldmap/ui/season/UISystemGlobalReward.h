// The season's rank rewards of the world battle: a row for each of the ranks 1 to 50 and one for each range beyond.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/SingleInstanceUI.h"
#include "ui/framework/WidgetBinding.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class ScrollViewFiller;

/// Opened from the season hub's info page; builds its list on every showing.
class UISystemGlobalReward : public SingleInstanceUI<UISystemGlobalReward> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Slg/OccupySystemGlobal/UISystemGlobalReward";

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    /// The zero-based ranks 0 to 49, then the first rank − 1 of every reward range starting at 51 or later.
    void InitUI();
    void OnClickClose() { Close(); }

    [[nodiscard]] const std::vector<std::shared_ptr<int32_t>>& Items() const { return items_; }
    [[nodiscard]] ScrollViewFiller* List() const { return _svfScrollView.get(); }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;

private:
    /// The widgets and what the screen binds to them.
    static const BindTable<UISystemGlobalReward>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    eng::Ref<ScrollViewFiller> _svfScrollView;
    eng::Ref<eng::SceneObject> _rewardItem;  ///< the row template
    eng::Ref<eng::Text> _txtTitle;
    std::vector<std::shared_ptr<int32_t>> items_;  ///< the rows' ranks
};

}  // namespace wendle
