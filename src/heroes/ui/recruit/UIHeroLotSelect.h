// The selected-hero recruitment page: the hero the player chose among the choice pool, drawn from its rows.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "heroes/ui/recruit/UIHeroLotFeatured.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

/// Attached by its class name ("UIHeroLotSelect") on the recruitment dialog's choice tab while the choice activity
/// is open. The featured hero is the player's choice; its rows are the choice rows of draw counts 1, 3 and 30.
/// While shown it refreshes on every hero preview update, which the hero choice dialog fires when it closes.
class UIHeroLotSelect final : public UIHeroLotFeatured {
public:
    static constexpr const char* kResKey = "HeroLot/UIHeroLotSelect";  ///< layout
    static constexpr int32_t kActivityType = 3100;                     ///< the choice hero activity

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    [[nodiscard]] int32_t RowId(EDraw draw) override;
    void OnClickChoiceOpen();  ///< `_OnClickChoiceOpen`: the hero choice among the pool

protected:
    [[nodiscard]] int32_t ActivityType() const override { return kActivityType; }
    [[nodiscard]] int32_t FeaturedHero(const JCActivityData& config) override;
    [[nodiscard]] std::string_view DailyFormat(EDraw draw) const override;
    [[nodiscard]] std::string_view PageName() const override { return "UIHeroLotSelect"; }

    void OnEnable() override;
    void OnDisable() override;
    void Awake() override;

private:
    /// The page's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIHeroLotSelect>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    eng::Ref<eng::SceneObject> btnChoiceOpen_;  ///< the hero choice's button, shown on this page
};

}  // namespace wendle
