// The choice of what a talent reroll costs: the standard refresh cost and one option per owned talent-item stack.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "config/items/JCItemData.gen.h"
#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "heroes/ui/talent/TalentWidgets.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class HeroData;
class ItemIcon;
class UIHeroBagItemData;

/// Opened by its class name ("UIHeroTalentCostChoice") with the hero's `UIHeroBagItemData` as the payload;
/// disposed by its close button and by a chosen, affordable option, which opens `UIHeroTalent`.
class UIHeroTalentCostChoice final : public CGameUI {
public:
    static constexpr const char* kResKey = "Hero/UIHeroTalentCostChoice";  ///< layout
    static constexpr const char* kTalentDialog = "UIHeroTalent";

    using CGameUI::Dispose;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::SUB_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override {}

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// The options of the last showing; kept for the process.
    static std::vector<JCItemData>& ShowData();

    /// Pays with option `index`, or refuses when it is not affordable.
    void OnClickUse(size_t index);

    [[nodiscard]] const std::vector<eng::Ref<eng::SceneObject>>& Rows() const { return _rows; }

    // ---- bound widgets ----
    eng::Ref<eng::Text> _txtTalentIndex;
    TalentWidgets _curTalent;
    eng::Ref<eng::SceneObject> _goCostTemp;
    eng::Ref<eng::SceneObject> _goContent;

private:
    /// One option row's widgets, bound once through the row's own link when the row is made; its use button pays
    /// with the option at its place.
    struct OptionRow {
        /// The row's widgets and what it binds to them.
        static const std::vector<BoundWidget<OptionRow>>& Bindings();
        void OnClickUse() { host->OnClickUse(index); }

        UIHeroTalentCostChoice* host = nullptr;  ///< the dialog the row belongs to
        size_t index = 0;                        ///< the option the row shows
        eng::Ref<ItemIcon> icon;
        eng::Ref<eng::Text> name;
        eng::Ref<eng::Text> count;
        eng::Ref<eng::Text> cost;
    };

    /// The choice's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIHeroTalentCostChoice>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void OnClickClose();
    void BuildOptions();
    void PlaceContent();
    void ShowRows();
    static void ShowRow(const OptionRow& row, const JCItemData& option);

    std::shared_ptr<UIHeroBagItemData> _openParam;
    std::shared_ptr<HeroData> _heroData;
    std::vector<eng::Ref<eng::SceneObject>> _rows;
    std::vector<std::unique_ptr<OptionRow>> _optionRows;  ///< the widgets of each of `_rows`
};

}  // namespace wendle
