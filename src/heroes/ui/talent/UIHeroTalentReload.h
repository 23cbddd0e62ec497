// The talent that was rolled but never adopted: adopt it, or drop it from the client's copy and leave.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "heroes/ui/talent/TalentWidgets.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

class HeroData;
class TalentData;
class UIHeroBagItemData;
template <class Owner>
struct BoundWidget;

/// Opened by its class name ("UIHeroTalentReload") with the hero's `UIHeroBagItemData` as the payload, instead of
/// the cost choice while the hero holds a pending rolled talent; every exit disposes it.
class UIHeroTalentReload final : public CGameUI {
public:
    static constexpr const char* kResKey = "Hero/UIHeroTalentReload";  ///< layout

    using CGameUI::Dispose;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    void OnClickConfirm();
    /// Drops the pending talent in the client's copy only, and leaves; nothing is sent.
    void OnClickAbandon();

    // ---- bound widgets ----
    eng::Ref<eng::Text> _txtCurTalentTitle;
    TalentWidgets _curTalent;
    TalentWidgets _newTalent;

private:
    /// The pending talent's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIHeroTalentReload>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    std::shared_ptr<UIHeroBagItemData> _openParam;
    std::shared_ptr<HeroData> _heroData;
    std::shared_ptr<TalentData> _talentData;
};

}  // namespace wendle
