// The immediate revive of the hero standing on a hero base, for credits.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

class HeroData;
template <class Owner>
struct BoundWidget;

/// Opened by its class name ("UIHeroRelive") with the hero base's `BuildingData` as the payload; it lives for one
/// click, and disposes itself at once when no hero stands on the base.
class UIHeroRelive final : public CGameUI {
public:
    static constexpr const char* kResKey = "Hero/UIHeroRelive";  ///< layout

    using CGameUI::Dispose;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    void ShowContent();
    void OnClickRelive();

    [[nodiscard]] const std::shared_ptr<HeroData>& Hero() const { return _reliveHero; }

    eng::Ref<eng::Text> _txtFee;

private:
    /// The revive offer's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIHeroRelive>>& Bindings();
    std::shared_ptr<HeroData> _reliveHero;
};

}  // namespace wendle
