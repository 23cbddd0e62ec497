// The limited recruitment page: the hero of the open limited activity, drawn from the limited rows.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/ui/LayoutSynthesizer.h"
#include "heroes/ui/recruit/UIHeroLotFeatured.h"

namespace wendle {

template <class Owner>
struct BoundWidget;

/// Attached by its class name ("UIHeroLotLimit") on the recruitment dialog's limited tab. The featured hero is the
/// open activity's `heroId` text (0 when it is not an integer); the rows are 4, 5 and 6.
class UIHeroLotLimit final : public UIHeroLotFeatured {
public:
    static constexpr const char* kResKey = "HeroLot/UIHeroLotLimit";  ///< layout
    static constexpr int32_t kActivityType = 10002;                   ///< the limited hero activity

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    [[nodiscard]] int32_t RowId(EDraw draw) override;

protected:
    [[nodiscard]] int32_t ActivityType() const override { return kActivityType; }
    [[nodiscard]] int32_t FeaturedHero(const JCActivityData& config) override;
    [[nodiscard]] std::string_view PageName() const override { return "UIHeroLotLimit"; }

private:
    /// The limited page's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIHeroLotLimit>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
};

}  // namespace wendle
